#include "common/picture_placement.h"

#include <climits>
#include <cmath>

namespace celvo {
namespace {

int pixels(double value) {
  if (!(std::abs(value) <= INT_MAX)) throw cverror(messages::incorrectPicturePosition);
  return static_cast<int>(value);
}

/// A length in a picture's own pixels as screen pixels.
int onScreen(int length, std::uint32_t dpi) {
  constexpr std::uint32_t lowestCredibleDpi = 36;
  if (dpi < lowestCredibleDpi) return length;
  return pixels(std::floor(static_cast<double>(length) * ImageSize::screenDpi / dpi + 0.5));
}

/// Makes `box` cover its cell, or the merged range that holds it.
void cover(const PixelGrid& grid, PictureBox& box) {
  const CellRange area = grid.mergedRangeAt(box.row, box.col).value_or(CellRange{box.row, box.row, box.col, box.col});
  if (!grid.limits().holds(area.rowFirst, area.colFirst)) throw cverror(messages::incorrectPicturePosition);
  double width = 0;
  double height = 0;
  for (int col = area.colFirst; col <= area.colLast && grid.limits().holdsCol(col); ++col)
    width += grid.colWidthPx(col);
  for (int row = area.rowFirst; row <= area.rowLast && grid.limits().holdsRow(row); ++row)
    height += grid.rowHeightPx(row);
  box = {area.rowFirst, area.colFirst, pixels(width), pixels(height), box.offsetX, box.offsetY};
}

/// Shrinks `box` from its area to a picture of `width` by `height`, which is made smaller if it must be.
void fit(PictureBox& box, int width, int height) {
  const double areaWidth = box.width;
  const double areaHeight = box.height;
  if (width < areaWidth) {
    box.width = width;
    box.height = height;
    box.offsetX = pixels((areaWidth - width) / 2);
  } else {
    box.height = pixels(areaWidth / width * height);
    box.offsetY = 0;
  }
  if (box.height < areaHeight) {
    box.offsetY = pixels((areaHeight - box.height) / 2);
  } else {
    box.width = pixels(areaHeight / height * width);
    box.height = pixels(areaHeight);
    box.offsetX = pixels((areaWidth - box.width) / 2);
  }
}

/// Moves `line` on while `offset` reaches beyond it.
template <class SizeOf>
void walk(int& line, int& offset, int lineCount, SizeOf sizeOf) {
  for (int size; offset > (size = sizeOf(line)); offset = pixels(static_cast<double>(offset) - size)) {
    if (++line >= lineCount) throw cverror(messages::incorrectPicturePosition);
  }
}

}  // namespace

std::optional<PictureBox> scaledPictureBox(const PixelGrid& grid, const ImageSize& picture, int row, int col,
                                           double scale, int offsetX, int offsetY) {
  const int width = onScreen(pixels(picture.width * std::abs(scale)), picture.dpiX);
  const int height = onScreen(pixels(picture.height * std::abs(scale)), picture.dpiY);
  PictureBox box{row, col, width, height, offsetX, offsetY};
  if (scale <= 0) cover(grid, box);
  if (scale < 0) {
    if (width == 0 || height == 0) return std::nullopt;
    fit(box, width, height);
  }
  walk(box.col, box.offsetX, grid.limits().cols, [&](int line) { return grid.colWidthPx(line); });
  walk(box.row, box.offsetY, grid.limits().rows, [&](int line) { return grid.rowHeightPx(line); });
  if (scale > 0) {
    box.offsetX = onScreen(box.offsetX, picture.dpiX);
    box.offsetY = onScreen(box.offsetY, picture.dpiY);
  }
  return box;
}

const char* offsetMessage(const PixelGrid& grid, const PictureBox& box) {
  const bool tooWide = box.offsetX > grid.colWidthPx(box.col);
  const bool tooHigh = box.offsetY > grid.rowHeightPx(box.row);
  if (tooWide && tooHigh) return "warning: offset_x and offset_y exceed cell's size";
  if (tooHigh) return "warning: offset_y exceed cell's height";
  return tooWide ? "warning: offset_x exceed cell's width" : messages::ok;
}

}  // namespace celvo
