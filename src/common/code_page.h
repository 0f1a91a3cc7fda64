#pragma once

// The 8-bit texts of BIFF5 books are stored in the code page that the book's CODEPAGE record names ([MS-XLS] 2.4.52).

#include <cstdint>
#include <string>
#include <string_view>

namespace celvo {

/// A code page of one byte a character. A byte that the code page leaves undefined reads as U+FFFD.
class CodePage {
 public:
  /// The code page of a BIFF5 book that has no CODEPAGE record.
  static constexpr uint16_t windowsLatin1 = 1252;

  /// The code page of a CODEPAGE record's number. One without a table here (the double-byte code pages, UTF-16 and
  /// numbers that no application writes) takes each byte for the character of its value, as Latin-1 does.
  static CodePage of(uint16_t number);

  char32_t operator[](uint8_t byte) const;

  /// Appends the UTF-8 form of `bytes`.
  void append(std::string& out, std::string_view bytes) const;

  struct Table;  ///< Defined beside the tables.

 private:
  explicit CodePage(const Table* table) : table_(table) {}

  const Table* table_;  ///< Null for Latin-1.
};

}  // namespace celvo
