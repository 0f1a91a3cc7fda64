#pragma once

#include "biff/sheet/sheet_grid.h"
#include "drawing/objects.h"

namespace celvo::biff {

/// The pictures that a sheet shows: a view, made for one call. `pictureIndex` is the number of a picture in the book.
class Pictures {
 public:
  struct Placement {
    PictureBox box;
    CellPosition bottomRight;
    std::optional<int> pictureIndex;  ///< Nothing when the book lacks the picture.
  };

  static constexpr char notFound[] = "picture not found";

  explicit Pictures(Sheet& sheet);

  int size() const { return static_cast<int>(objects_.pictures().size()); }
  Placement at(int index) const;
  void remove(int index);

  /// A width or height of -1 stands for the picture's own size; a size of 0 fails with "incorrect picture position".
  /// Returns "ok", or the warning that the offsets were cut to the cell.
  const char* add(int pictureIndex, PictureBox box, Position position);

  /// The same with the size that `scaledPictureBox` finds; that of `box` is ignored.
  const char* addScaled(int pictureIndex, const PictureBox& box, double scale, Position position);

 private:
  size_t checked(int index) const;
  ImageSize imageSize(int pictureIndex) const;

  Sheet& sheet_;
  SheetGrid grid_;
  drawing::Objects& objects_;
  drawing::MsoDrawingGroup& group_;
};

}  // namespace celvo::biff
