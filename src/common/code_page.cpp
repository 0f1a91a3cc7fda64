#include "common/code_page.h"

#include <algorithm>
#include <array>

#include "common/unicode.h"

namespace celvo {

struct CodePage::Table {
  uint16_t number;
  uint8_t lowByte;  ///< The one byte below 0x80 that is not ASCII; 0 for none.
  char16_t lowChar;
  std::array<char16_t, 0x80> high;
};

namespace {

constexpr CodePage::Table tables[] = {
#include "common/code_pages.inc"
};

constexpr uint16_t macRoman = 10000;
constexpr uint16_t macRomanAlias = 32768;  ///< The number that Excel for the Macintosh writes.
constexpr uint16_t windowsLatin1Alias = 32769;

}  // namespace

CodePage CodePage::of(uint16_t number) {
  if (number == macRomanAlias) number = macRoman;
  if (number == windowsLatin1Alias) number = windowsLatin1;
  const auto* found = std::ranges::find(tables, number, &Table::number);
  return CodePage(found == std::end(tables) ? nullptr : found);
}

char32_t CodePage::operator[](uint8_t byte) const {
  if (!table_) return byte;
  if (byte >= 0x80) return table_->high[byte - 0x80];
  return byte == table_->lowByte ? table_->lowChar : byte;
}

void CodePage::append(std::string& out, std::string_view bytes) const {
  if (isAscii(bytes) && (!table_ || table_->lowByte == table_->lowChar)) {
    out += bytes;
    return;
  }
  for (const char c : bytes) appendCodePoint(out, (*this)[static_cast<uint8_t>(c)]);
}

}  // namespace celvo
