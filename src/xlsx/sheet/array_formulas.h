#pragma once

#include <span>
#include <vector>

#include "common/line_shift.h"
#include "common/range_index.h"
#include "xlsx/sheet/row.h"

namespace celvo::xlsx {

/// The array formulas and data tables that cover several cells (ECMA-376 18.3.1.40): the top-left cell holds the
/// formula with its `ref`, and the other cells only their results. Applications fill every cell of `ref` with a
/// result, so an edit must take such a block whole, or fail with "can't change part of an array formula".
///
/// This class keeps the index of the blocks among the rows; the cell store changes it with the cells.
class ArrayFormulas {
 public:
  /// Finds the blocks of loaded rows. A `ref` that does not start at its own cell, that meets an earlier block or
  /// that holds another formula shrinks to its own cell, so that every block names only cells of its own.
  void load(Rows& rows);

  /// The block that holds the cell, if any.
  const CellRange* find(CellPosition position) const { return blocks_.empty() ? nullptr : findBlock(position); }

  /// The positions of the blocks that `area` holds; throws for a block that it holds in part.
  std::vector<size_t> inside(const CellRange& area) const;
  void checkWhole(const CellRange& area) const { (void)inside(area); }
  /// Forgets the blocks at these ascending positions.
  void erase(std::span<const size_t> positions) noexcept { blocks_.erase(positions); }

  /// The blocks after `shift`. Throws for a block that it would cut or push in part off the sheet.
  ArrayFormulas shifted(const LineShift& shift) const;

  /// The blocks after the rows of `range` take, within its columns, the cells of `sourceRows` (see
  /// CellStore::reorderRows). Throws for a block that would move in part.
  ArrayFormulas reordered(const CellRange& range, std::span<const int> sourceRows) const;

 private:
  const CellRange* findBlock(CellPosition position) const;

  RangeIndex blocks_;
};

}  // namespace celvo::xlsx
