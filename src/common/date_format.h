#pragma once

#include <string_view>

namespace celvo {

/// Whether `id` is a number format that needs no code (ECMA-376 18.8.30).
constexpr bool isBuiltInNumFormat(int id) { return (id >= 0 && id <= 22) || (id >= 37 && id <= 49); }

/// Whether the built-in number format `id` shows a date or a time.
constexpr bool isBuiltInDateFormat(int id) { return (id >= 14 && id <= 22) || (id >= 45 && id <= 47); }

/// Whether a number-format code holds a date or time letter outside quotes, brackets and escapes.
bool findDateChars(std::string_view code);

}  // namespace celvo
