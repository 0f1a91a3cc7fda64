/*
 * Carries out the edits of a worksheet that touch more than one cell's own data: styles, copies,
 * merges, clearing, and the insertion and removal of rows or columns. Single writes go through
 * `write`, which fills in an inherited style, while `insert` and `remove` both build a checked
 * `LineShift` and hand it to `shift`. Cells, column styles, merged ranges, defined names and the
 * filter must all move by the same `LineShift`, so `shift` works out the new state first and then
 * puts it in place step by step.
 */
#include <algorithm>

#include "common/undo.h"
#include "xlsx/book/reference_list.h"
#include "xlsx/sheet/auto_filter.h"
#include "xlsx/sheet/named_ranges.h"
#include "xlsx/sheet/sheet.h"

namespace celvo::xlsx {
namespace {

// Only the first line must lie on the sheet; a last line beyond the edge is cut back, not refused.
// With 16384 columns, a block from 5 to 20000 becomes 5 to 16383.
LineShift checkedShift(Axis axis, int first, int last, bool insert) {
  const CellRange block = axis == Axis::rows ? CellRange{first, last, 0, 0} : CellRange{0, 0, first, last};
  block.checkOrder();
  xmlLimits.check(block.rowFirst, block.colFirst);
  LineShift shift{axis, first, last, insert, xmlLimits};
  shift.last = std::min(last, shift.lineCount() - 1);
  return shift;
}

}  // namespace

std::optional<uint32_t> Sheet::styleAt(int row, int col) const {
  if (const Row* found = cells_.findRow(row)) {
    // A cell that exists without a style answers 0 and so hides the styles of its row and column.
    if (const Cell* cell = found->findCell(col)) return cell->style().value_or(0);
    if (found->style) return found->style;
  }
  return columns_.colStyle(col);
}

void Sheet::write(CellPosition position, Cell cell, std::optional<uint32_t> style) {
  if (!style) {
    const Cell* old = cells_.findCell(position.row, position.col);
    uint32_t inherited = old ? old->style().value_or(0) : 0;
    // A style of 0 counts as none here, so an old cell with 0 still takes the column's style. The
    // row's style is not consulted.
    if (inherited == 0) inherited = columns_.colStyle(position.col).value_or(0);
    if (inherited != 0) style = inherited;
  }
  cell.setStyle(style);
  cells_.write(position, std::move(cell));
}

void Sheet::copyCell(CellPosition source, CellPosition target) {
  checkedPosition(target.row, target.col);
  if (source == target) return;
  cells_.arrays().checkWhole({target.row, target.row, target.col, target.col});
  if (const Cell* cell = cells_.findCell(source.row, source.col)) {
    cells_.write(target, cells_.copyFor(*cell, source, target));
  } else {
    // An empty source still overwrites the target, which keeps its own style or takes its
    // column's, as no style is passed.
    write(target, Cell(), std::nullopt);
  }
}

void Sheet::merge(const CellRange& range) {
  if (std::max(range.colFirst, range.colLast) >= xmlLimits.cols) throw cverror("col must be less than 16384");
  range.checkOrder();
  range.checkCorners(xmlLimits);
  cells_.arrays().checkWhole(range);
  const Cell* corner = cells_.findCell(range.rowFirst, range.colFirst);
  // A corner cell that has no style spreads none; row and column are asked only when the cell is
  // missing.
  const std::optional<uint32_t> style = corner ? corner->style() : styleAt(range.rowFirst, range.colFirst);

  MergedRanges& ranges = mergedRanges();
  const bool added = ranges.addApart(range);
  Undo undo([&] {
    // The undo takes off the last range, so it may run only if this call added one; otherwise it
    // would drop an older merge.
    if (added) ranges.erase(ranges.size() - 1);
  });
  cells_.spreadStyle(range, style);
  undo.dismiss();
}

void Sheet::clear(const CellRange& range) {
  range.checkOrder();
  MergedRanges& merged = mergedRanges();
  if (range == wholeSheet) {
    cells_ = CellStore();
    arena_.reset();
  } else {
    cells_.clear(range);
  }
  merged.eraseIntersecting(range);
}

void Sheet::insert(Axis axis, int first, int last, bool updateNames) {
  shift(checkedShift(axis, first, last, true), updateNames);
}

void Sheet::remove(Axis axis, int first, int last, bool updateNames) {
  shift(checkedShift(axis, first, last, false), updateNames);
}

void Sheet::shift(const LineShift& shift, bool updateNames) {
  // Whatever can refuse the shift, or needs much memory, comes before the first change.
  MergedRanges merged = mergedRanges().shifted(shift);
  ArrayFormulas arrays = cells_.prepareShift(shift);
  DefinedNames& names = book_.definedNames();
  const std::string_view sheetName = book_.sheets().name(index_);
  auto nameChanges = updateNames ? names.updateNamedRange(sheetName, shift) : DefinedNames::Changes();

  // The filter's hidden name is no caller's, so it moves under both forms: with the filter, or on a sheet without one
  // with its own cells.
  const NamedRanges ranges(book_, index_);
  const ooxml::Element filterName = ranges.filterDatabase();
  const AutoFilter filter(root());
  const bool namesFilter = filterName && filter.hasRange();
  // The filter's name is handled separately below, so its general change is dropped to keep it
  // from being applied twice.
  std::erase_if(nameChanges, [&](const auto& change) { return change.first == filterName; });
  if (filterName && !namesFilter) {
    const std::string current = filterName.xstringText();
    std::string text = updateDefinedName(current, sheetName, shift);
    // An empty text means that nothing is left to refer to, and the name is removed.
    if (text.empty()) {
      nameChanges.emplace_back(filterName, std::nullopt);
    } else if (text != current) {
      nameChanges.emplace_back(filterName, std::move(text));
    }
  }

  // The columns go first: they may fail where the cells, moving sideways, cannot.
  columns_.shift(shift);
  cells_.shift(shift, std::move(arrays));
  mergedRanges_ = std::move(merged);
  names.apply(nameChanges);
  filter.shift(shift);
  if (!namesFilter) return;
  // The name follows the filter as it stands after the shift, and goes when the filter lost its
  // range.
  if (filter.hasRange()) {
    ranges.setFilterDatabase(filter.getRef());
  } else {
    names.apply({{filterName, std::nullopt}});
  }
}

}  // namespace celvo::xlsx
