#pragma once

#include <celvo/enums.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "common/cell_range.h"
#include "xlsx/package/xfile.h"

namespace celvo::xlsx {

/// A corner of an anchor: a cell, and offsets into it in English Metric Units.
struct Marker {
  int row = 0;
  int col = 0;
  int64_t rowOffset = 0;
  int64_t colOffset = 0;
};

/// Where a shape lies on its sheet and how large it is, in English Metric Units (ECMA-376 20.1.7.6).
struct Transform {
  int64_t x = 0;
  int64_t y = 0;
  int64_t width = 0;
  int64_t height = 0;
};

/// Where a picture lies and what it shows.
struct PictureAnchor {
  Marker from;
  /// A one-cell anchor has none, but a size in English Metric Units.
  std::optional<Marker> to;
  int64_t width = 0;
  int64_t height = 0;
  /// The Ids of the drawing's relationships to the stored image and to the linked file; either may be empty.
  std::string_view embedId = {};
  std::string_view linkId = {};
};

/// The drawing layer of a worksheet (ECMA-376 20.5). Only its pictures are modelled: those that a two-cell or one-cell
/// anchor holds directly, in document order. Shapes, charts and the rest stay as they were read.
class Drawing final : public XmlFile {
 public:
  /// New drawing parts are called this, with a number and ".xml".
  static constexpr std::string_view pathPrefix = "/xl/drawings/drawing";

  explicit Drawing(ooxml::Flavour flavour);
  explicit Drawing(ooxml::ByteSource& source);
  Drawing(const Drawing&) = delete;

  int pictureSize() const { return static_cast<int>(anchors().size()); }

  /// This and removePictureByIndex throw "picture index is out of range".
  PictureAnchor getPicture(int index) const;

  /// Appends a picture between two markers, whose place and size on the sheet `transform` gives. `position` only says
  /// how it follows its cells. The picture is numbered after its image relationship, unless another shape of the part
  /// has that id (ECMA-376 20.1.2.2.8).
  void addAnchor(const Marker& from, const Marker& to, const Transform& transform, std::string_view embedId,
                 std::string_view linkId, Position position);

  /// Gives each picture added since the load the transform that `place` finds for its markers. Readers that draw a
  /// picture by its transform, and not by its anchor, then draw it in its cells as they are now; a loaded picture
  /// keeps the transform that it came with.
  void placeAddedPictures(const std::function<Transform(const Marker& from, const Marker& to)>& place);

  /// The removals leave the picture's relationships where they are.
  void removePictureByIndex(int index);
  /// Removes the first picture whose top-left cell this is; false when there is none.
  bool removePicture(int row, int col);

 private:
  struct Anchor {
    ooxml::Element element;
    CellPosition topLeft;
    /// Whether the library placed the picture.
    bool added = false;
  };

  std::vector<Anchor>& anchors() const;
  ooxml::Element anchorAt(int index) const;
  /// An id for a new shape that no shape of the part has, `preferred` when it is free.
  uint32_t freeShapeId(uint32_t preferred);

  /// The anchors that hold pictures, listed on first use.
  mutable std::optional<std::vector<Anchor>> anchors_;
  /// The ids of the shapes, listed on first use; those of removed shapes stay.
  std::optional<std::set<uint32_t>> shapeIds_;
};

}  // namespace celvo::xlsx
