#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace celvo {

/// Holds a text that is on its way to the caller, in the caller's character type. The pointer that it returns stays
/// valid until it is given the next text.
class XString {
 public:
  /// Narrow text comes back as UTF-8 in every mode; a lone surrogate in it throws "Invalid UTF-16".
  template <class Ch>
  const Ch* assign(std::string_view text);

  /// Narrow text follows the book's mode, with "?" for each character that the locale lacks.
  template <class Ch>
  const Ch* assignInMode(std::string_view text, bool utf8);

 private:
  /// A copy of `text` with a terminating zero, in memory that is reused from text to text.
  const char* keepNarrow(std::string_view text);

  std::unique_ptr<char[]> narrow_;
  std::size_t narrowRoom_ = 0;
  std::wstring wide_;
};

template <>
const char* XString::assign<char>(std::string_view text);
template <>
const wchar_t* XString::assign<wchar_t>(std::string_view text);
template <>
const char* XString::assignInMode<char>(std::string_view text, bool utf8);
template <>
const wchar_t* XString::assignInMode<wchar_t>(std::string_view text, bool utf8);

}  // namespace celvo
