#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "biff/records/cell.h"
#include "common/line_shift.h"
#include "common/row_table.h"

namespace celvo::biff {

inline constexpr CellRange wholeSheet{0, binaryLimits.rows - 1, 0, binaryLimits.cols - 1};

/// Where a sheet's cells lie: each row holds its own side by side, in the order of their columns. Adding or erasing a
/// cell may move the others of its row.
class SheetIndex {
 public:
  /// Null for an empty cell.
  const Cell* find(int row, int col) const {
    const std::span<const Cell> cells = cellsOf(row);
    const size_t place = placeOf(cells, col);
    return place < cells.size() && cells[place].col == col ? &cells[place] : nullptr;
  }
  Cell* find(int row, int col) { return const_cast<Cell*>(std::as_const(*this).find(row, col)); }

  std::span<const Cell> cellsOf(int row) const {
    const std::vector<Cell>* cells = rows_.find(row);
    return cells ? std::span(*cells) : std::span<const Cell>();
  }

  /// Adds a cell where there is none.
  void insert(int row, Cell cell);

  /// Adds a copy of `cell` at every empty place of a range, or at none.
  void fill(const CellRange& range, Cell cell);

  /// Calls `visit(row, cells)` for the rows that hold cells, from the top.
  template <class Visit>
  void forEachRow(Visit visit) const {
    rows_.forEach([&](int row, std::span<const Cell> cells) {
      if (!cells.empty()) visit(row, cells);
    });
  }

  /// Calls `visit(row, cell)` for the cells of a range, row by row.
  template <class Visit>
  void forEach(const CellRange& range, Visit visit) {
    rows_.forEach(range.rowFirst, range.rowLast, [&](int row, std::vector<Cell>& cells) {
      for (size_t i = placeOf(cells, range.colFirst); i < cells.size() && cells[i].col <= range.colLast; ++i) {
        visit(row, cells[i]);
      }
    });
  }
  template <class Visit>
  void forEach(const CellRange& range, Visit visit) const {
    const_cast<SheetIndex*>(this)->forEach(range, [&](int row, const Cell& cell) { visit(row, cell); });
  }

  /// Erases the cells of a range for which `doomed(cell)` holds.
  template <class Doomed>
  void eraseIf(const CellRange& range, Doomed doomed) noexcept {
    rows_.forEach(range.rowFirst, range.rowLast, [&](int row, std::vector<Cell>& cells) {
      std::erase_if(cells, [&](const Cell& cell) { return range.contains(row, cell.col) && doomed(cell); });
      if (cells.empty()) rows_.erase(row);
    });
  }

  /// Moves the cells and erases those that have no new place. A failure changes nothing.
  void shift(const LineShift& shift);

 private:
  /// The place of the first cell from column `col` on. Most rows have no gaps, and most cells arrive from the left.
  static size_t placeOf(std::span<const Cell> cells, int col) {
    if (cells.empty() || col > cells.back().col) return cells.size();
    const auto withoutGaps = static_cast<size_t>(col - cells.front().col);
    if (withoutGaps < cells.size() && cells[withoutGaps].col == col) return withoutGaps;
    return static_cast<size_t>(std::ranges::lower_bound(cells, col, {}, &Cell::col) - cells.begin());
  }

  RowTable<std::vector<Cell>> rows_;  ///< A row is empty only after an allocation has failed.
};

}  // namespace celvo::biff
