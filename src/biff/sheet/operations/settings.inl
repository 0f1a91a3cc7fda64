#include "common/excel_util.h"

namespace celvo::biff {

template <class Ch>
const Ch* SheetImplT<Ch>::name() const {
  const SheetDirectory& sheets = sheet_.book().sheets();
  return message().guard(nullptr, [&] { return textBuffer_.assign<Ch>(sheets.sheetName(sheets.indexOf(sheet_))); });
}

template <class Ch>
void SheetImplT<Ch>::setName(const Ch* name) {
  SheetDirectory& sheets = sheet_.book().sheets();
  message().report([&] {
    if (!name) throw cverror("incorrect sheet name");
    sheet_.book().renameSheet(sheets.indexOf(sheet_), context_.text(name));
  });
}

template <class Ch>
bool SheetImplT<Ch>::protect() const {
  return sheet_.protection().protect();
}

template <class Ch>
void SheetImplT<Ch>::setProtect(bool protect, const Ch* password, EnhancedProtection enhancedProtection) {
  message().report([&] { worksheet().setProtect(protect, ExcelUtil::verifierOf(password), enhancedProtection); });
}

template <class Ch>
SheetState SheetImplT<Ch>::hidden() const {
  const SheetDirectory& sheets = sheet_.book().sheets();
  return message().report(SHEETSTATE_VISIBLE, [&] { return sheets.state(sheets.indexOf(sheet_)); });
}

template <class Ch>
bool SheetImplT<Ch>::setHidden(SheetState state) {
  SheetDirectory& sheets = sheet_.book().sheets();
  return message().report(false, [&] {
    sheets.setState(sheets.indexOf(sheet_), state);
    return true;
  });
}

template <class Ch>
Color SheetImplT<Ch>::tabColor() const {
  message().setOk();
  return static_cast<Color>(sheet_.sheetExt().color());
}

template <class Ch>
void SheetImplT<Ch>::setTabColor(Color color) {
  message().report([&] { worksheet().sheetExt().setColor(static_cast<int>(color)); });
}

template <class Ch>
bool SheetImplT<Ch>::getTabColor(int* red, int* green, int* blue) const {
  message().setOk();
  const auto color = sheet_.sheetExt().rgbColor();
  if (!color) return false;
  setOutput(red, color->red);
  setOutput(green, color->green);
  setOutput(blue, color->blue);
  return true;
}

template <class Ch>
void SheetImplT<Ch>::setTabColor(int red, int green, int blue) {
  message().report([&] {
    worksheet().sheetExt().setColor(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue));
  });
}

}  // namespace celvo::biff
