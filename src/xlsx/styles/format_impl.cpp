/*
 * Connects a cell format's font, rotation and custom number format to the public interface, using
 * the stylesheet's handle table to turn font ids into handles and back.
 */
#include "xlsx/styles/format_impl.h"

#include "xlsx/styles/handles.h"
#include "xlsx/styles/quiet_text.h"

namespace celvo::xlsx {

template <class Ch>
IFontT<Ch>* XMLFormatImplT<Ch>::font() const {
  const auto id = format_.fontId();
  // A format that gives no font id yields null without asking for a handle.
  return id ? message().guard(nullptr, [&] { return fontHandle<Ch>(styles(), *id); }) : nullptr;
}

template <class Ch>
bool XMLFormatImplT<Ch>::setFont(IFontT<Ch>* font) {
  return message().guard(false, [&] {
    // A handle that the table of this stylesheet does not know has no id, so the format keeps its
    // font and the call returns false.
    const auto id = styles().handles().fonts.indexOf(font);
    if (id) format_.setFontId(*id);
    return id.has_value();
  });
}

template <class Ch>
bool XMLFormatImplT<Ch>::setRotation(int degrees) {
  return message().guard(false, [&] { return format_.setRotation(degrees); });
}

template <class Ch>
const Ch* XMLFormatImplT<Ch>::customNumFormat() const {
  const auto code = format_.customNumFormat();
  return code ? quietResult<Ch>(styles().text(), *code) : nullptr;
}

template class XMLFormatImplT<char>;
template class XMLFormatImplT<wchar_t>;

}  // namespace celvo::xlsx
