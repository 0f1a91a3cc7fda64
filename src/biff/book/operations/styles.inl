// Formats, fonts, rich strings and colours.

#include "biff/book/book_impl.h"
#include "biff/book/style_copy.h"

namespace celvo::biff {

template <class Ch>
IFormatT<Ch>* BookImplT<Ch>::addFormat(IFormatT<Ch>* initFormat) {
  return message().report(nullptr, [&] { return biff::addFormat(handles_, initFormat); });
}

template <class Ch>
IFontT<Ch>* BookImplT<Ch>::addFont(IFontT<Ch>* initFont) {
  return message().report(nullptr, [&] { return biff::addFont(handles_, initFont); });
}

template <class Ch>
IRichStringT<Ch>* BookImplT<Ch>::addRichString() {
  return message().report(nullptr, [&] {
    checkedIndex(defaultCellFormat, book_->styles().formatCount());
    return handles_.richString(book_->sst().addRichString(), defaultCellFormat);
  });
}

template <class Ch>
int BookImplT<Ch>::addCustomNumFormat(const Ch* code) {
  return message().guard(0, [&] {
    if (!code) throw cverror(messages::numberFormatNotFound);
    NumberFormats& numFormats = book_->styles().numFormats();
    const std::string text = context_.wc(code, messages::stringTooLong);
    if (const std::optional<int> known = numFormats.find(text)) return *known;
    message().setOk();
    return numFormats.add(text);
  });
}

template <class Ch>
const Ch* BookImplT<Ch>::customNumFormat(int numFormat) {
  return message().report(nullptr, [&] {
    const std::optional<std::string_view> code = book_->styles().numFormats().code(numFormat);
    if (!code) throw cverror(messages::numberFormatNotFound);
    return nameBuffer_.assign<Ch>(*code);
  });
}

template <class Ch>
IFormatT<Ch>* BookImplT<Ch>::format(int index) {
  return message().report(nullptr, [&] { return handles_.format(static_cast<size_t>(index)); });
}

template <class Ch>
int BookImplT<Ch>::formatSize() {
  message().setOk();
  return static_cast<int>(book_->styles().formatCount());
}

template <class Ch>
IFontT<Ch>* BookImplT<Ch>::font(int index) {
  return message().report(nullptr, [&] { return handles_.font(static_cast<size_t>(index)); });
}

template <class Ch>
int BookImplT<Ch>::fontSize() {
  message().setOk();
  return static_cast<int>(book_->styles().fontCount());
}

template <class Ch>
IConditionalFormatT<Ch>* BookImplT<Ch>::addConditionalFormat() {
  return nullptr;
}

template <class Ch>
const Ch* BookImplT<Ch>::defaultFont(int* size) {
  return message().report(nullptr, [&] {
    setOutput(size, book_->styles().defaultFont().size());
    return handles_.font(0)->name();
  });
}

template <class Ch>
void BookImplT<Ch>::setDefaultFont(const Ch* fontName, int size) {
  message().report([&] {
    Font& font = book_->styles().defaultFont();
    if (fontName) font.name.setString(context_.wc(fontName, ShortXLUnicodeString::tooLong));
    font.setSize(size);
    book_->updateFontMetrics();
  });
}

template <class Ch>
Color BookImplT<Ch>::colorPack(int red, int green, int blue) {
  return message().report(COLOR_AUTOMATIC, [&] { return Color{book_->styles().addColor(red, green, blue)}; });
}

template <class Ch>
void BookImplT<Ch>::colorUnpack(Color color, int* red, int* green, int* blue) {
  message().report([&] {
    const LongRGB rgb = book_->styles().palette().getRGB(color);
    setOutput(red, rgb.red);
    setOutput(green, rgb.green);
    setOutput(blue, rgb.blue);
  });
}

template <class Ch>
bool BookImplT<Ch>::rgbMode() {
  message().setOk();
  return book_->settings().rgbMode;
}

template <class Ch>
void BookImplT<Ch>::setRgbMode(bool rgbMode) {
  message().setOk();
  book_->settings().rgbMode = rgbMode;
}

}  // namespace celvo::biff
