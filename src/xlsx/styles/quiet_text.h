#pragma once

// Formats, fonts and rich strings leave the book's message alone when a text does not convert.

#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/book_context.h"
#include "common/unicode.h"
#include "common/xstring.h"

namespace celvo::xlsx {

/// What `convert` returns, or an empty value when it fails for any other reason than a lack of memory.
template <class Result, class Convert>
Result convertedOrNothing(Convert convert) {
  try {
    return convert();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return Result();
  }
}

/// A caller's text as the library's; nothing when it is null or does not convert.
template <class Ch>
std::optional<std::string> quietText(BookContext& context, const Ch* given) {
  if (!given) return std::nullopt;
  return convertedOrNothing<std::optional<std::string>>([&] { return context.wc(given); });
}

/// The same for a text that a format or a font returned, which is UTF-8 whatever the mode of the book that asks.
template <class Ch>
std::optional<std::string> returnedText(BookContext& context, const Ch* returned) {
  if constexpr (std::is_same_v<Ch, char>) {
    if (returned && isValidUtf8(returned)) return returned;
  }
  return quietText(context, returned);
}

/// A text for the caller, held in `buffer`; null when it does not convert.
template <class Ch>
const Ch* quietResult(XString& buffer, std::string_view text) {
  return convertedOrNothing<const Ch*>([&] { return buffer.assign<Ch>(text); });
}

}  // namespace celvo::xlsx
