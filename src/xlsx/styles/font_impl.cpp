/*
 * Holds the font handle's guarded members and the conversion of any font handle to FontProperties.
 * Setters run the matching Font operation inside the guard of the book's message, so an exception
 * does not cross the public interface. Both templates are instantiated here for the two character
 * types.
 */
#include "xlsx/styles/font_impl.h"

#include "common/text_limits.h"
#include "xlsx/styles/quiet_text.h"
#include "xlsx/styles/styles.h"

namespace celvo::xlsx {
namespace {

Message& messageOf(const Font& font) { return font.styles().context().message(); }

}  // namespace

template <class Ch>
void XMLFontImplT<Ch>::setSize(int size) {
  messageOf(font_).guard([&] { font_.setSize(size); });
}

template <class Ch>
void XMLFontImplT<Ch>::setFlag(FontFlag flag, bool value) {
  messageOf(font_).guard([&] { font_.setFlag(flag, value); });
}

template <class Ch>
void XMLFontImplT<Ch>::setColor(Color color) {
  messageOf(font_).guard([&] { font_.setColor(color); });
}

template <class Ch>
void XMLFontImplT<Ch>::setScript(Script script) {
  messageOf(font_).guard([&] { font_.setScript(script); });
}

template <class Ch>
void XMLFontImplT<Ch>::setUnderline(Underline underline) {
  messageOf(font_).guard([&] { font_.setUnderline(underline); });
}

template <class Ch>
const Ch* XMLFontImplT<Ch>::name() const {
  // The result is kept in this handle's own text_, apart from the text of other fonts.
  return messageOf(font_).guard(nullptr, [&] { return quietResult<Ch>(text_, font_.name()); });
}

template <class Ch>
bool XMLFontImplT<Ch>::setName(const Ch* name) {
  return messageOf(font_).guard(false, [&] {
    const auto text = quietText(font_.styles().context(), name);
    // Checked before setName(), so a name that is too long leaves the font as it was and the guard
    // returns false.
    if (text) checkUnits(*text, maxFontName, shortStringTooLong);
    if (text) font_.setName(*text);
    return text.has_value();
  });
}

template <class Ch>
bool XMLFontImplT<Ch>::rgbMode() {
  // The mode belongs to the book, so a change through one font affects how all fonts of the same
  // stylesheet give and take colours.
  return font_.styles().colors().rgbMode();
}

template <class Ch>
void XMLFontImplT<Ch>::setRgbMode(bool rgbMode) {
  font_.styles().colors().setRgbMode(rgbMode);
}

template <class Ch>
FontProperties propertiesOf(const IFontT<Ch>& handle, Styles& styles) {
  // An XML font reports only what its element states, which keeps unset properties from
  // overwriting anything in apply().
  if (const Font* font = xmlFontOf(handle)) return font->properties();
  // Any other font states everything, and its colour is a palette index in either mode.
  const auto* exact = dynamic_cast<const IFontPrivate<Ch>*>(&handle);
  // The private interface supplies the fraction of a size; without it the whole points must do.
  // colorIsRgb is left at false, so apply() takes the colour as a palette index.
  return {.size = exact ? exact->exactSize() : handle.size(),
          .italic = handle.italic(),
          .strikeOut = handle.strikeOut(),
          .color = handle.color(),
          .bold = handle.bold(),
          .script = handle.script(),
          .underline = handle.underline(),
          .name = returnedText(styles.context(), handle.name())};
}

template class XMLFontImplT<char>;
template class XMLFontImplT<wchar_t>;
template FontProperties propertiesOf(const IFontT<char>&, Styles&);
template FontProperties propertiesOf(const IFontT<wchar_t>&, Styles&);

}  // namespace celvo::xlsx
