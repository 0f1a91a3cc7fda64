#pragma once

#include <cstdint>
#include <optional>

#include "common/cell_range.h"

namespace celvo::xlsx {

class Sheet;

/// Sets the width, format and visibility of a span of columns inside the sheet. A negative width fits each column to
/// its cells.
void setCol(Sheet& sheet, int colFirst, int colLast, double width, std::optional<uint32_t> style, bool hidden);

/// Fits the used columns of an area to its cells; a last row or column of -1 is no bound. A column without cells in
/// the area is fitted to all of its cells. Hidden columns stay hidden.
void fitColumns(Sheet& sheet, const CellRange& area);

}  // namespace celvo::xlsx
