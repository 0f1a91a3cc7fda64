#include "common/multibyte.h"

#include <utf8.h>

#include <climits>
#include <cwchar>

#include "common/error.h"
#include "common/unicode.h"

namespace celvo {
namespace {

constexpr auto conversionFailed = static_cast<std::size_t>(-1);

std::string toStrictUtf8(std::string_view text) {
  std::string valid;
  for (std::size_t position = 0; position < text.size();) {
    utf8::append(nextCodePoint(text, position), std::back_inserter(valid));
  }
  return valid;
}

template <class OnFailure>
std::string encode(std::string_view text, bool utf8, OnFailure onFailure) {
  if (isAscii(text)) return std::string(text);
  if (utf8) return toStrictUtf8(text);
  std::string narrow;
  std::mbstate_t state{};
  for (std::size_t position = 0; position < text.size();) {
    char bytes[MB_LEN_MAX];
    const std::size_t size = std::wcrtomb(bytes, static_cast<wchar_t>(nextCodePoint(text, position)), &state);
    if (size == conversionFailed) {
      state = {};
      onFailure(narrow);
    } else {
      narrow.append(bytes, size);
    }
  }
  return narrow;
}

}  // namespace

std::optional<std::string> fromNarrow(const char* text, bool utf8) {
  const std::string_view bytes = text;
  if (isAscii(bytes)) return std::string(bytes);
  if (utf8) {
    for (auto next = bytes.begin(); next != bytes.end();) utf8::next(next, bytes.end());
    return std::string(bytes);
  }
  std::wstring wide(bytes.size(), L'\0');
  std::mbstate_t state{};
  const std::size_t length = std::mbsrtowcs(wide.data(), &text, wide.size(), &state);
  if (length == conversionFailed) return std::nullopt;
  return fromWide({wide.data(), length});
}

std::string toNarrow(std::string_view text, bool utf8) {
  return encode(text, utf8, [](std::string&) {
    throw cverror("can't convert wide to multibyte string, perhaps incorrect locale [1]");
  });
}

std::string toNarrowLossy(std::string_view text, bool utf8) {
  return encode(text, utf8, [](std::string& narrow) { narrow += '?'; });
}

}  // namespace celvo
