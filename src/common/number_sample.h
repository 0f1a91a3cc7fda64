#pragma once

#include <string>
#include <string_view>

namespace celvo {

/// A text about as wide as `value` under a number format, whose `code` counts only when it is not built in. Empty when
/// there is nothing to measure.
std::string numberSample(double value, int numFormat, std::string_view code);

}  // namespace celvo
