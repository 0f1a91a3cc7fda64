#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "common/row_table.h"
#include "xlsx/sheet/cell.h"
#include "xlsx/sheet/cell_arena.h"

namespace celvo::xlsx {

/// A `row` element (ECMA-376 18.3.1.73); an attribute that is absent is not saved.
struct Row {
  using Cells = std::vector<Cell, ArenaAllocator<Cell>>;

  /// In ascending columns, one for each at most.
  Cells cells;
  std::shared_ptr<const RetainedMarkup> retained;
  std::optional<double> height;
  std::optional<uint32_t> style;
  std::optional<uint8_t> outlineLevel;
  std::optional<bool> customFormat;
  std::optional<bool> hidden;
  std::optional<bool> customHeight;
  std::optional<bool> collapsed;

  /// The place of the first cell in column `col` or beyond. Dense rows and appending need no search.
  size_t placeOf(int col) const {
    if (cells.empty() || col > cells.back().col()) return cells.size();
    if (col <= cells.front().col()) return 0;
    const auto guess = static_cast<size_t>(col - cells.front().col());
    if (guess < cells.size() && cells[guess].col() == col) return guess;
    const auto isBefore = [col](const Cell& cell) { return cell.col() < col; };
    return static_cast<size_t>(std::partition_point(cells.begin(), cells.end(), isBefore) - cells.begin());
  }

  const Cell* findCell(int col) const {
    const size_t place = placeOf(col);
    return place < cells.size() && cells[place].col() == col ? &cells[place] : nullptr;
  }
  Cell* findCell(int col) { return const_cast<Cell*>(std::as_const(*this).findCell(col)); }

  /// The cells from `colFirst` to `colLast`, which lie inside the sheet.
  std::span<Cell> cellsIn(int colFirst, int colLast) {
    const size_t first = placeOf(colFirst);
    return std::span(cells).subspan(first, placeOf(colLast + 1) - first);
  }

  void eraseCells(int colFirst, int colLast) noexcept {
    cells.erase(cells.begin() + placeOf(colFirst), cells.begin() + placeOf(colLast + 1));
  }
};

/// The rows of a sheet by their number, from 0.
using Rows = RowTable<Row>;

inline constexpr CellRange wholeSheet{0, xmlLimits.rows - 1, 0, xmlLimits.cols - 1};

/// Calls `visit(position, cell)` for the cells of a range inside the sheet, row by row.
template <class Visit>
void forEachCell(Rows& rows, const CellRange& range, Visit visit) {
  rows.forEach(range.rowFirst, range.rowLast, [&](int number, Row& row) {
    for (Cell& cell : row.cellsIn(range.colFirst, range.colLast)) visit(CellPosition{number, cell.col()}, cell);
  });
}

}  // namespace celvo::xlsx
