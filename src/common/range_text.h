#pragma once

// Ranges as the A1 texts that files hold in attributes.

#include <string>
#include <string_view>
#include <vector>

#include "common/cell_range.h"

namespace celvo {

/// Reads "B2:D4" or "B2" as far as it goes, like `ExcelUtil::addrToRowCol`: a missing row or column is -1.
CellRange parseRef(std::string_view text);

/// Reads "B2" in the same way.
CellPosition parseCell(std::string_view text);

/// The items of a list such as "B2 D4:E9", pointing into it.
std::vector<std::string_view> splitRefs(std::string_view list);

/// "B2". Throws for a place outside an XML sheet.
std::string cellToAddr(int row, int col);

/// "B2:D4", with both corners also for a single cell. Throws for a corner outside an XML sheet.
std::string makeRef(const CellRange& range);

/// Like `makeRef`, but a single cell is "B2".
std::string rangeToAddr(const CellRange& range);

/// A caller's range as a reference, with or without "$". Rows of -1 and -1 stand for whole columns, "B:D", and such
/// columns for whole rows; any other bound outside an XML sheet throws.
std::string areaToAddr(const CellRange& range, bool absolute);

/// Like `areaToAddr` without "$", but with both corners also for a single cell.
std::string areaToRef(const CellRange& range);

}  // namespace celvo
