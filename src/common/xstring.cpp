#include "common/xstring.h"

#include <utf8.h>

#include <algorithm>
#include <cstring>

#include "common/multibyte.h"
#include "common/unicode.h"

namespace celvo {

const char* XString::keepNarrow(std::string_view text) {
  if (text.size() >= narrowRoom_) {
    const std::size_t room = std::max(text.size() + 1, 2 * narrowRoom_);
    narrow_ = std::make_unique_for_overwrite<char[]>(room);
    narrowRoom_ = room;
  }
  if (!text.empty()) std::memcpy(narrow_.get(), text.data(), text.size());
  narrow_[text.size()] = '\0';
  return narrow_.get();
}

template <>
const char* XString::assign<char>(std::string_view text) {
  if (isValidUtf8(text)) return keepNarrow(text);
  const std::u16string units = toUtf16(text);
  std::string valid;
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
