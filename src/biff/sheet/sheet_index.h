#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "biff/records/cell.h"
#include "biff/sheet/cell_arena.h"
#include "common/line_shift.h"
#include "common/row_table.h"

namespace celvo::biff {

inline constexpr CellRange wholeSheet{0, binaryLimits.rows - 1, 0, binaryLimits.cols - 1};

/// Where a sheet's cells lie: each row holds its own side by side, in the order of their columns. Adding or erasing a
/// cell may move the others of its row.
///
/// Callers go along rows, so the index remembers the row that it found last. Like the pointers that it hands out, that
/// row is forgotten at the next change; a copy starts without it.
class SheetIndex {
 public:
  SheetIndex() = default;
  /// The copy's rows lie on the heap.
  SheetIndex(const SheetIndex& other) : rows_(other.rows_) {}
  SheetIndex& operator=(const SheetIndex&) = delete;

  /// Between these two, the rows that are added and the cells that they gain are carved from blocks that the index
  /// keeps until it goes: a load calls them around its cells.
  void beginLoad() {
    if (!arena_) arena_ = std::make_unique<CellArena>();
    arena_->open();
  }
  void endLoad() noexcept {
    if (arena_) arena_->close();
  }

  /// Null for an empty cell.
  const Cell* find(int row, int col) const {
    if (row != recent_.number) recent_.set(row, const_cast<Row*>(rows_.find(row)));
    // Most rows have no gaps.
    const auto withoutGaps = static_cast<size_t>(col - recent_.firstCol);
    if (withoutGaps < recent_.count && recent_.first[withoutGaps].col == col) return &recent_.first[withoutGaps];
    return recent_.count ? findInGaps({recent_.first, recent_.count}, col) : nullptr;
  }
  Cell* find(int row, int col) { return const_cast<Cell*>(std::as_const(*this).find(row, col)); }

  /// `find` for a cell without a gap before it in the row found last; null for any other, which `find` then answers.
  /// It changes nothing, so that a reader's common case takes a few steps and no call.
  const Cell* findInRecentRow(int row, int col) const noexcept {
    const auto withoutGaps = static_cast<size_t>(col - recent_.firstCol);
    if (row != recent_.number || withoutGaps >= recent_.count) return nullptr;
    const Cell* cell = recent_.first + withoutGaps;
    return cell->col == col ? cell : nullptr;
  }

  std::span<const Cell> cellsOf(int row) const {
    const Row* cells = rows_.find(row);
    return cells ? std::span(*cells) : std::span<const Cell>();
  }

  /// Adds a cell where there is none.
  void insert(int row, Cell cell);

  /// Adds a row that has no cells yet, with these, which lie in the order of their columns.
  void addRow(int row, std::span<const Cell> cells);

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
    rows_.forEach(range.rowFirst, range.rowLast, [&](int row, Row& cells) {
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
    recent_.forget();
    rows_.forEach(range.rowFirst, range.rowLast, [&](int row, Row& cells) {
      std::erase_if(cells, [&](const Cell& cell) { return range.contains(row, cell.col) && doomed(cell); });
      if (cells.empty()) rows_.erase(row);
    });
    recent_.forget();
  }

  /// Moves the cells and erases those that have no new place. A failure changes nothing.
  void shift(const LineShift& shift);

 private:
  using Row = std::vector<Cell, RowAllocator>;

  /// The row found or added last, with its cells at hand, so that a lookup in it takes few steps.
  struct RecentRow {
    int number = -1;
    Row* cells = nullptr;  ///< Null for a row without cells.
    const Cell* first = nullptr;
    size_t count = 0;
    int firstCol = 0;

    RecentRow() = default;
    RecentRow(const RecentRow&) noexcept {}
    RecentRow& operator=(const RecentRow&) noexcept {
      forget();
      return *this;
    }
    void set(int row, Row* rowCells) noexcept {
      number = row;
      cells = rowCells;
      first = cells ? cells->data() : nullptr;
      count = cells ? cells->size() : 0;
      firstCol = count ? first->col : 0;
    }
    /// Row -1, which has no cells.
    void forget() noexcept { set(-1, nullptr); }
  };

  static const Cell* findInGaps(std::span<const Cell> cells, int col);

  /// The place of the first cell from column `col` on. Most rows have no gaps, and most cells arrive from the left.
  static size_t placeOf(std::span<const Cell> cells, int col) {
    if (cells.empty() || col > cells.back().col) return cells.size();
    const auto withoutGaps = static_cast<size_t>(col - cells.front().col);
    if (withoutGaps < cells.size() && cells[withoutGaps].col == col) return withoutGaps;
    return static_cast<size_t>(std::ranges::lower_bound(cells, col, {}, &Cell::col) - cells.begin());
  }

  std::unique_ptr<CellArena> arena_;  ///< Before the rows, so that it outlives them; made by the first load.
  RowTable<Row> rows_;                ///< A row is empty only after an allocation has failed.
  /// Every lookup reads it, and a move to another row writes it: on a cache line of its own, a lookup waits for no
  /// other line, which on some processors made each read of a cell cost several times as much.
  alignas(64) mutable RecentRow recent_;
};

}  // namespace celvo::biff
