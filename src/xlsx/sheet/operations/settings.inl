#include "common/excel_util.h"

namespace celvo::xlsx {

template <class Ch>
const Ch* XMLSheetImplT<Ch>::name() const {
  return message().report(nullptr, [&] { return textBuffer_.assign<Ch>(sheet_.book().sheets().name(sheet_.index())); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setName(const Ch* name) {
  message().report([&] { sheet_.book().sheets().rename(sheet_.index(), context_.text(name)); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::protect() const {
  return message().report(false, [&] { return sheet_.protection().protect(); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setProtect(bool protect, const Ch* password, EnhancedProtection enhancedProtection) {
  message().report(
      [&] { sheet_.protection().setProtect(protect, ExcelUtil::verifierOf(password), enhancedProtection); });
}

template <class Ch>
SheetState XMLSheetImplT<Ch>::hidden() const {
  return message().report(SHEETSTATE_VISIBLE, [&] { return sheet_.book().sheets().state(sheet_.index()); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setHidden(SheetState state) {
  return message().report(false, [&] {
    sheet_.book().sheets().setState(sheet_.index(), state);
    return true;
  });
}

template <class Ch>
Color XMLSheetImplT<Ch>::tabColor() const {
  return message().guard(TabColor::none, [&] { return sheet_.tabColor().color(); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setTabColor(Color color) {
  message().report([&] { sheet_.tabColor().setColor(color); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::getTabColor(int* red, int* green, int* blue) const {
  return message().guard(false, [&] {
    const auto color = sheet_.tabColor().rgb();
    if (!color) return false;
    colorUnpack(*color, red, green, blue);
    message().setOk();
    return true;
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::setTabColor(int red, int green, int blue) {
  message().report([&] { sheet_.tabColor().setRgb(red, green, blue); });
}

}  // namespace celvo::xlsx
