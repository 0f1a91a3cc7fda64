#pragma once

#include <compare>

#include "common/message.h"

namespace celvo {

/// How many rows and columns a sheet holds.
struct SheetLimits {
  int rows;
  int cols;

  constexpr bool holdsRow(int row) const { return row >= 0 && row < rows; }
  constexpr bool holdsCol(int col) const { return col >= 0 && col < cols; }
  constexpr bool holds(int row, int col) const { return holdsRow(row) && holdsCol(col); }

  /// Throw "row must be in range 0-65535", "col must be in range 0-16383" and so on.
  void checkRow(int row) const {
    if (!holdsRow(row)) refuse("row", rows);
  }
  void checkCol(int col) const {
    if (!holdsCol(col)) refuse("col", cols);
  }
  void check(int row, int col) const {
    checkRow(row);
    checkCol(col);
  }

 private:
  [[noreturn]] static void refuse(const char* axis, int count);
};

inline constexpr SheetLimits binaryLimits{65536, 256};
inline constexpr SheetLimits xmlLimits{1048576, 16384};

/// A cell's place, counted from 0. Orders row by row.
struct CellPosition {
  int row = 0;
  int col = 0;

  auto operator<=>(const CellPosition&) const = default;

  /// Stores the place through a caller's output pointers, which may be null.
  void output(int* rowOut, int* colOut) const {
    setOutput(rowOut, row);
    setOutput(colOut, col);
  }
};

/// A rectangle of cells, counted from 0, with both ends included.
struct CellRange {
  int rowFirst = 0;
  int rowLast = 0;
  int colFirst = 0;
  int colLast = 0;

  bool operator==(const CellRange&) const = default;

  constexpr bool contains(int row, int col) const {
    return row >= rowFirst && row <= rowLast && col >= colFirst && col <= colLast;
  }
  constexpr bool contains(const CellRange& other) const {
    return contains(other.rowFirst, other.colFirst) && contains(other.rowLast, other.colLast);
  }
  constexpr bool intersects(const CellRange& other) const {
    return rowFirst <= other.rowLast && other.rowFirst <= rowLast && colFirst <= other.colLast &&
           other.colFirst <= colLast;
  }

  constexpr bool isCell() const { return rowFirst == rowLast && colFirst == colLast; }

  /// The same rectangle with its smaller bounds first.
  CellRange ordered() const;

  /// With the bounds that whole columns or rows leave out, a pair of -1, taken from `whole`.
  CellRange boundedBy(const CellRange& whole) const;

  /// Throws "rowLast must be greater than or equal to rowFirst", or the same about the columns.
  void checkOrder() const;

  /// Throws the message of `limits` for a corner outside the sheet.
  void checkCorners(const SheetLimits& limits) const {
    limits.check(rowFirst, colFirst);
    limits.check(rowLast, colLast);
  }

  /// Stores the bounds through a caller's output pointers, which may be null.
  void output(int* rowFirstOut, int* rowLastOut, int* colFirstOut, int* colLastOut) const {
    setOutput(rowFirstOut, rowFirst);
    setOutput(rowLastOut, rowLast);
    setOutput(colFirstOut, colFirst);
    setOutput(colLastOut, colLast);
  }
};

/// The rows that a partial load keeps, both ends included; -1 removes a bound.
struct RowWindow {
  int firstRow = -1;
  int lastRow = -1;

  constexpr bool keeps(int row) const {
    return (firstRow == -1 || row >= firstRow) && (lastRow == -1 || row <= lastRow);
  }

  /// The rows of `range` that the window keeps, so that the range of a formula group names only cells that a load
  /// keeps; `range` as it is when the window keeps all of its rows or none.
  CellRange clip(const CellRange& range) const;
};

}  // namespace celvo
