/*
 * Stores the cells row by row, each row sorted by column, with its memory from a shared arena.
 * `recent_` remembers a row by pointer, so every change forgets it first; `insert` sets it again
 * once the row is final.
 */
#include "biff/sheet/sheet_index.h"

namespace celvo::biff {

const Cell* SheetIndex::findInGaps(std::span<const Cell> cells, int col) {
  const size_t place = placeOf(cells, col);
  return place < cells.size() && cells[place].col == col ? &cells[place] : nullptr;
}

void SheetIndex::insert(int row, Cell cell) {
  recent_.forget();
  Row* found = rows_.find(row);
  Row& cells = found ? *found : rows_.tryAdd(row, RowAllocator(arena_.get())).first;
  if (cells.empty()) {
    // A row of a table is as long as its neighbours.
    cells.reserve(std::max(cellsOf(row - 1).size(), cellsOf(row + 1).size()));
    cells.push_back(cell);
  } else {
    // Does not look for a cell already in this column, so the column must be free.
    cells.insert(cells.begin() + static_cast<ptrdiff_t>(placeOf(cells, cell.col)), cell);
  }
  recent_.set(row, &cells);
}

void SheetIndex::addRow(int row, std::span<const Cell> cells) {
  recent_.forget();
  rows_.tryAdd(row, RowAllocator(arena_.get())).first.assign(cells.begin(), cells.end());
}

void SheetIndex::fill(const CellRange& range, Cell cell) {
  recent_.forget();
  for (int row = range.rowFirst; row <= range.rowLast; ++row) {
    Row& cells = rows_.obtain(row);
    if (cells.empty()) cells = Row(RowAllocator(arena_.get()));
    // Counts the cells left and right of the range: with cells in columns 1, 3, 4 and 9, filling
    // 3-5 gives 1 + 4 - 3 = 2, and room for 2 + 3 cells.
    const size_t outside = placeOf(cells, range.colFirst) + cells.size() - placeOf(cells, range.colLast + 1);
    cells.reserve(outside + static_cast<size_t>(range.colLast - range.colFirst + 1));
  }
  rows_.forEach(range.rowFirst, range.rowLast, [&](int, Row& cells) {
    auto next = cells.begin() + static_cast<ptrdiff_t>(placeOf(cells, range.colFirst));
    for (int col = range.colFirst; col <= range.colLast; ++col, ++next) {
      cell.col = static_cast<uint8_t>(col);
      // A cell that is already there stays as it is.
      if (next == cells.end() || next->col != col) next = cells.insert(next, cell);
    }
  });
}

void SheetIndex::shift(const LineShift& shift) {
  recent_.forget();
  if (shift.movesRows()) return rows_.renumber([&](int row) { return shift.moved(row); }, shift.first);
  // The lost cells go first, because `moved` has no column for them to dereference.
  eraseIf(shift.lostCells(), [](const Cell&) { return true; });
  forEach(wholeSheet, [&](int, Cell& cell) { cell.col = static_cast<uint8_t>(*shift.moved(cell.col)); });
}

}  // namespace celvo::biff
