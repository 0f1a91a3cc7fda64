/*
 * Passes calls on a rich string handle to the RichString inside it, converting text and fonts
 * between the caller's types and the book's. The work runs inside the message guard, where addFont
 * and getText give null as the result of a failure. Fonts handed back are new handles in a table
 * that the styles hold.
 */
#include "xlsx/strings/rich_string_impl.h"

#include "xlsx/styles/font_impl.h"
#include "xlsx/styles/quiet_text.h"

namespace celvo::xlsx {

template <class Ch>
IFontT<Ch>* XMLRichStringImplT<Ch>::addFont(IFontT<Ch>* initFont) {
  return message().guard(nullptr, [&] {
    const Font font = string_.styles().addRunFont();
    // A font that has an XML font behind it is copied as elements, any other is read as
    // properties. Without initFont the new font stays as addRunFont made it.
    if (const Font* source = initFont ? xmlFontOf(*initFont) : nullptr) {
      font.copyElementsOf(*source);
    } else if (initFont) {
      font.apply(propertiesOf(*initFont, string_.styles()));
    }
    return handleOf(font);
  });
}

template <class Ch>
void XMLRichStringImplT<Ch>::addText(const Ch* text, IFontT<Ch>* font) {
  message().guard([&] {
    const auto converted = quietText(string_.styles().context(), text);
    if (converted) string_.addText(*converted, font ? propertiesOf(*font, string_.styles()) : FontProperties());
  });
}

template <class Ch>
const Ch* XMLRichStringImplT<Ch>::getText(int index, IFontT<Ch>** font) {
  // Cleared before the guard, so the caller's pointer is null when no font is found or the guarded
  // part fails.
  setOutput(font, nullptr);
  return message().guard(nullptr, [&] {
    if (const auto runFont = font ? string_.makeFont(index) : std::nullopt) *font = handleOf(*runFont);
    return quietResult<Ch>(text_, string_.text(index));
  });
}

template <class Ch>
IFontT<Ch>* XMLRichStringImplT<Ch>::handleOf(Font runFont) const {
  return &string_.styles().handles().runFonts.template add<XMLFontImplT<Ch>>(runFont);
}

template class XMLRichStringImplT<char>;
template class XMLRichStringImplT<wchar_t>;

}  // namespace celvo::xlsx
