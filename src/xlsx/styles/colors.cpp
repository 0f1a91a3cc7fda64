/*
 * Translates both ways between the attributes of a colour element and a Color, whose meaning
 * depends on the RGB mode held in Colors. Reading goes through convert(), which picks one
 * attribute and hands it to the matching colorFrom function; theme colours are tinted first and
 * then take the RGB path. Writing goes through writeColor(), which leaves a single attribute
 * behind.
 */
#include "xlsx/styles/colors.h"

#include <algorithm>
#include <string>

#include "common/default_palette.h"
#include "common/message.h"
#include "xlsx/styles/theme.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

constexpr std::string_view colorAttributes[] = {"auto", "indexed", "rgb", "theme", "tint"};
constexpr uint8_t opaque = 0xFF;

// Six hex digits follow the alpha, highest first: 0x00FF8000 gives "FFFF8000". The top byte of
// `color` is dropped.
std::string opaqueHex(Color color) {
  std::string hex = "FF";
  for (int shift = 20; shift >= 0; shift -= 4) hex += "0123456789ABCDEF"[color >> shift & 0xF];
  return hex;
}

}  // namespace

void writeColor(Element element, Color color, bool isRgb) {
  const std::string_view attribute = isRgb ? "rgb" : "indexed";
  element.set(attribute, isRgb ? opaqueHex(color) : std::to_string(static_cast<uint32_t>(color)));
  // A leftover "rgb" would win over a new "indexed" in convert(), and an old "tint" would still
  // qualify the colour.
  for (const std::string_view other : colorAttributes) {
    if (other != attribute) element.unset(other);
  }
}

Colors::Colors(Element styleSheet) {
  for (const Element entry : styleSheet.child("colors").child("indexedColors").children("rgbColor")) {
    const auto bytes = ColorBytes::parse(entry.get("rgb"));
    // An unreadable entry still takes its place, because the position in the vector is the colour
    // index.
    filePalette_.push_back(bytes ? static_cast<Color>(bytes->rgb) : COLOR_NONE);
  }
}

Color Colors::colorFromXML(Element element) const {
  const std::optional<Color> color = convert(element);
  if (!color) throw cverror("rgb color is invalid");
  return *color;
}

// Empty only for a malformed "rgb", which colorFromXML() turns into an exception and read() into
// COLOR_NONE. An element with nothing but "auto" ends at COLOR_NONE.
std::optional<Color> Colors::convert(Element element) const {
  if (const auto hex = element.find("rgb")) {
    const auto bytes = ColorBytes::parse(*hex);
    return bytes ? std::optional(colorFromRGB(*bytes)) : std::nullopt;
  }
  if (const auto index = element.find<uint32_t>("indexed")) return colorFromIndex(*index);
  if (const auto theme = element.find<uint32_t>("theme"))
    return colorFromThemeAndTint(*theme, element.get("tint", 0.0));
  return COLOR_NONE;
}

Color Colors::colorFromRGB(ColorBytes bytes) const {
  if (rgbMode_) return static_cast<Color>(bytes.rgb);
  if (bytes.alpha.value_or(opaque) != opaque) return COLOR_NONE;
  // Palette mode needs an exact match, as no nearest colour is sought; the first of several equal
  // entries wins.
  const auto match = std::ranges::find(defaultPalette, bytes.rgb);
  return match == defaultPalette.end() ? COLOR_NONE
                                       : static_cast<Color>(firstPaletteIndex + (match - defaultPalette.begin()));
}

Color Colors::colorFromIndex(uint32_t index) const {
  if (!rgbMode_) return static_cast<Color>(index);
  // A short file palette covers only its own indexes, and later ones fall through to the default
  // palette. There, 2 and firstPaletteIndex + 2 both reach entry 2.
  if (index < filePalette_.size()) return filePalette_[index];
  // The indexes below the palette repeat its first eight colours.
  const uint32_t entry = index < firstPaletteIndex ? index : index - firstPaletteIndex;
  return entry < defaultPalette.size() ? static_cast<Color>(defaultPalette[entry]) : COLOR_NONE;
}

Color Colors::colorFromThemeAndTint(uint32_t theme, double tint) const {
  const auto bytes = theme_ ? theme_->rgbColor(theme) : std::nullopt;
  return bytes ? colorFromRGB(tinted(*bytes, tint)) : COLOR_NONE;
}

bool hasColor(Element element) {
  return std::ranges::any_of(colorAttributes, [&](std::string_view name) { return element.has(name); });
}

void copyColor(Element source, Element target) {
  for (const std::string_view name : colorAttributes) {
    if (const auto value = source.find(name)) {
      target.set(name, *value);
    } else {
      target.unset(name);
    }
  }
}

void colorUnpack(Color color, int* red, int* green, int* blue) {
  setOutput(red, color >> 16 & 0xFF);
  setOutput(green, color >> 8 & 0xFF);
  setOutput(blue, color & 0xFF);
}

}  // namespace celvo::xlsx
