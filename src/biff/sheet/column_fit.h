#pragma once

#include "common/cell_range.h"

namespace celvo::biff {

class Sheet;

/// The width in characters that the texts and numbers of a column need from `rowFirst` to `rowLast`, both included
/// (-1: no bound). Merged cells do not count; -1 when nothing was measured.
double fittedWidth(const Sheet& sheet, int col, int rowFirst = -1, int rowLast = -1);

/// Fits the used columns of an area to its cells; a last row or column of -1 is no bound. A column without cells in
/// the area is fitted to all of its cells.
void fitColumns(Sheet& sheet, const CellRange& area);

}  // namespace celvo::biff
