/*
 * Converts a text into the object's narrow or wide buffer and returns a pointer to it; narrow text
 * that is valid UTF-8 already is copied without a conversion.
 */
#include "common/xstring.h"

#include <utf8.h>

#include <algorithm>
#include <cstring>

#include "common/multibyte.h"
#include "common/unicode.h"

namespace celvo {

// At least doubles, so texts that grow bit by bit seldom allocate: with room for 20, a need of 21
// gives 40. The old text is not carried over.
void XString::makeNarrowRoom(std::size_t room) {
  room = std::max(room, 2 * narrowRoom_);
  narrow_ = std::make_unique_for_overwrite<char[]>(room);
  narrowRoom_ = room;
}

template <>
const char* XString::assign<char>(std::string_view text) {
  if (isValidUtf8(text)) return keepNarrow(text);
  const std::u16string units = toUtf16(text);
  std::string valid;
  // This checked conversion is what throws for a lone surrogate.
  utf8::utf16to8(units.begin(), units.end(), std::back_inserter(valid));
  return keepNarrow(valid);
}

template <>
const wchar_t* XString::assign<wchar_t>(std::string_view text) {
  assignWide(wide_, text);
  return wide_.c_str();
}

template <>
const char* XString::assignInMode<char>(std::string_view text, bool utf8) {
  return keepNarrow(toNarrowLossy(text, utf8));
}

template <>
const wchar_t* XString::assignInMode<wchar_t>(std::string_view text, bool /*utf8*/) {
  return assign<wchar_t>(text);
}

}  // namespace celvo
