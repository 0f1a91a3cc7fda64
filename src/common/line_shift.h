#pragma once

#include <optional>

#include "common/cell_range.h"

namespace celvo {

enum class Axis { rows, cols };

/// The insertion or removal of a block of rows or columns, and where it takes everything else. What is removed or
/// pushed off the sheet has no new place.
struct LineShift {
  Axis axis;
  int first;  ///< The block, which lies inside the sheet; both ends are included.
  int last;
  bool insert;
  SheetLimits limits;

  /// What becomes of a range that does not grow: an insertion inside it cuts off the part behind the block.
  struct Parts {
    std::optional<CellRange> kept;
    std::optional<CellRange> splitOff;
  };

  bool movesRows() const { return axis == Axis::rows; }
  int count() const { return last - first + 1; }
  int lineCount() const { return movesRows() ? limits.rows : limits.cols; }

  std::optional<int> moved(int line) const {
    if (line < first) return line;
    if (insert) return line < lineCount() - count() ? std::optional(line + count()) : std::nullopt;
    return line > last ? std::optional(line - count()) : std::nullopt;
  }

  std::optional<CellPosition> moved(CellPosition cell) const;

  /// A range grows by an insertion inside it, shrinks by a removal, and ends at the sheet's edge.
  std::optional<CellRange> moved(const CellRange& range) const;

  Parts split(const CellRange& range) const;

  /// The cells that have no new place.
  CellRange lostCells() const;

  /// Throws the message for a row, or a column, beyond the sheet.
  void refuseLoss() const { movesRows() ? limits.checkRow(limits.rows) : limits.checkCol(limits.cols); }
};

}  // namespace celvo
