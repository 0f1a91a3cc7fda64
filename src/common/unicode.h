#pragma once

// Text inside the library is UTF-8. A lone surrogate, which files and wide callers can deliver, is kept as its
// three-byte sequence, so that it is saved as it came.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace celvo {

constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
constexpr char toAsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

inline bool isAscii(std::string_view text) {
  // Eight bytes at a time, and the rest in at most three steps: most texts of cells are short.
  constexpr std::uint64_t highBits = 0x8080808080808080;
  std::uint64_t allBits = 0;
  const char* next = text.data();
  const char* const end = next + text.size();
  const auto take = [&]<class Word>(Word) {
    Word word;
    std::memcpy(&word, next, sizeof(word));
    allBits |= word;
    next += sizeof(word);
  };
  while (end - next >= 8) take(std::uint64_t{});
  if (end - next >= 4) take(std::uint32_t{});
  if (end - next >= 2) take(std::uint16_t{});
  if (next != end) take(std::uint8_t{});
  return (allBits & highBits) == 0;
}

/// `isValidUtf8` for a text that is not ASCII.
bool isValidNonAsciiUtf8(std::string_view text);

/// Whether `text` is strictly valid UTF-8, without surrogates.
inline bool isValidUtf8(std::string_view text) { return isAscii(text) || isValidNonAsciiUtf8(text); }

/// Decodes the character at `position`, which must lie inside `text`, and steps over it. A byte that begins no
/// character gives U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& position);

/// Appends a code point or a 16-bit unit; a trail surrogate joins a lead surrogate that ends `text`. Throws
/// "Invalid code point" above U+10FFFF.
void appendCodePoint(std::string& text, char32_t codePoint);

std::size_t codePointCount(std::string_view text);
std::size_t utf16Length(std::string_view text);

/// The longest beginning of `text` of at most `count` characters.
std::string_view cutToCodePoints(std::string_view text, std::size_t count);

/// The longest beginning of `text` of at most `count` 16-bit units; a pair is never split.
std::string_view cutToUtf16Units(std::string_view text, std::size_t count);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

/// Replaces the content of `wide`, whose memory is reused.
void assignWide(std::wstring& wide, std::string_view text);
std::string fromWide(std::wstring_view wide);

/// What a character can be in a name that a formula may write without quotes: a letter of any script (general
/// categories L*), a mark that joins the character before it (Mn, Mc), a decimal digit of any script (Nd), or other.
enum class NameCharacter : std::uint8_t { other, letter, mark, digit };
NameCharacter nameCharacterOf(char32_t codePoint);

/// The simple lower-case mapping of Unicode, whatever the locale.
char32_t toLower(char32_t codePoint);

/// `text` in lower case: a key under which texts that differ only in case meet.
std::string toLower(std::string_view text);

/// Compares without regard to case: -1, 0 or 1.
int sicmp2(std::string_view a, std::string_view b);

/// Whether two texts are equal without regard to case.
inline bool sicmp(std::string_view a, std::string_view b) { return sicmp2(a, b) == 0; }

/// The ordering of maps whose keys ignore case.
struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return sicmp2(a, b) < 0; }
};

}  // namespace celvo
