#include "common/font_widths.h"

#include <array>
#include <cstdint>

#include "common/unicode.h"

namespace celvo {
namespace {

/// The advance of each character from U+0000 on, in font units; 0 for one without a glyph.
using Advances = std::array<std::uint16_t, 0x600>;

#include "common/font_widths.inc"

constexpr int unitsPerEm = 2048;
constexpr int largestSize = 72;

/// Common characters whose hinted width on the screen differs from the scaled outline's.
struct HintedWidth {
  const Advances* font;
  int size;
  char32_t character;
  int pixels;
};

constexpr HintedWidth hintedWidths[] = {
    {&CalibriWidths, 11, 'A', 9},    {&CalibriWidths, 11, 'i', 4}, {&CalibriBoldWidths, 11, 'W', 14},
    {&ArialWidths, 11, 'A', 9},      {&ArialWidths, 11, 'W', 15},  {&ArialBoldWidths, 11, 'A', 9},
    {&ArialBoldWidths, 11, 'W', 13},
};

int pixelsOf(const Advances& font, int size, char32_t character) {
  for (const HintedWidth& hinted : hintedWidths) {
    if (hinted.character == character && hinted.size == size && hinted.font == &font) return hinted.pixels;
  }
  constexpr int divisor = 72 * unitsPerEm;
  return (font[character] * size * 96 + divisor / 2) / divisor;
}

const Advances* advancesOf(std::string_view fontName, bool bold) {
  if (fontName == "Calibri") return bold ? &CalibriBoldWidths : &CalibriWidths;
  if (fontName == "Arial") return bold ? &ArialBoldWidths : &ArialWidths;
  return nullptr;
}

}  // namespace

std::optional<double> getTextExtentPoint(std::string_view text, std::string_view fontName, int size, bool bold) {
  const Advances* font = advancesOf(fontName, bold);
  if (!font || size < 1 || size > largestSize) return std::nullopt;
  double width = 0;
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = nextCodePoint(text, position);
    if (character >= font->size()) return std::nullopt;
    width += pixelsOf(*font, size, character);
  }
  return width;
}

}  // namespace celvo
