/*
 * Parses hex colours and lightens or darkens them by a tint. A tint is applied by converting the
 * colour to hue, luminance and saturation, moving only the luminance, and converting back.
 * Channels are fractions from 0 to 1 in between, and become bytes again at the end.
 */
#include "xlsx/styles/color_bytes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ooxml/value.h"

namespace celvo::xlsx {
namespace {

constexpr double fullByte = 255.0;

/// The hue is in degrees; the others run from 0 to 1.
struct HlsColor {
  double alpha = 0;
  double hue = 0;
  double luminance = 0;
  double saturation = 0;
};

HlsColor rgbToHls(ColorBytes color) {
  const double red = (color.rgb >> 16 & 0xFF) / fullByte;
  const double green = (color.rgb >> 8 & 0xFF) / fullByte;
  const double blue = (color.rgb & 0xFF) / fullByte;
  const auto [min, max] = std::minmax({red, green, blue});
  // A grey has no hue, and its spread of 0 must not reach the divisions below.
  if (max == min) return {.luminance = max};

  const double spread = max - min;
  const double luminance = (max + min) * 0.5;
  // The strongest channel picks the third of the circle, and the other two the place in it. FF0080
  // gives about -0.5, that is -30 degrees, which is wrapped to 330.
  const double sextant = blue == max    ? (red - green) / spread + 4.0
                         : green == max ? (blue - red) / spread + 2.0
                                        : (green - blue) / spread;
  return {.alpha = color.alpha.value_or(0) / fullByte,
          .hue = sextant < 0 ? sextant * 60.0 + 360.0 : sextant * 60.0,
          .luminance = luminance,
          .saturation = spread / (luminance < 0.5 ? max + min : (2.0 - max) - min)};
}

// Luminance runs from 0 to 255 here. A negative tint scales it towards 0, so 200 at -0.25 becomes
// 150; a positive one moves it towards 255, so 100 at 0.5 becomes 50 + 127.5 = 177.5.
double calculateFinalLumValue(double tint, double luminance) {
  return tint < 0 ? luminance * (1.0 + tint) : luminance * (1.0 - tint) + (fullByte - (1.0 - tint) * fullByte);
}

/// The channel that lies at `turn` of the colour circle, between the lowest and the highest of the three.
double channelAt(double turn, double low, double high) {
  // The callers shift by a third of a turn at most, so one step brings the value back into range.
  if (turn < 0) turn += 1.0;
  if (turn > 1.0) turn -= 1.0;
  if (turn * 6.0 < 1.0) return low + turn * ((high - low) * 6.0);
  if (turn + turn < 1.0) return high;
  if (turn * 3.0 < 2.0) return low + ((2.0 / 3 - turn) * (high - low)) * 6.0;
  return low;
}

// Truncates instead of rounding: 0.5 gives 127. The fraction must lie between 0 and 1.
uint8_t toByte(double fraction) { return static_cast<uint8_t>(static_cast<int>(fraction * fullByte)); }

ColorBytes packed(double alpha, double red, double green, double blue) {
  return {static_cast<uint32_t>(toByte(red) << 16 | toByte(green) << 8 | toByte(blue)), toByte(alpha)};
}

ColorBytes hlsToRgb(const HlsColor& color) {
  const auto [alpha, hue, luminance, saturation] = color;
  if (saturation == 0) return packed(alpha, luminance, luminance, luminance);
  // Pure red has luminance 0.5 and saturation 1, so high is 1 and low is 0; channelAt then gives
  // red the high value and the other two the low one.
  const double high =
      luminance < 0.5 ? luminance * (saturation + 1.0) : (luminance + saturation) - luminance * saturation;
  const double low = (luminance + luminance) - high;
  const double turn = hue / 360.0;
  return packed(alpha, channelAt(turn + 1.0 / 3, low, high), channelAt(turn, low, high),
                channelAt(turn - 1.0 / 3, low, high));
}

}  // namespace

std::optional<ColorBytes> ColorBytes::parse(std::string_view hex) {
  hex = ooxml::bareValue(hex);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  uint32_t value = 0;
  // Parsing must use up all digits, so "12G456" is refused at the G. Eight hex digits just fit in
  // 32 bits.
  if (std::from_chars(hex.data(), hex.data() + hex.size(), value, 16).ptr != hex.data() + hex.size()) {
    return std::nullopt;
  }
  if (hex.size() == 6) return ColorBytes{value, std::nullopt};
  // The alpha comes first: "80FF0000" is red with an alpha of 0x80.
  return ColorBytes{value & 0xFFFFFF, static_cast<uint8_t>(value >> 24)};
}

ColorBytes tinted(ColorBytes color, double tint) {
  // Without a tint the colour skips the round trip, where truncation could shift a channel. NaN is
  // caught here because clamp would let it through.
  if (tint == 0 || std::isnan(tint)) return color;
  HlsColor hls = rgbToHls(color);
  // Black at a tint of 0.5 gets luminance 127.5 of 255 and comes out as 7F7F7F.
  hls.luminance = calculateFinalLumValue(std::clamp(tint, -1.0, 1.0), hls.luminance * fullByte) / fullByte;
  return hlsToRgb(hls);
}

}  // namespace celvo::xlsx
