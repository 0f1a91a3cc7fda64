#pragma once

// The 8-bit texts of BIFF5 books are stored in the code page that the book's CODEPAGE record names ([MS-XLS] 2.4.52).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace celvo {

/// A code page of one byte a character, or of one or two (Japanese, Chinese and Korean). A byte that the code page
/// leaves undefined reads as U+FFFD, as does each byte that begins no character of two bytes, or a lead byte whose
/// trail is missing; the byte after a bad lead is read afresh.
///
/// The code pages of two bytes are read through the C library's converters, opened once for each `CodePage`, which
/// is therefore moved and not copied, and is not read from two threads at once.
class CodePage {
 public:
  /// The code page of a BIFF5 book that has no CODEPAGE record.
  static constexpr uint16_t windowsLatin1 = 1252;

  /// The code page of a CODEPAGE record's number. One without a table or a converter here (UTF-16, numbers that no
  /// application writes, and a code page of two bytes whose converter the system lacks) takes each byte for the
  /// character of its value, as Latin-1 does.
  static CodePage of(uint16_t number);

  CodePage(CodePage&&) noexcept;
  CodePage& operator=(CodePage&&) noexcept;
  ~CodePage();

  /// Whether a character may take two bytes, so that a count of bytes is not one of characters.
  bool doubleByte() const { return converter_ != nullptr; }

  /// Appends the UTF-8 form of `bytes`, which hold whole characters: a lead byte at their end has lost its trail.
  void append(std::string& out, std::string_view bytes) const;

  struct Table;  ///< Defined beside the tables.

 private:
  class Converter;

  explicit CodePage(const Table* table, std::unique_ptr<Converter> converter = nullptr);

  char32_t operator[](uint8_t byte) const;

  const Table* table_;                    ///< Null for Latin-1 and the code pages of two bytes.
  std::unique_ptr<Converter> converter_;  ///< Null but for a code page of two bytes.
};

}  // namespace celvo
