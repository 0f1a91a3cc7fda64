/*
 * Converts between the pixel boxes that callers use and the anchors of the drawing part, which
 * hold a row, a column and offsets in EMU. Placing runs from `setPicture` through `setPicture2`,
 * which finds the end cell and then adds an anchor to the existing drawing or to a new one.
 * Reading goes the other way, from anchor to box or to picture source. Checks and size
 * calculations come before any change to the package, and the steps that change it are paired with
 * an `Undo`, so a failure leaves no half-made relation behind.
 */
#include "xlsx/sheet/sheet_pictures.h"

#include <algorithm>

#include "common/excel_util.h"
#include "common/undo.h"
#include "common/units.h"
#include "xlsx/package/part_path.h"
#include "xlsx/sheet/sheet.h"

namespace celvo::xlsx {
namespace {

constexpr char incorrectPictureSize[] = "incorrect picture size";
constexpr int64_t emuPerPixel = ExcelUtil::pxToEMU(1, ImageSize::screenDpi);

int clamped(int64_t value) { return truncateToInt(static_cast<double>(value)); }
// The division drops any part of a pixel.
int toPixels(int64_t emu) { return clamped(emu / emuPerPixel); }
// The pixels are cut to the range of int before the multiplication, which is done in 64 bits and
// so cannot overflow.
int64_t toEmu(int64_t pixels) { return clamped(pixels) * emuPerPixel; }

struct LineOffset {
  int line;
  int64_t pixels;
};

/// The row or column in which something ends that reaches `extent` pixels from the start of `line`.
template <class SizeOf>
LineOffset endOf(int line, int64_t extent, int lineCount, SizeOf sizeOf) {
  // Without any extent the end is the start itself, even if that line is hidden and has size 0.
  if (extent <= 0) return {line, extent};
  // An extent that exactly fills a line ends at offset 0 of the next one, and lines of size 0 are
  // passed over. With columns of 64 pixels, 150 pixels from column 2 leave 86 in column 3 and 22
  // in column 4, so the result is column 4, offset 22.
  for (int size; (size = sizeOf(line)) <= extent; extent -= size) {
    if (++line >= lineCount) throw cverror(messages::incorrectPicturePosition);
  }
  return {line, extent};
}

}  // namespace

Drawing& SheetPictures::drawing() const {
  Drawing* found = findDrawing();
  if (!found) throw cverror("can't find drawing object");
  return *found;
}

SheetPictures::Placement SheetPictures::placement(int index) const {
  const PictureAnchor anchor = drawing().getPicture(index);
  const Marker& from = anchor.from;
  PictureBox box{from.row,
                 from.col,
                 toPixels(anchor.width),
                 toPixels(anchor.height),
                 toPixels(from.colOffset),
                 toPixels(from.rowOffset)};
  // An anchor without an end marker carries its own size, and its start cell is reported as its
  // end too.
  if (!anchor.to) return {box, from.row, from.col};

  const Marker& to = *anchor.to;
  const int64_t columns = columnsPx(from.col, to.col);
  const int64_t rows = sheet_.rowLayout().heightPx(from.row, to.row);
  // The whole columns between the markers, less the start offset, plus the end offset: from column
  // 2 at 10 to column 4 at 22, with 64 pixels each, gives 128 - 10 + 22 = 140.
  box.width = clamped(columns - box.offsetX + toPixels(to.colOffset));
  box.height = clamped(rows - box.offsetY + toPixels(to.rowOffset));
  return {box, to.row, to.col};
}

SheetPictures::Source SheetPictures::source(int index) const {
  const Book& book = sheet_.book();
  const Drawing& part = drawing();
  const PictureAnchor anchor = part.getPicture(index);
  const Relationships* relationships = book.package().getRelationships(part);
  if (!relationships) throw cverror("can't find drawing relationships");
  // A picture that is both embedded and linked counts as embedded; the link is reported only when
  // there is no embedded id.
  if (anchor.embedId.empty() && !anchor.linkId.empty()) return {std::nullopt, relationships->target(anchor.linkId)};

  const XFile* image = book.package().related(part, anchor.embedId);
  const std::optional<int> pictureId = image ? book.pictures().picIndex(*image) : std::nullopt;
  if (!pictureId) throw cverror("picture not found");
  return {pictureId, {}};
}

const char* SheetPictures::setPicture(int pictureId, CellPosition cell, double scale, int offsetX, int offsetY,
                                      Position position) {
  const ImageSize& size = checkedPicture(pictureId, cell).size;
  const std::optional<PictureBox> box = scaledPictureBox(*this, size, cell.row, cell.col, scale, offsetX, offsetY);
  if (!box) throw cverror(incorrectPictureSize);
  return setPicture2(pictureId, *box, position);
}

const char* SheetPictures::setPicture2(int pictureId, PictureBox box, Position position) {
  const PicInfo& picture = checkedPicture(pictureId, {box.row, box.col});
  Drawing* existing = findDrawing();
  // A reference whose part cannot be found must stop here, or the sheet would get a second drawing
  // element beside the broken one.
  if (hasDrawing() && !existing) throw cverror("can't get access to existing drawing object");

  // If either side is -1, both come from the picture: a width of 200 with a height of -1 ignores
  // the 200.
  const bool ownSize = box.width == -1 || box.height == -1;
  // The offsets used are held within the first cell, while `box` keeps the requested ones for the
  // message at the end. An offset of 100 in a column of 64 pixels becomes 64.
  const int offsetX = std::min(box.offsetX, colWidthPx(box.col));
  const int offsetY = std::min(box.offsetY, rowHeightPx(box.row));
  const int64_t right = offsetX + (ownSize ? int64_t{picture.size.width} : box.width);
  const int64_t bottom = offsetY + (ownSize ? int64_t{picture.size.height} : box.height);
  if (right == 0 || bottom == 0) throw cverror(incorrectPictureSize);

  // Both ends are measured from the edge of the first cell, offset included. They are found before
  // the drawing is touched, so a picture that runs off the sheet throws with nothing changed.
  const LineOffset endCol = endOf(box.col, right, xmlLimits.cols, [&](int col) { return colWidthPx(col); });
  const LineOffset endRow = endOf(box.row, bottom, xmlLimits.rows, [&](int row) { return rowHeightPx(row); });
  // A marker takes the row before the column, for the offsets as well, hence Y before X.
  const Marker from{box.row, box.col, toEmu(offsetY), toEmu(offsetX)};
  const Marker to{endRow.line, endCol.line, toEmu(endRow.pixels), toEmu(endCol.pixels)};
  if (existing) {
    addAnchor(*existing, picture, from, to, position);
  } else {
    addToNewDrawing(picture, from, to, position);
  }
  return offsetMessage(*this, box);
}

void SheetPictures::placeAddedPictures() {
  if (Drawing* found = findDrawing()) {
    found->placeAddedPictures([&](const Marker& from, const Marker& to) { return transformOf(from, to); });
  }
}

int64_t SheetPictures::columnsPx(int first, int end) const {
  int64_t width = 0;
  // Only columns on the sheet are measured, and an `end` that does not lie after `first` gives 0.
  for (int col = std::max(first, 0); col < std::min(end, xmlLimits.cols); ++col) width += colWidthPx(col);
  return width;
}

Transform SheetPictures::transformOf(const Marker& from, const Marker& to) const {
  const RowLayout rows = sheet_.rowLayout();
  // Whole columns are counted in pixels and converted, while the marker's offset is in EMU already
  // and is added as it is. The size is the difference of two such positions from the sheet's
  // origin.
  const int64_t left = columnsPx(0, from.col) * emuPerPixel + from.colOffset;
  const int64_t top = rows.heightPx(0, from.row) * emuPerPixel + from.rowOffset;
  const int64_t right = columnsPx(0, to.col) * emuPerPixel + to.colOffset;
  const int64_t bottom = rows.heightPx(0, to.row) * emuPerPixel + to.rowOffset;
  return {left, top, right - left, bottom - top};
}

int SheetPictures::colWidthPx(int col) const { return sheet_.columns().colWidthPx(col); }

int SheetPictures::rowHeightPx(int row) const { return sheet_.rowLayout().rowHeightPx(row); }

std::optional<CellRange> SheetPictures::mergedRangeAt(int row, int col) const {
  const std::optional<int> index = sheet_.mergedRanges().find(row, col);
  return index ? std::optional(sheet_.mergedRanges().at(*index)) : std::nullopt;
}

ooxml::Element SheetPictures::reference() const { return sheet_.root().child("drawing"); }

Drawing* SheetPictures::findDrawing() const {
  return sheet_.book().package().related<Drawing>(sheet_, reference().get("r:id"));
}

const PicInfo& SheetPictures::checkedPicture(int pictureId, CellPosition cell) const {
  const Pictures& pictures = sheet_.book().pictures();
  if (pictureId < 0 || pictureId >= pictures.count()) throw cverror("pictureId is out of range");
  if (!xmlLimits.holds(cell.row, cell.col)) throw cverror(messages::incorrectPicturePosition);
  return pictures.at(pictureId);
}

void SheetPictures::addToNewDrawing(const PicInfo& picture, const Marker& from, const Marker& to, Position position) {
  Package& package = sheet_.book().package();
  NewParts newParts(package);
  Drawing& added = newParts.add(std::make_unique<Drawing>(sheet_.book().flavour()),
                                package.freePath(Drawing::pathPrefix, "xml"), content_type::drawing);
  // The anchor goes into the new part before the sheet refers to it, so a failure here leaves the
  // sheet's markup untouched. The commit comes last, once the reference stands.
  addAnchor(added, picture, from, to, position);

  const std::string id = package.relate(sheet_, "drawing", added);
  Undo undo([&] {
    reference().remove();
    package.getRelationships(sheet_)->delRelation(id);
  });
  sheet_.root().add("drawing").set("r:id", id);
  undo.dismiss();
  newParts.commit();
}

void SheetPictures::addAnchor(Drawing& drawing, const PicInfo& picture, const Marker& from, const Marker& to,
                              Position position) {
  Relationships& relationships = sheet_.book().package().ensureRelationships(drawing);
  std::string embedId;
  std::string linkId;
  // The ids are captured by reference, so the undo sees whichever relations had been added when
  // the failure came.
  Undo undo([&] {
    relationships.delRelation(embedId);
    relationships.delRelation(linkId);
  });
  if (picture.image) embedId = relationships.addRelation("image", picture.image->path());
  if (!picture.linkPath.empty()) linkId = relationships.addRelation("image", fileReference(picture.linkPath), true);
  drawing.addAnchor(from, to, transformOf(from, to), embedId, linkId, position);
  undo.dismiss();
}

}  // namespace celvo::xlsx
