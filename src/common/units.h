#pragma once

#include <cmath>
#include <limits>

namespace celvo {

/// `value` cut toward zero, and to the range of an int; 0 for NaN.
inline int truncateToInt(double value) {
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  return std::isnan(value) ? 0 : static_cast<int>(value < lowest ? lowest : value > highest ? highest : value);
}

/// Column widths in characters, pixels and the width of an XML sheet (ECMA-376 18.3.1.13). `mdw` is the default font's
/// maximum digit width in pixels. Below one character every conversion is linear through 0.
namespace ExcelUnitsConverter {

constexpr int extraSpace(int mdw) { return mdw < 13 ? 8 : 16 + 8 * ((mdw - 13) / 16); }

/// The pixels that a column adds to its characters.
constexpr int padding(int mdw) { return extraSpace(mdw) - 3; }

constexpr double exactPx(double chars, int mdw) {
  return chars > 1 ? chars * mdw + extraSpace(mdw) - 3 : (mdw + padding(mdw)) * chars;
}

inline int numCharsToPx(double chars, int mdw) { return truncateToInt(exactPx(chars, mdw) + 0.5); }

inline double pxToNumChars(int px, int mdw) {
  const double pixels = px;
  const double chars = px < mdw + padding(mdw) ? pixels / (mdw + padding(mdw)) : (pixels - padding(mdw)) / mdw;
  return std::floor(chars * 100 + 0.5) / 100;
}

inline double numCharsToXmlWidth(double chars, int mdw) { return std::floor(exactPx(chars, mdw) / mdw * 256) / 256; }

inline int xmlWidthToPx(double width, int mdw) {
  return truncateToInt(std::floor((width * 256 + std::floor(128.0 / mdw)) / 256 * mdw));
}

inline int defaultColWidthPx(int chars, int mdw) {
  return truncateToInt(extraSpace(mdw) + static_cast<double>(chars) * mdw);
}

}  // namespace ExcelUnitsConverter
}  // namespace celvo
