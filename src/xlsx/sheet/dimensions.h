#pragma once

#include <algorithm>

namespace celvo::xlsx {

/// A used range that only grows. The ends are one past the last row and column; all four 0 is the empty range.
struct XMLDimensions {
  int firstRow = 0;
  int rowEnd = 0;
  int firstCol = 0;
  int colEnd = 0;

  void updateRow(int row) { widen(firstRow, rowEnd, row); }
  void update(int row, int col) {
    updateRow(row);
    widen(firstCol, colEnd, col);
  }

 private:
  static void widen(int& first, int& end, int line) {
    first = first == end ? line : std::min(first, line);
    end = std::max(end, line + 1);
  }
};

}  // namespace celvo::xlsx
