#pragma once

#include <cmath>

#include "common/error.h"

namespace celvo::xlsx {

/// The zoom of a view and the scale of a printout, in percent, as ECMA-376 bounds them (18.3.1.87, 18.3.1.63).
inline int checkedZoom(int percent) {
  constexpr int fewest = 10;
  constexpr int most = 400;
  if (percent < fewest || percent > most) throw cverror(messages::zoomOutOfRange);
  return percent;
}

/// A length, such as a width, a height or a margin, that the file will hold: no reader takes NaN or infinity.
inline double checkedFinite(double value) {
  if (!std::isfinite(value)) throw cverror(messages::notFinite);
  return value;
}

}  // namespace celvo::xlsx
