#pragma once

#include <optional>
#include <string_view>

namespace celvo {

/// A hyperlink's target as the binary family stores it, [MS-OSHARED] 2.3.7.1: a moniker (a URL or a file), a
/// location in a book, or both.
struct LinkTarget {
  std::string_view moniker;
  std::optional<std::string_view> location;
};

/// A URL with "://" is a moniker whole; otherwise the text before a "#" is the moniker and the text after it the
/// location; a text with a "!" and no "#" is a location, and any other a moniker.
LinkTarget splitLinkTarget(std::string_view url);

/// Throws "string is too long" for a target that one HLink record cannot hold, in either family.
void checkLinkTarget(std::string_view url);

}  // namespace celvo
