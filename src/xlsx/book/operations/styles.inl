// Formats, fonts, rich strings, number formats and colours. Indexes are taken as unsigned, so that a negative one is
// out of range like any other.

#include "common/text_limits.h"
#include "xlsx/strings/rich_string_impl.h"
#include "xlsx/styles/handles.h"

namespace celvo::xlsx {

template <class Ch>
IFormatT<Ch>* XMLBookImplT<Ch>::addFormat(IFormatT<Ch>* initFormat) {
  if (initFormat) message().setOk();
  return message().guard(nullptr, [&] { return xlsx::addFormat(book_.styles(), initFormat); });
}

template <class Ch>
IFontT<Ch>* XMLBookImplT<Ch>::addFont(IFontT<Ch>* initFont) {
  if (initFont) message().setOk();
  return message().guard(nullptr, [&] { return xlsx::addFont(book_.styles(), initFont); });
}

template <class Ch>
IRichStringT<Ch>* XMLBookImplT<Ch>::addRichString() {
  return message().guard(nullptr, [&] {
    Styles& styles = book_.styles();
    SharedStrings& strings = book_.sharedStrings();
    return richStringHandle<Ch>(strings, styles, strings.addRichItem(), std::nullopt);
  });
}

template <class Ch>
int XMLBookImplT<Ch>::addCustomNumFormat(const Ch* code) {
  return message().report(0, [&] {
    NumberFormats& formats = book_.styles().numberFormats();
    if (!code) throw cverror(messages::numberFormatNotFound);
    return formats.addCheckedNumFormat(context_.wc(code));
  });
}

template <class Ch>
const Ch* XMLBookImplT<Ch>::customNumFormat(int numFormat) {
  return message().report(nullptr, [&] {
    Styles& styles = book_.styles();
    const auto code = styles.numberFormats().customNumFormat(numFormat);
    if (!code) message().set(messages::numberFormatNotFound);
    return code ? styles.text().assign<Ch>(*code) : nullptr;
  });
}

template <class Ch>
IFormatT<Ch>* XMLBookImplT<Ch>::format(int index) {
  return message().report(nullptr, [&] { return formatHandle<Ch>(book_.styles(), static_cast<uint32_t>(index)); });
}

template <class Ch>
int XMLBookImplT<Ch>::formatSize() {
  return message().report(0, [&] { return static_cast<int>(book_.styles().formatSize()); });
}

template <class Ch>
IFontT<Ch>* XMLBookImplT<Ch>::font(int index) {
  return message().report(nullptr, [&] { return fontHandle<Ch>(book_.styles(), static_cast<uint32_t>(index)); });
}

template <class Ch>
int XMLBookImplT<Ch>::fontSize() {
  return message().report(0, [&] { return static_cast<int>(book_.styles().fontSize()); });
}

template <class Ch>
IConditionalFormatT<Ch>* XMLBookImplT<Ch>::addConditionalFormat() {
  return message().guard(nullptr, [&] { return xlsx::addConditionalFormat<Ch>(book_.styles()); });
}

// Like all colour operations, these two fail in a book that has no styles.

template <class Ch>
Color XMLBookImplT<Ch>::colorPack(int red, int green, int blue) {
  return message().report(COLOR_NONE, [&] {
    book_.styles();
    return xlsx::colorPack(red, green, blue);
  });
}

template <class Ch>
void XMLBookImplT<Ch>::colorUnpack(Color color, int* red, int* green, int* blue) {
  message().report([&] {
    book_.styles();
    xlsx::colorUnpack(color, red, green, blue);
  });
}

template <class Ch>
const Ch* XMLBookImplT<Ch>::defaultFont(int* size) {
  return message().report(nullptr, [&] {
    Styles& styles = book_.styles();
    const Styles::DefaultFont font = styles.defaultFont();
    setOutput(size, font.size);
    return styles.text().assign<Ch>(font.name);
  });
}

template <class Ch>
void XMLBookImplT<Ch>::setDefaultFont(const Ch* fontName, int size) {
  message().report([&] {
    Styles& styles = book_.styles();
    const std::string name = fontName ? context_.wc(fontName) : std::string(styles.defaultFont().name);
    checkUnits(name, maxFontName, shortStringTooLong);
    styles.setDefaultFont(name, size);
  });
}

template <class Ch>
bool XMLBookImplT<Ch>::rgbMode() {
  return message().report(false, [&] { return book_.styles().colors().rgbMode(); });
}

template <class Ch>
void XMLBookImplT<Ch>::setRgbMode(bool rgbMode) {
  message().report([&] { book_.styles().colors().setRgbMode(rgbMode); });
}

}  // namespace celvo::xlsx
