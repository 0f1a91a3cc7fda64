#include "xlsx/sheet/form_control_impl.h"

namespace celvo::xlsx {

template <class Ch>
const Ch* XMLSheetImplT<Ch>::readComment(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::writeComment(int /*row*/, int /*col*/, const Ch* /*text*/, const Ch* /*author*/, int /*width*/,
                                     int /*height*/) {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::removeComment(int /*row*/, int /*col*/) {
  message().set("not implemented");
}

template <class Ch>
int XMLSheetImplT<Ch>::pictureSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::getPicture(int /*index*/, int* /*rowTop*/, int* /*colLeft*/, int* /*rowBottom*/,
                                  int* /*colRight*/, int* /*width*/, int* /*height*/, int* /*offsetX*/,
                                  int* /*offsetY*/, const Ch** /*linkPath*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::removePictureByIndex(int /*index*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setPicture(int /*row*/, int /*col*/, int /*pictureIndex*/, double /*scale*/, int /*offsetX*/,
                                   int /*offsetY*/, Position /*position*/) {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::setPicture2(int /*row*/, int /*col*/, int /*pictureIndex*/, int /*width*/, int /*height*/,
                                    int /*offsetX*/, int /*offsetY*/, Position /*position*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::removePicture(int /*row*/, int /*col*/) {
  message().set("not implemented");
  return {};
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
