#pragma once

#include <cstdint>

namespace celvo::xlsx {

class Sheet;

/// The sizes of the book's tables that loaded sheets refer to by position.
struct LoadedTables {
  uint32_t strings;
  uint32_t formats;
  uint32_t differentialFormats;
};

/// A loaded file's cells, rows and columns may refer past the end of the shared strings or of `cellXfs`, and its
/// conditional rules past the end of `dxfs` (ECMA-376 Part 1, 18.3.1.4, 18.8.10, 18.3.1.10), when the file lost a part
/// or some of its entries. Readers show such a string as empty, and such a format as the default or none. So that an
/// entry added later never takes their place, each such string index becomes `emptyString`, an item that the caller
/// appends when this returns true, and each such format index is dropped. A cell with a formula keeps its value, which
/// readers compute again.
bool mendLoadedReferences(Sheet& sheet, const LoadedTables& tables, uint32_t emptyString);

/// A loaded sheet's elements may name relationships that its relationships part lacks, and its relationships may lead
/// to a drawing, legacy drawing or comments part that the package lacks, which readers then show without it;
/// such a relationship goes, so that no save names a part that it lacks. A hyperlink that names no relationship loses
/// its r:id, as readers show it without a target; a drawing, legacy drawing, header and footer drawing, background
/// picture or table part, which mean nothing without their part, is dropped (a table part still counts, as a table
/// that is not found). Other elements keep theirs, which no relationship added later takes (see
/// Package::ensureRelationships).
void dropIdsThatNameNothing(Sheet& sheet);

}  // namespace celvo::xlsx
