// The edits that concern several subjects of a sheet. Each first works out what may fail, and then commits.

#include "biff/book/book.h"
#include "biff/sheet/named_ranges.h"
#include "biff/sheet/sheet.h"
#include "common/merge_limit.h"
#include "common/undo.h"

namespace celvo::biff {
namespace {

/// No clearing dissolves a merged range over the whole first row.
constexpr CellRange firstRow{0, 0, 0, wholeSheet.colLast};

// Checks each end on its own, so a block from 9 to 3 passes here; the callers compare the two ends
// afterwards.
void checkBlock(Axis axis, int first, int last) {
  const std::string name = axis == Axis::rows ? "row" : "col";
  const int end = axis == Axis::rows ? wholeSheet.rowLast : wholeSheet.colLast;
  if (first < 0 || first > end) throw cverror(name + "First must be in range 0-" + std::to_string(end));
  if (last < 0 || last > end) throw cverror(name + "Last must be in range 0-" + std::to_string(end));
}

// Clips to the sheet: rows -3 to 2 become 0 to 2. A range wholly outside comes out reversed, not
// empty, which `isOrdered` detects.
CellRange insideSheet(const CellRange& range) {
  return {std::max(range.rowFirst, 0), std::min(range.rowLast, wholeSheet.rowLast), std::max(range.colFirst, 0),
          std::min(range.colLast, wholeSheet.colLast)};
}

bool isOrdered(const CellRange& range) { return range == range.ordered(); }

// Holds one more than the deepest level given so far: level 2 stores 3, and a later level 1 leaves
// the 3.
void raiseLevelMac(uint16_t& levelMac, int level) { levelMac = std::max(levelMac, static_cast<uint16_t>(level + 1)); }

/// Moves the merged ranges; the parts that an insertion splits off are appended, and returned.
std::vector<CellRange> shiftRanges(MergedRanges& ranges, const LineShift& shift) {
  std::vector<CellRange> splitOff;
  ranges.update([&](const CellRange& range) -> std::optional<CellRange> {
    // Must come before `split`, which would otherwise get the reversed ends of a range outside the
    // sheet.
    if (!isOrdered(insideSheet(range))) return std::nullopt;
    const LineShift::Parts parts = shift.split(insideSheet(range));
    if (parts.splitOff) splitOff.push_back(*parts.splitOff);
    return parts.kept;
  });
  // Added only now, so that the ranges do not grow while `update` walks them.
  for (const CellRange& range : splitOff) ranges.add(range);
  return splitOff;
}

}  // namespace

LineShift checkedShift(Axis axis, int first, int last, bool insert) {
  checkBlock(axis, first, last);
  (axis == Axis::rows ? CellRange{first, last, 0, 0} : CellRange{0, 0, first, last}).checkOrder();
  return {axis, first, last, insert, binaryLimits};
}

void Sheet::groupRows(int rowFirst, int rowLast, bool collapsed) {
  checkBlock(Axis::rows, rowFirst, rowLast);
  if (rowFirst > rowLast) throw cverror(messages::rowsReversed);
  // Rows 2-5 get row 6 as their summary with the flag set, else row 1. At the sheet's edge this is
  // a line outside it, such as -1, and `group` gets it unclipped.
  const int summary = options_.has(SheetOptions::fRowSumsBelow) ? rowLast + 1 : rowFirst - 1;
  raiseLevelMac(options_.guts.iLevelRwMac, rows_.group(rowFirst, rowLast, summary, collapsed));
}

void Sheet::groupCols(int colFirst, int colLast, bool collapsed) {
  checkBlock(Axis::cols, colFirst, colLast);
  if (colFirst > colLast) throw cverror(messages::colsReversed);
  const int summary = options_.has(SheetOptions::fColSumsRight) ? colLast + 1 : colFirst - 1;
  raiseLevelMac(options_.guts.iLevelColMac, columns_.group(colFirst, colLast, summary, collapsed));
}

void Sheet::clear(const CellRange& range) {
  range.checkOrder();
  if (!range.intersects(wholeSheet)) return;
  const CellRange cleared = insideSheet(range);

  std::vector<size_t> dissolved = mergedRanges_.findAll(cleared);
  const auto rangeAt = [&](size_t position) { return mergedRanges_.at(static_cast<int>(position)); };
  // Only a range equal to the whole first row is spared; one that also covers the second row
  // dissolves.
  std::erase_if(dissolved, [&](size_t position) { return rangeAt(position) == firstRow; });
  cells_.clear(cleared);

  // Covers each dissolved range in full, also where it reaches beyond the cleared one. The
  // positions are valid only until `erase`, so this loop comes first.
  for (const size_t position : dissolved) cells_.clearBlanks(rangeAt(position));
  mergedRanges_.erase(dissolved);
  drawing_.removeComments(book_.msoDrawingGroup(), cleared);
  // Judges the rows by the cell index, so it has to follow the clearing of the cells.
  rows_.removeUnusedRows(cleared.rowFirst, cleared.rowLast, cells_.index());
}

void Sheet::shift(const LineShift& shift, bool updateNamedRanges) {
  if (!isWorksheet()) return;

  // Only the axis that moves is copied; the optional left empty tells the commit below to keep the
  // other as it is.
  std::optional<Rows> rows;
  std::optional<Columns> columns;
  shift.movesRows() ? rows.emplace(rows_).shift(shift) : columns.emplace(columns_).shift(shift);
  MergedRanges mergedRanges = mergedRanges_;
  const std::vector<CellRange> splitOff = shiftRanges(mergedRanges, shift);
  NamedRanges names(book_.names(), book_.sheets().indexOf(*this));
  NamedRanges::Changes nameChanges = names.changesBy(shift, updateNamedRanges);
  const bool removesFilter = names.removeFilter(nameChanges);
  // Up to here copies and pending changes took the work, so a throw left the sheet as it was. From
  // here on its own members change.
  cells_.shift(shift);

  drawing_.shift(book_.msoDrawingGroup(), shift);
  if (rows) rows_ = std::move(*rows);
  if (columns) columns_ = std::move(*columns);
  mergedRanges_ = std::move(mergedRanges);
  names.apply(std::move(nameChanges));
  if (removesFilter) rawRecords_.removeFilter();
  std::int64_t places = 0;
  for (const CellRange& range : splitOff) {
    // The sum runs over all parts and never falls: with a limit of 100, parts of 60, 50 and 10
    // places get only the first one filled, as the sum goes 60, 110, 120.
    places += placeCount(range);
    if (places <= mostPlacesFilledByMerge) cells_.spreadFormat(range);
  }
}

void Sheet::merge(const CellRange& range) {
  binaryLimits.checkCol(range.colFirst);
  binaryLimits.checkCol(range.colLast);
  range.checkOrder();
  range.checkCorners(binaryLimits);
  checkWorksheet();
  cells_.checkArraysWhole(range);
  const bool added = mergedRanges_.addApart(range);
  // Takes the range off again if `spreadFormat` throws. It counts on a new range being the last
  // one, and does nothing when `addApart` added none.
  Undo undo([&] {
    if (added) mergedRanges_.erase(mergedRanges_.size() - 1);
  });
  cells_.spreadFormat(range);
  undo.dismiss();
}

}  // namespace celvo::biff
