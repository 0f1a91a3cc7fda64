/*
 * Edits a sheet's cells and keeps the rows, the list of array blocks, the shared formulas and the
 * used area in step. Single writes go through overwriteCell, which finds or inserts the cell in
 * column order, and widen the used area at once; clearing and shifting only mark it stale.
 * Reordering rows and spreading a new format take their memory first. A shift has two steps:
 * prepareShift, then shift with the array list that it returned.
 */
#include "xlsx/sheet/cell_store.h"

#include <functional>

#include "common/merge_limit.h"
#include "common/undo.h"

namespace celvo::xlsx {
namespace {

/// The cells that a shift moves or removes.
CellRange affectedBy(const LineShift& shift) {
  CellRange range = wholeSheet;
  (shift.movesRows() ? range.rowFirst : range.colFirst) = shift.first;
  return range;
}

int offsetOf(const LineShift& shift) { return shift.insert ? shift.count() : -shift.count(); }

bool isArray(const Cell* cell) {
  const Formula* formula = cell ? cell->formula() : nullptr;
  return formula && formula->kind == Formula::Kind::array;
}

/// An array formula or a data table names its own place.
void moveRef(Cell& cell, int rowOffset, int colOffset) noexcept {
  if (Formula* formula = cell.formula()) formula->moveRef(rowOffset, colOffset);
}

}  // namespace

CellStore::CellStore(Rows rows) : rows_(std::move(rows)) {
  arrays_.load(rows_);
  recomputeDimensions();
}

// For a row that is not there yet: an existing one would lose its cells to the assignment at the
// end.
Row& CellStore::addRow(int number) {
  // Tables are mostly as wide as they were a row before, which spares the row both regrowth and slack.
  const Row* neighbour = rows_.find(number - 1);
  if (!neighbour) neighbour = rows_.find(number + 1);
  Row row;
  row.cells.reserve(std::max<size_t>(neighbour ? neighbour->cells.size() : 0, 1));
  return rows_.obtain(number) = std::move(row);
}

Cell& CellStore::overwriteCell(CellPosition position) {
  Row* found = rows_.find(position.row);
  Row& row = found ? *found : addRow(position.row);
  const size_t place = row.placeOf(position.col);
  if (place < row.cells.size() && row.cells[place].col() == position.col) return row.cells[place];

  Cell& cell = *row.cells.emplace(row.cells.begin() + static_cast<ptrdiff_t>(place));
  cell.setCol(position.col);
  return cell;
}

void CellStore::checkBlockWrite(const CellRange& block, CellPosition position, bool isArrayFormula) const {
  const CellPosition corner{block.rowFirst, block.colFirst};
  // The one write a block accepts is an array formula on its first cell, and only if an array
  // formula is there already, so a block headed by a data table accepts none.
  if (!isArrayFormula || position != corner || !isArray(findCell(corner.row, corner.col))) {
    throw cverror(messages::partOfArray);
  }
}

void CellStore::write(CellPosition position, Cell cell) {
  const CellRange* block = arrays_.find(position);
  if (block) {
    checkBlockWrite(*block, position, isArray(&cell));
    cell.formula()->ref = *block;
  }
  const auto [row, col] = position;
  Cell& target = overwriteCell(position);
  // The old formula may hold the text that others of its group share, so it is moved on before it
  // is overwritten.
  if (target.formula()) sharedFormulas_.moveMasterFormulas(rows_, {row, row, col, col});
  // Assignment replaces the column as well, so the given cell must carry the right one.
  cell.setCol(col);
  target = std::move(cell);
  widen(position);
  if (target.formula() || target.value() != Cell::Value::none) widenFilled(position);
  if (block) dropResults(*block);
}

// Empties the other cells of a block, whose results belong to the former formula; they stay in
// place for their formats.
void CellStore::dropResults(const CellRange& block) noexcept {
  forEachCell(rows_, block, [&](CellPosition position, Cell& cell) {
    if (position == CellPosition{block.rowFirst, block.colFirst}) return;
    Cell empty;
    empty.setCol(cell.col());
    empty.setStyle(cell.style());
    cell = std::move(empty);
  });
}

void CellStore::setStyle(CellPosition position, std::optional<uint32_t> style) {
  if (!style && !findCell(position.row, position.col)) return;
  overwriteCell(position).setStyle(style);
  widen(position);
}

// Takes the rows and memory that spreadStyle needs, so that its loop does not fail halfway; if
// this fails, the undo removes the rows added so far.
void CellStore::reserveCells(const CellRange& range) {
  std::vector<int> added;
  Undo undo([&] {
    for (const int number : added) rows_.erase(number);
  });
  const int width = range.colLast - range.colFirst + 1;
  for (int number = range.rowFirst + (width == 1 ? 1 : 0); number <= range.rowLast; ++number) {
    if (!rows_.find(number)) added.push_back(number);
    Row& row = rows_.obtain(number);
    // A row with 5 cells, 2 of them in a range 4 columns wide, needs room for 5 + 4 - 2 = 7.
    const size_t needed = row.cells.size() + width - row.cellsIn(range.colFirst, range.colLast).size();
    if (needed > row.cells.capacity()) row.cells.reserve(std::max(needed, 2 * row.cells.size()));
  }
  undo.dismiss();
}

void CellStore::spreadStyle(const CellRange& range, std::optional<uint32_t> style) {
  const CellPosition corner{range.rowFirst, range.colFirst};
  // Missing cells are created only to carry a format, and only in a range of limited size;
  // otherwise just the existing cells change.
  if (style && placeCount(range) <= mostPlacesFilledByMerge) {
    reserveCells(range);
    for (int row = range.rowFirst; row <= range.rowLast; ++row) {
      for (int col = range.colFirst + (row == corner.row ? 1 : 0); col <= range.colLast; ++col) {
        overwriteCell({row, col}).setStyle(style);
      }
    }
  } else {
    forEachCell(rows_, range, [&](CellPosition position, Cell& cell) {
      if (position != corner) cell.setStyle(style);
    });
  }
  widen(corner);
  widen({range.rowLast, range.colLast});
}

std::string CellStore::formulaText(const Formula& formula, CellPosition position) const {
  if (formula.kind != Formula::Kind::shared || !formula.text.empty()) return formula.text;
  return sharedFormulas_.sharedFormula(rows_, position, formula.si.value_or(0));
}

Cell CellStore::copyFor(const Cell& cell, CellPosition source, CellPosition target) const {
  Cell copy = cell;
  if (Formula* formula = copy.formula(); formula && formula->kind == Formula::Kind::shared) {
    formula->unshare(formulaText(*formula, target));
  } else if (formula && formula->isBlock() && formula->ref && !formula->ref->isCell()) {
    // The copy of a block's formula takes its own cell alone: an array's as an array of one cell, and a data
    // table's, which works only in its place, as its result.
    if (formula->kind == Formula::Kind::array) {
      // Still at the source; moveRef below carries it along, so for a copy from row 4 to row 6 it
      // ends as row 6.
      formula->ref = CellRange{source.row, source.row, source.col, source.col};
    } else {
      copy.dropFormula();
    }
  }
  moveRef(copy, target.row - source.row, target.col - source.col);
  return copy;
}

void CellStore::clear(const CellRange& range) {
  if (range.intersects(wholeSheet)) {
    const CellRange inside{std::max(range.rowFirst, 0), std::min(range.rowLast, wholeSheet.rowLast),
                           std::max(range.colFirst, 0), std::min(range.colLast, wholeSheet.colLast)};
    const XMLDimensions& used = used_.all;
    const CellRange known{dimensionsStale_ ? 0 : used.firstRow, dimensionsStale_ ? xmlLimits.rows : used.rowEnd,
                          used.firstCol, used.colEnd};
    const std::vector<size_t> blocks = arrays_.inside(inside);
    sharedFormulas_.moveMasterFormulas(rows_, inside);
    arrays_.erase(blocks);
    rows_.forEach(inside.rowFirst, inside.rowLast, [&](int number, Row& row) {
      if (row.cells.empty() && !known.intersects({number, number, inside.colFirst, inside.colLast})) return;
      row.eraseCells(inside.colFirst, inside.colLast);
      // An empty row left behind would still count as used in recomputeDimensions.
      if (row.cells.empty()) rows_.erase(number);
    });
  }
  dimensionsStale_ = true;
}

// Must run before shift(), and leaves arrays_ as it is. An insertion that would push a cell off
// the sheet is refused before any formula changes, even if that cell has only a format.
ArrayFormulas CellStore::prepareShift(const LineShift& shift) {
  if (shift.insert) {
    forEachCell(rows_, shift.lostCells(), [&](CellPosition, const Cell&) { shift.refuseLoss(); });
  }
  ArrayFormulas arrays = arrays_.shifted(shift);
  // A dependent's text is derived from its position, so it is written out while the cells still
  // stand in their old places.
  sharedFormulas_.unshare(rows_, affectedBy(shift));
  return arrays;
}

void CellStore::shift(const LineShift& shift, ArrayFormulas&& arrays) {
  if (shift.movesRows()) {
    shiftRows(shift);
  } else {
    shiftCols(shift);
  }
  arrays_ = std::move(arrays);
  dimensionsStale_ = true;
}

void CellStore::shiftRows(const LineShift& shift) {
  rows_.renumber([&](int number) { return shift.moved(number); }, shift.first);
  // Cells store no row, so only their ranges are left to adjust. They are found under their new
  // numbers: after rows 3 and 4 are deleted, row 7 is row 5.
  forEachCell(rows_, affectedBy(shift), [&](CellPosition, Cell& cell) { moveRef(cell, offsetOf(shift), 0); });
}

void CellStore::shiftCols(const LineShift& shift) noexcept {
  rows_.forEach([&](int, Row& row) {
    // The removed columns go first, so the rest can close up without two cells in one column: with
    // 2 and 3 deleted, 5 becomes 3.
    if (!shift.insert) row.eraseCells(shift.first, shift.last);
    for (Cell& cell : row.cellsIn(shift.first, wholeSheet.colLast)) {
      cell.setCol(cell.col() + offsetOf(shift));
      moveRef(cell, 0, offsetOf(shift));
    }
  });
}

// Row rowFirst + i gets the cells of row sourceRows[i] within the range's columns: for rows 10 to
// 12, {12, 10, 11} moves 12 to 10, 10 to 11 and 11 to 12. The list must name each row once, as one
// left out would keep its own cells beside those arriving.
void CellStore::reorderRows(const CellRange& range, std::span<const int> sourceRows) {
  const auto cellsOf = [&](int number) {
    Row* row = rows_.find(number);
    return row ? row->cellsIn(range.colFirst, range.colLast) : std::span<Cell>();
  };
  const auto forEachMove = [&](auto visit) {
    int target = range.rowFirst;
    for (const int source : sourceRows) {
      if (source != target) visit(source, target);
      ++target;
    }
  };

  // All memory is taken, and every block checked, before the first cell moves.
  ArrayFormulas arrays = arrays_.reordered(range, sourceRows);
  std::vector<std::vector<Cell>> lifted(sourceRows.size());
  forEachMove([&](int source, int target) {
    const size_t count = cellsOf(source).size();
    if (count == 0) return;
    sharedFormulas_.unshare(rows_, {source, source, range.colFirst, range.colLast});
    lifted[target - range.rowFirst].reserve(count);
    Row& row = rows_.obtain(target);
    // Room for the row as it will be, so the last pass inserts without allocating: 6 cells, 2 of
    // them leaving and 3 arriving, make 7.
    row.cells.reserve(row.cells.size() - cellsOf(target).size() + count);
  });
  // All sources are lifted before anything is put down, since a row can be both source and target.
  forEachMove([&](int source, int target) {
    for (Cell& cell : cellsOf(source)) lifted[target - range.rowFirst].push_back(std::move(cell));
    if (Row* row = rows_.find(source)) row->eraseCells(range.colFirst, range.colLast);
  });
  forEachMove([&](int source, int target) {
    std::vector<Cell>& arriving = lifted[target - range.rowFirst];
    if (arriving.empty()) return;
    for (Cell& cell : arriving) {
      moveRef(cell, target - source, 0);
      widen({target, cell.col()});
      if (cell.isFilled()) widenFilled({target, cell.col()});
    }
    Row& row = *rows_.find(target);
    row.cells.insert(row.cells.begin() + static_cast<ptrdiff_t>(row.placeOf(range.colFirst)),
                     std::make_move_iterator(arriving.begin()), std::make_move_iterator(arriving.end()));
  });
  arrays_ = std::move(arrays);
}

// The full area counts rows without cells and cells with only a format, the filled one just values
// and formulas. With a format in column 1, a value in 3 and a format in 8, they span 1 to 8 and 3
// to 3.
void CellStore::recomputeDimensions() const {
  used_ = {};
  rows_.forEach([&](int number, const Row& row) {
    used_.all.updateRow(number);
    if (row.cells.empty()) return;
    used_.all.update(number, row.cells.front().col());
    used_.all.update(number, row.cells.back().col());
    const auto first = std::find_if(row.cells.begin(), row.cells.end(), std::mem_fn(&Cell::isFilled));
    if (first == row.cells.end()) return;
    used_.filled.update(number, first->col());
    used_.filled.update(number,
                        std::find_if(row.cells.rbegin(), row.cells.rend(), std::mem_fn(&Cell::isFilled))->col());
  });
  dimensionsStale_ = false;
}

}  // namespace celvo::xlsx
