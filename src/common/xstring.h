#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace celvo {

/// Holds a text that is on its way to the caller, in the caller's character type. The pointer that it returns stays
/// valid until it is given the next text.
class XString {
 public:
  /// Narrow text comes back as UTF-8 in every mode; a lone surrogate in it throws "Invalid UTF-16".
  template <class Ch>
  const Ch* assign(std::string_view text);

  /// `assign` for a text that is known to be valid UTF-8, which narrow text takes as it is.
  template <class Ch>
  const Ch* assignValid(std::string_view text);

  /// `assignValid<char>` for a short text that needs no memory and no call; null for any other.
  const char* assignValidInPlace(std::string_view text) noexcept {
    if (text.size() > shortText || text.size() >= narrowRoom_) return nullptr;
    copyShort(narrow_.get(), text);
    narrow_[text.size()] = '\0';
    return narrow_.get();
  }

  /// Narrow text follows the book's mode, with "?" for each character that the locale lacks.
  template <class Ch>
  const Ch* assignInMode(std::string_view text, bool utf8);

 private:
  /// A copy of `text` with a terminating zero, in memory that is reused from text to text.
  const char* keepNarrow(std::string_view text) {
    if (text.size() >= narrowRoom_) [[unlikely]] {
      makeNarrowRoom(text.size() + 1);
    }
    copy(narrow_.get(), text);
    narrow_[text.size()] = '\0';
    return narrow_.get();
  }
  void makeNarrowRoom(std::size_t room);

  /// Most texts of cells are short: up to 16 bytes take two moves that overlap, without a call.
  static constexpr std::size_t shortText = 16;
  static void copy(char* to, std::string_view text) {
    if (text.size() <= shortText) return copyShort(to, text);
    std::memcpy(to, text.data(), text.size());
  }
  static void copyShort(char* to, std::string_view text) {
    const std::size_t size = text.size();
    const auto moveTwo = [&]<std::size_t width>(std::integral_constant<std::size_t, width>) {
      char head[width];
      char tail[width];
      std::memcpy(head, text.data(), width);
      std::memcpy(tail, text.data() + size - width, width);
      std::memcpy(to, head, width);
      std::memcpy(to + size - width, tail, width);
    };
    if (size >= 8) {
      moveTwo(std::integral_constant<std::size_t, 8>());
    } else if (size >= 4) {
      moveTwo(std::integral_constant<std::size_t, 4>());
    } else if (size != 0) {
      to[0] = text[0];
      to[size / 2] = text[size / 2];
      to[size - 1] = text[size - 1];
    }
  }

  std::unique_ptr<char[]> narrow_;
  std::size_t narrowRoom_ = 0;
  std::wstring wide_;
};

template <>
const char* XString::assign<char>(std::string_view text);
template <>
const wchar_t* XString::assign<wchar_t>(std::string_view text);
template <>
inline const char* XString::assignValid<char>(std::string_view text) {
  return keepNarrow(text);
}
template <>
inline const wchar_t* XString::assignValid<wchar_t>(std::string_view text) {
  return assign<wchar_t>(text);
}
template <>
const char* XString::assignInMode<char>(std::string_view text, bool utf8);
template <>
const wchar_t* XString::assignInMode<wchar_t>(std::string_view text, bool utf8);

}  // namespace celvo
