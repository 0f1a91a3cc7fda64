#pragma once

#include <optional>
#include <string_view>

namespace celvo {

/// The width of `text` in pixels at 96 to the inch. Known for Calibri and Arial of 1 to 72 points, and for characters
/// up to U+05FF.
std::optional<double> getTextExtentPoint(std::string_view text, std::string_view fontName, int size, bool bold);

}  // namespace celvo
