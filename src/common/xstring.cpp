#include "common/xstring.h"

#include <utf8.h>

#include "common/multibyte.h"
#include "common/unicode.h"

namespace celvo {

template <>
const char* XString::assign<char>(std::string_view text) {
  if (isValidUtf8(text)) {
    narrow_ = text;
  } else {
    const std::u16string units = toUtf16(text);
    narrow_.clear();
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(narrow_));
  }
  return narrow_.c_str();
}

template <>
const wchar_t* XString::assign<wchar_t>(std::string_view text) {
  assignWide(wide_, text);
  return wide_.c_str();
}

template <>
const char* XString::assignInMode<char>(std::string_view text, bool utf8) {
  narrow_ = toNarrowLossy(text, utf8);
  return narrow_.c_str();
}

template <>
const wchar_t* XString::assignInMode<wchar_t>(std::string_view text, bool /*utf8*/) {
  return assign<wchar_t>(text);
}

}  // namespace celvo
