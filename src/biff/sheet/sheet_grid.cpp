/*
 * Converts between a box in pixels, placed relative to a cell, and an anchor that names two
 * corners by line and fraction of a line. `Lines` holds the arithmetic once for both axes, with
 * the size lookup as a member pointer. Sizes come from the sheet at each call, so an anchor gives
 * another box after a column is resized.
 */
#include "biff/sheet/sheet_grid.h"

#include "biff/sheet/sheet.h"

namespace celvo::biff {
namespace {

/// Rows or columns, in which an anchor names a point by a line and a fraction of that line.
struct Lines {
  const SheetGrid& grid;
  int (SheetGrid::*sizeOf)(int) const;
  int unitsPerLine;
  int lastReachable;

  int size(int line) const { return (grid.*sizeOf)(line); }

  // In a column of 64 pixels, 16 pixels are 16 * 1024 / 64 = 256 units. A line of size 0 gives 0
  // instead of a division by zero.
  uint16_t toUnits(int line, int64_t pixels) const {
    return static_cast<uint16_t>(size(line) > 0 ? pixels * unitsPerLine / size(line) : 0);
  }

  int toPixels(int line, int units) const {
    // Adding half a line's units makes up for the truncation in `toUnits`: in a column of 60
    // pixels, 10 pixels become 170 units, which read back as 10, and as 9 without it.
    return static_cast<int>((int64_t{size(line)} * units + unitsPerLine / 2) / unitsPerLine);
  }

  /// The line and the fraction `pixels` away from the start of `line`.
  std::pair<uint16_t, uint16_t> walk(int line, int64_t pixels) const {
    // Lines of size 0 are stepped over, and a point on a border belongs to the next line. With
    // columns of 64 pixels, 100 pixels from column 0 end in column 1, at 36 pixels or 576 units.
    while (pixels >= size(line)) {
      pixels -= size(line);
      if (++line > lastReachable) throw cverror(messages::incorrectPicturePosition);
    }
    return {static_cast<uint16_t>(line), toUnits(line, pixels)};
  }

  /// The pixels from the start of line `first` to a point.
  int distance(int first, int line, int units) const {
    int64_t pixels = toPixels(line, units);
    for (int each = first; each < line; ++each) pixels += size(each);
    return static_cast<int>(pixels);
  }
};

Lines columnsOf(const SheetGrid& grid) { return {grid, &SheetGrid::colWidthPx, 1024, binaryLimits.cols - 1}; }
Lines rowsOf(const SheetGrid& grid) { return {grid, &SheetGrid::rowHeightPx, 256, binaryLimits.rows - 2}; }

}  // namespace

int SheetGrid::colWidthPx(int col) const { return sheet_.columns().widthPx(col); }

int SheetGrid::rowHeightPx(int row) const { return sheet_.rows().heightPx(row); }

std::optional<CellRange> SheetGrid::mergedRangeAt(int row, int col) const {
  return sheet_.mergedRanges().find(row, col);
}

drawing::OfficeArtCoord SheetGrid::calcCoord(const PictureBox& box) const {
  if (std::min({box.width, box.height, box.offsetX, box.offsetY}) < 0) {
    throw cverror(messages::incorrectPicturePosition);
  }
  const Lines columns = columnsOf(*this);
  const Lines rows = rowsOf(*this);
  // Widened before the sum, which may exceed an int.
  const auto [colR, dxR] = columns.walk(box.col, int64_t{box.offsetX} + box.width);
  const auto [rwB, dyB] = rows.walk(box.row, int64_t{box.offsetY} + box.height);
  return {.colL = static_cast<uint16_t>(box.col),
          .dxL = columns.toUnits(box.col, box.offsetX),
          .rwT = static_cast<uint16_t>(box.row),
          .dyT = rows.toUnits(box.row, box.offsetY),
          .colR = colR,
          .dxR = dxR,
          .rwB = rwB,
          .dyB = dyB};
}

PictureBox SheetGrid::boxOf(const drawing::OfficeArtCoord& coord) const {
  const Lines columns = columnsOf(*this);
  const Lines rows = rowsOf(*this);
  const int offsetX = columns.toPixels(coord.colL, coord.dxL);
  const int offsetY = rows.toPixels(coord.rwT, coord.dyT);
  // `distance` counts from the start of the first line, so the offset is taken off again.
  return {.row = coord.rwT,
          .col = coord.colL,
          .width = columns.distance(coord.colL, coord.colR, coord.dxR) - offsetX,
          .height = rows.distance(coord.rwT, coord.rwB, coord.dyB) - offsetY,
          .offsetX = offsetX,
          .offsetY = offsetY};
}

}  // namespace celvo::biff
