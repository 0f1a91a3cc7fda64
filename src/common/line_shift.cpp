#include "common/line_shift.h"

#include <algorithm>

#include "common/excel_util.h"

namespace celvo {
namespace {

int& firstLine(CellRange& range, Axis axis) { return axis == Axis::rows ? range.rowFirst : range.colFirst; }
int& lastLine(CellRange& range, Axis axis) { return axis == Axis::rows ? range.rowLast : range.colLast; }

}  // namespace

std::optional<CellPosition> LineShift::moved(CellPosition cell) const {
  int& line = movesRows() ? cell.row : cell.col;
  const std::optional<int> target = moved(line);
  if (!target) return std::nullopt;
  line = *target;
  return cell;
}

std::optional<CellRange> LineShift::moved(const CellRange& range) const {
  CellRange result = range;
  int& from = firstLine(result, axis);
  int& to = lastLine(result, axis);
  if (!insert) {
    return ExcelUtil::subtractRange(from, to, first, last, &from, &to) ? std::optional(result) : std::nullopt;
  }
  const std::optional<int> target = moved(from);
  if (!target) return std::nullopt;
  from = *target;
  to = moved(to).value_or(lineCount() - 1);
  return result;
}

LineShift::Parts LineShift::split(const CellRange& range) const {
  CellRange before = range;
  if (!insert || firstLine(before, axis) >= first || lastLine(before, axis) < first) return {moved(range), {}};
  CellRange behind = range;
  lastLine(before, axis) = first - 1;
  firstLine(behind, axis) = first;
  return {before, moved(behind)};
}

CellRange LineShift::lostCells() const {
  CellRange lost{0, limits.rows - 1, 0, limits.cols - 1};
  firstLine(lost, axis) = insert ? lineCount() - count() : first;
  if (!insert) lastLine(lost, axis) = last;
  return lost;
}

}  // namespace celvo
