/*
 * Reorders, completes, clips and checks rectangles of cells, and words the exception for an index
 * outside the sheet. The functions that adjust a range return a new one and leave their operand
 * alone.
 */
#include "common/cell_range.h"

#include <algorithm>

namespace celvo {

void SheetLimits::refuse(const char* axis, int count) {
  throw cverror(axis + (" must be in range 0-" + std::to_string(count - 1)));
}

CellRange CellRange::ordered() const {
  return {std::min(rowFirst, rowLast), std::max(rowFirst, rowLast), std::min(colFirst, colLast),
          std::max(colFirst, colLast)};
}

// Rows and columns are judged separately, and only a pair of -1 is replaced.
CellRange CellRange::boundedBy(const CellRange& whole) const {
  const CellRange& rows = rowFirst == -1 && rowLast == -1 ? whole : *this;
  const CellRange& cols = colFirst == -1 && colLast == -1 ? whole : *this;
  return {rows.rowFirst, rows.rowLast, cols.colFirst, cols.colLast};
}

CellRange RowWindow::clip(const CellRange& range) const {
  CellRange rows = range.ordered();
  const int first = firstRow == -1 ? rows.rowFirst : std::max(rows.rowFirst, firstRow);
  const int last = lastRow == -1 ? rows.rowLast : std::min(rows.rowLast, lastRow);
  // Rows 2-9 in a window of 5-20 become 5-9. A range returned here keeps its bounds in their
  // original order, even reversed.
  if (first > last || (first == rows.rowFirst && last == rows.rowLast)) return range;
  rows.rowFirst = first;
  rows.rowLast = last;
  return rows;
}

void CellRange::checkOrder() const {
  if (rowLast < rowFirst) throw cverror("rowLast must be greater than or equal to rowFirst");
  if (colLast < colFirst) throw cverror("colLast must be greater than or equal to colFirst");
}

}  // namespace celvo
