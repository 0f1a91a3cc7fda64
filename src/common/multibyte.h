#pragma once

// Conversions between the library's text and a narrow caller's, which is UTF-8 in the book's UTF-8 mode and otherwise
// in the multibyte encoding of the process's locale.

#include <optional>
#include <string>
#include <string_view>

namespace celvo {

/// A caller's narrow text as the library's; nothing when the locale cannot decode it. Throws for invalid UTF-8.
std::optional<std::string> fromNarrow(const char* text, bool utf8);

/// The library's text as a caller's; throws when a character cannot be encoded.
std::string toNarrow(std::string_view text, bool utf8);

/// Like `toNarrow`, but a character that the locale cannot encode becomes "?".
std::string toNarrowLossy(std::string_view text, bool utf8);

}  // namespace celvo
