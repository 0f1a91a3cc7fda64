#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace celvo::xlsx {

/// A colour as the file spells it, RRGGBB or AARRGGBB.
struct ColorBytes {
  /// Nothing unless `hex` spells three or four bytes.
  static std::optional<ColorBytes> parse(std::string_view hex);

  uint32_t rgb = 0;
  std::optional<uint8_t> alpha;
};

/// `color` made lighter or darker by a tint from -1 to 1 (ECMA-376 18.8.19); other tints are clamped. The arithmetic
/// goes through hue, luminance and saturation and truncates. A tinted colour always has an alpha, 0 if it had none.
ColorBytes tinted(ColorBytes color, double tint);

}  // namespace celvo::xlsx
