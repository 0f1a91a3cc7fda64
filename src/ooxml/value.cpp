/*
 * Spells doubles as text and trims text before it is read as a number or boolean. ValueText writes
 * into its own array, and bareValue returns a part of its argument, so neither allocates and each
 * view depends on its owner.
 */
#include "ooxml/value.h"

#include <cmath>
#include <cstdint>

namespace celvo::ooxml {

ValueText::ValueText(double value) {
  // Below this limit a double holds every integer exactly, and the cast to int64_t cannot
  // overflow.
  constexpr double largestPlainInteger = 1e15;
  if (!std::isfinite(value)) {
    size_ = std::string_view(std::isnan(value) ? "NaN" : value > 0 ? "INF" : "-INF").copy(text_, sizeof text_);
    return;
  }
  // The shortest form of a round number has an exponent (1e+05), which people and some readers stumble over.
  const bool isPlainInteger =
      std::abs(value) < largestPlainInteger && value == std::trunc(value) && (value != 0 || !std::signbit(value));
  // 100000.0 becomes 100000. Negative zero takes the other branch, since the cast would lose its
  // sign.
  const char* end = isPlainInteger ? std::to_chars(text_, std::end(text_), static_cast<int64_t>(value)).ptr
                                   : std::to_chars(text_, std::end(text_), value).ptr;
  size_ = static_cast<size_t>(end - text_);
}

std::string_view bareValue(std::string_view text) {
  constexpr std::string_view space = " \t\r\n";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(space) + 1 - first);
  // std::from_chars accepts no plus sign. "+5" becomes "5", but "+-5" is left as it is, or it
  // would be read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

}  // namespace celvo::ooxml
