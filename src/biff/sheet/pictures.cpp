/*
 * Lists, removes and adds the pictures of a sheet by joining the sheet's drawing objects, its grid
 * and the book's blip store. `add` does the placing; `addScaled` first turns a scale into a box
 * with a size and then hands that box to `add`. The checks come before the drawing objects change.
 */
#include "biff/sheet/pictures.h"

#include "biff/book/book.h"
#include "biff/sheet/sheet.h"

namespace celvo::biff {

Pictures::Pictures(Sheet& sheet)
    : sheet_(sheet), grid_(sheet), objects_(sheet.drawing().objects()), group_(sheet.book().msoDrawingGroup()) {}

Pictures::Placement Pictures::at(int index) const {
  const auto& picture = objects_.pictures()[checked(index)];
  return {grid_.boxOf(picture.coord), {picture.coord.rwB, picture.coord.colR}, group_.blipStore().indexOf(picture.pib)};
}

void Pictures::remove(int index) { objects_.removePicture(group_, checked(index)); }

const char* Pictures::add(int pictureIndex, PictureBox box, Position position) {
  constexpr int ownSize = -1;
  binaryLimits.check(box.row, box.col);
  sheet_.checkWorksheet();
  // A -1 beside a size that is not negative replaces both: a box of -1 by 200 takes the image's
  // width and height, and the 200 is lost.
  if (std::min(box.width, box.height) == ownSize) {
    const ImageSize image = imageSize(pictureIndex);
    box.width = static_cast<int>(image.width);
    box.height = static_cast<int>(image.height);
  }
  // Other readers drop a picture without width or height.
  if (box.width == 0 || box.height == 0) throw cverror(messages::incorrectPicturePosition);
  // Has to precede the two cuts below: afterwards the offsets fit the cell and there is nothing
  // left to warn about.
  const char* outcome = offsetMessage(grid_, box);
  box.offsetX = std::min(box.offsetX, grid_.colWidthPx(box.col));
  box.offsetY = std::min(box.offsetY, grid_.rowHeightPx(box.row));
  const drawing::OfficeArtCoord coord = grid_.calcCoord(box);
  objects_.addPicture(group_, group_.blipStore().pibOf(pictureIndex), coord, position);
  return outcome;
}

const char* Pictures::addScaled(int pictureIndex, const PictureBox& box, double scale, Position position) {
  binaryLimits.check(box.row, box.col);
  const ImageSize image = imageSize(pictureIndex);
  if (box.offsetX < 0 || box.offsetY < 0) throw cverror(messages::incorrectPicturePosition);
  const auto scaled = scaledPictureBox(grid_, image, box.row, box.col, scale, box.offsetX, box.offsetY);
  // Ending in the last row counts as a failure unless the picture was asked for there: a start in
  // row 10 that ends up in row 65535 throws.
  const bool reachesLastRow = scaled && scaled->row > box.row && scaled->row == binaryLimits.rows - 1;
  if (!scaled || reachesLastRow) throw cverror(messages::incorrectPicturePosition);
  return add(pictureIndex, *scaled, position);
}

size_t Pictures::checked(int index) const {
  // Runs before the cast, which would turn -1 into a huge position.
  if (index < 0 || index >= size()) throw cverror(notFound);
  return static_cast<size_t>(index);
}

ImageSize Pictures::imageSize(int pictureIndex) const { return group_.blipStore().imageSize(pictureIndex); }

}  // namespace celvo::biff
