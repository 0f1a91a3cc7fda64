#pragma once

#include <optional>

#include "common/cell_range.h"
#include "common/image_header.h"

namespace celvo {

namespace messages {

inline constexpr char incorrectPicturePosition[] = "incorrect picture position";

}  // namespace messages

/// A sheet as pictures see it.
class PixelGrid {
 public:
  virtual SheetLimits limits() const = 0;
  virtual int colWidthPx(int col) const = 0;
  virtual int rowHeightPx(int row) const = 0;
  virtual std::optional<CellRange> mergedRangeAt(int row, int col) const = 0;

 protected:
  ~PixelGrid() = default;
};

/// A picture's top-left cell, and its size and its offsets from that cell's corner in screen pixels.
struct PictureBox {
  int row = 0;
  int col = 0;
  int width = 0;
  int height = 0;
  int offsetX = 0;
  int offsetY = 0;

  bool operator==(const PictureBox&) const = default;
};

/// The box of a picture placed by scale at a cell inside the sheet. A scale above 0 multiplies the picture's size; 0
/// fills the cell or its merged range; one below 0 fits and centres the scaled picture in that area. Throws "incorrect
/// picture position" when the box leaves the sheet or the numbers; gives nothing when a picture without width or height
/// is to be fitted.
std::optional<PictureBox> scaledPictureBox(const PixelGrid& grid, const ImageSize& picture, int row, int col,
                                           double scale, int offsetX, int offsetY);

/// "ok", or the warning that the box's offsets reach beyond its top-left cell.
const char* offsetMessage(const PixelGrid& grid, const PictureBox& box);

}  // namespace celvo
