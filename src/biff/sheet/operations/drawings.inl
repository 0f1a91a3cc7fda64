// Comments and pictures. The form controls of a binary sheet are kept, but not offered to the caller.

#include "biff/book/book.h"
#include "biff/sheet/comments.h"
#include "biff/sheet/pictures.h"
#include "biff/sheet/sheet.h"
#include "biff/sheet/sheet_impl.h"

namespace celvo::biff {

template <class Ch>
const Ch* SheetImplT<Ch>::readComment(int row, int col) const {
  return message().guard(nullptr, [&]() -> const Ch* {
    binaryLimits.check(row, col);
    const NoteSh* note = sheet_.drawing().findNote({row, col});
    if (!note) {
      message().setOk();
      return nullptr;
    }
    const std::string* text = note->biff5Text ? &*note->biff5Text : sheet_.drawing().objects().commentText(note->idObj);
    return text ? stringKeeper_.template assignInMode<Ch>(*text, context_.utf8()) : nullptr;
  });
}

template <class Ch>
void SheetImplT<Ch>::writeComment(int row, int col, const Ch* text, const Ch* author, int width, int height) {
  message().report([&] {
    binaryLimits.check(row, col);
    biff::writeComment(sheet_, {row, col, width, height}, context_.wc(text), author ? context_.wc(author) : "celvo");
  });
}

template <class Ch>
void SheetImplT<Ch>::removeComment(int row, int col) {
  message().report([&] {
    binaryLimits.check(row, col);
    sheet_.drawing().removeComments(sheet_.book().msoDrawingGroup(), {row, row, col, col});
  });
}

template <class Ch>
int SheetImplT<Ch>::pictureSize() const {
  message().setOk();
  return Pictures(sheet_).size();
}

template <class Ch>
int SheetImplT<Ch>::getPicture(int index, int* rowTop, int* colLeft, int* rowBottom, int* colRight, int* width,
                               int* height, int* offsetX, int* offsetY, const Ch** linkPath) const {
  return message().report(-1, [&] {
    setOutput(linkPath, nullptr);
    const auto [box, bottomRight, pictureIndex] = Pictures(sheet_).at(index);
    CellRange{box.row, bottomRight.row, box.col, bottomRight.col}.output(rowTop, rowBottom, colLeft, colRight);
    setOutput(width, box.width);
    setOutput(height, box.height);
    setOutput(offsetX, box.offsetX);
    setOutput(offsetY, box.offsetY);
    if (!pictureIndex) throw cverror(Pictures::notFound);
    return *pictureIndex;
  });
}

template <class Ch>
bool SheetImplT<Ch>::removePictureByIndex(int index) {
  return message().report(false, [&] {
    Pictures(sheet_).remove(index);
    return true;
  });
}

template <class Ch>
void SheetImplT<Ch>::setPicture(int row, int col, int pictureIndex, double scale, int offsetX, int offsetY,
                                Position position) {
  message().guard([&] {
    message().set(Pictures(sheet_).addScaled(pictureIndex, {row, col, 0, 0, offsetX, offsetY}, scale, position));
  });
}

template <class Ch>
void SheetImplT<Ch>::setPicture2(int row, int col, int pictureIndex, int width, int height, int offsetX, int offsetY,
                                 Position position) {
  message().guard([&] {
    message().set(Pictures(sheet_).add(pictureIndex, {row, col, width, height, offsetX, offsetY}, position));
  });
}

template <class Ch>
bool SheetImplT<Ch>::removePicture(int row, int col) {
  return removePictureByIndex(sheet_.drawing().objects().findPicture({row, col}));
}

template <class Ch>
int SheetImplT<Ch>::formControlSize() const {
  return 0;
}

template <class Ch>
IFormControlT<Ch>* SheetImplT<Ch>::formControl(int /*index*/) {
  return nullptr;
}

}  // namespace celvo::biff
