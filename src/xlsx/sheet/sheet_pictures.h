#pragma once

#include <celvo/enums.h>

#include <optional>
#include <string_view>

#include "common/picture_placement.h"
#include "xlsx/sheet/drawing.h"

namespace celvo::xlsx {

class Sheet;
struct PicInfo;

/// The pictures on a worksheet, in pixels: a view of its drawing part, which is made for the first picture. What needs
/// that part throws "can't find drawing object" when it is missing.
class SheetPictures final : private PixelGrid {
 public:
  /// Where a picture lies.
  struct Placement {
    PictureBox box;
    int rowBottom = 0;
    int colRight = 0;
  };

  /// What it shows: one of the book's pictures, or else the file that it links to.
  struct Source {
    std::optional<int> pictureId;
    std::string_view linkPath;
  };

  explicit SheetPictures(Sheet& sheet) : sheet_(sheet) {}

  /// Whether the worksheet refers to a drawing at all.
  bool hasDrawing() const { return static_cast<bool>(reference()); }
  Drawing& drawing() const;

  Placement placement(int index) const;
  Source source(int index) const;

  /// These two place one of the book's pictures, and return the message for it: "ok", or a warning about the offsets.
  /// A failure changes nothing. For `scale` see scaledPictureBox; a width or height of -1 asks for the picture's own.
  const char* setPicture(int pictureId, CellPosition cell, double scale, int offsetX, int offsetY, Position position);
  const char* setPicture2(int pictureId, PictureBox box, Position position);

  /// Brings the transforms of the pictures placed since the load in step with the cells of their anchors, which may
  /// have changed size since.
  void placeAddedPictures();

 private:
  SheetLimits limits() const override { return xmlLimits; }
  int colWidthPx(int col) const override;
  int rowHeightPx(int row) const override;
  std::optional<CellRange> mergedRangeAt(int row, int col) const override;

  /// The width of the columns from `first` to before `end`.
  int64_t columnsPx(int first, int end) const;
  /// Where the anchor between two markers lies, from the sizes of its columns and rows.
  Transform transformOf(const Marker& from, const Marker& to) const;

  ooxml::Element reference() const;
  Drawing* findDrawing() const;
  const PicInfo& checkedPicture(int pictureId, CellPosition cell) const;
  void addToNewDrawing(const PicInfo& picture, const Marker& from, const Marker& to, Position position);
  void addAnchor(Drawing& drawing, const PicInfo& picture, const Marker& from, const Marker& to, Position position);

  Sheet& sheet_;
};

}  // namespace celvo::xlsx
