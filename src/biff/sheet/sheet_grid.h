#pragma once

#include "common/picture_placement.h"
#include "drawing/shape.h"

namespace celvo::biff {

class Sheet;

/// A sheet in pixels: turns boxes into the anchors of shapes and back.
class SheetGrid final : public PixelGrid {
 public:
  explicit SheetGrid(const Sheet& sheet) : sheet_(sheet) {}

  SheetLimits limits() const override { return binaryLimits; }
  int colWidthPx(int col) const override;
  int rowHeightPx(int row) const override;
  std::optional<CellRange> mergedRangeAt(int row, int col) const override;

  /// Fails with "incorrect picture position" for a negative size or offset, and for a box that passes the last
  /// column or runs into the last row.
  drawing::OfficeArtCoord calcCoord(const PictureBox& box) const;

  PictureBox boxOf(const drawing::OfficeArtCoord& coord) const;

 private:
  const Sheet& sheet_;
};

}  // namespace celvo::biff
