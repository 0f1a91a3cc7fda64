#pragma once

#include <cstdint>

namespace celvo::xlsx {

class Sheet;

/// A loaded file's cells, rows and columns may refer past the end of the shared strings or of `cellXfs` (ECMA-376
/// Part 1, 18.3.1.4 and 18.8.10), when the file lost a part or some of its entries. Readers show such a string as empty
/// and such a format as the default one. So that a string or format added later never takes their place, each such
/// string index becomes `emptyString`, an item that the caller appends when this returns true, and each such format
/// index is dropped. A cell with a formula keeps its value, which readers compute again.
bool mendLoadedReferences(Sheet& sheet, uint32_t strings, uint32_t formats, uint32_t emptyString);

}  // namespace celvo::xlsx
