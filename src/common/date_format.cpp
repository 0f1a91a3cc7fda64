/*
 * Scans a number-format code from left to right, stepping over its literal parts.
 */
#include "common/date_format.h"

namespace celvo {

bool findDateChars(std::string_view code) {
  constexpr std::string_view dateLetters = "dhmsyDHMSY";
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (dateLetters.find(c) != std::string_view::npos) return true;
    if (c == '\\' || c == '_' || c == '*') ++i;
    if (c == '"' || c == '[') i = code.find(c == '[' ? ']' : '"', i + 1);
    // Without this, `++i` would wrap `npos` to 0 and rescan forever.
    if (i == std::string_view::npos) break;
  }
  return false;
}

}  // namespace celvo
