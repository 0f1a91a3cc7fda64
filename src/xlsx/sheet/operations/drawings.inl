#include "xlsx/sheet/comments.h"
#include "xlsx/sheet/form_control_impl.h"
#include "xlsx/sheet/sheet_pictures.h"

namespace celvo::xlsx {

template <class Ch>
const Ch* XMLSheetImplT<Ch>::readComment(int row, int col) const {
  return message().report(nullptr, [&] {
    const Comments* comments = sheet_.comments();
    if (!comments) throw cverror("error in readComment");
    return textBuffer_.assign<Ch>(comments->readComment(row, col));
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::writeComment(int, int, const Ch*, const Ch*, int, int) {
  message().set("not supported");
}

template <class Ch>
void XMLSheetImplT<Ch>::removeComment(int, int) {
  message().set("not supported");
}

template <class Ch>
int XMLSheetImplT<Ch>::pictureSize() const {
  const SheetPictures pictures(sheet_);
  return message().report(-1, [&] { return pictures.hasDrawing() ? pictures.drawing().pictureSize() : 0; });
}

template <class Ch>
int XMLSheetImplT<Ch>::getPicture(int index, int* rowTop, int* colLeft, int* rowBottom, int* colRight, int* width,
                                  int* height, int* offsetX, int* offsetY, const Ch** linkPath) const {
  constexpr int onlyLinked = -2;
  setOutput(linkPath, nullptr);
  const SheetPictures pictures(sheet_);
  if (!pictures.hasDrawing()) return -1;
  return message().report(-1, [&] {
    const auto [box, lastRow, lastCol] = pictures.placement(index);
    CellRange{box.row, lastRow, box.col, lastCol}.output(rowTop, rowBottom, colLeft, colRight);
    setOutput(width, box.width);
    setOutput(height, box.height);
    setOutput(offsetX, box.offsetX);
    setOutput(offsetY, box.offsetY);

    const SheetPictures::Source source = pictures.source(index);
    if (!source.pictureId && linkPath) *linkPath = textBuffer_.assign<Ch>(source.linkPath);
    return source.pictureId.value_or(onlyLinked);
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::removePictureByIndex(int index) {
  return message().report(false, [&] {
    SheetPictures(sheet_).drawing().removePictureByIndex(index);
    return true;
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPicture(int row, int col, int pictureIndex, double scale, int offsetX, int offsetY,
                                   Position position) {
  message().guard([&] {
    message().set(SheetPictures(sheet_).setPicture(pictureIndex, {row, col}, scale, offsetX, offsetY, position));
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPicture2(int row, int col, int pictureIndex, int width, int height, int offsetX, int offsetY,
                                    Position position) {
  const PictureBox box{row, col, width, height, offsetX, offsetY};
  message().guard([&] { message().set(SheetPictures(sheet_).setPicture2(pictureIndex, box, position)); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::removePicture(int row, int col) {
  return message().report(false, [&] { return SheetPictures(sheet_).drawing().removePicture(row, col); });
}

template <class Ch>
int XMLSheetImplT<Ch>::formControlSize() const {
  return message().report(0, [&] { return sheet_.formControls().size(); });
}

template <class Ch>
IFormControlT<Ch>* XMLSheetImplT<Ch>::formControl(int index) {
  return message().report(nullptr, [&]() -> IFormControlT<Ch>* {
    FormControls& controls = sheet_.formControls();
    XMLControlPr* properties = controls.properties(index, book().package(), sheet_);
    if (!properties) return nullptr;
    return &controls.handles().at<XMLFormControlT<Ch>>(static_cast<uint32_t>(index), context_, controls.at(index),
                                                       *properties);
  });
}

}  // namespace celvo::xlsx
