#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/error.h"

namespace celvo::xlsx {

/// The zoom of a view and the scale of a printout, in percent, as ECMA-376 bounds them (18.3.1.87, 18.3.1.63).
inline int checkedZoom(int percent) {
  constexpr int fewest = 10;
  constexpr int most = 400;
  if (percent < fewest || percent > most) throw cverror(messages::zoomOutOfRange);
  return percent;
}

/// A number of a file, which an int cannot always hold: beyond the ints it stays beyond every sheet.
inline int clampedToInt(uint32_t value) {
  return static_cast<int>(std::min<uint32_t>(value, std::numeric_limits<int>::max()));
}
inline int clampedToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A length, such as a width, a height or a margin, that the file will hold: no reader takes NaN or infinity.
inline double checkedFinite(double value) {
  if (!std::isfinite(value)) throw cverror(messages::notFinite);
  return value;
}

/// A margin, also that of a header or footer, in inches. The schema allows any double, but other readers misread one
/// below 0 or of 49 inches and more, as they do in a binary book.
inline double checkedMargin(double inches) {
  if (checkedFinite(inches) < 0 || inches >= 49) throw cverror(messages::marginOutOfRange);
  return inches;
}

}  // namespace celvo::xlsx
