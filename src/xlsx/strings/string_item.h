#pragma once

// A string item holds a plain text, `t`, or runs, `r`, each with a `t` of its own. Shared strings (`si`), inline
// strings
// (`is`) and comments (`text`) are all such items.

#include <string>
#include <string_view>

#include "ooxml/element.h"

namespace celvo::xlsx {

/// The plain text of an item or a run, followed by the texts of the item's runs; _xHHHH_ escapes are decoded.
std::string itemText(ooxml::Element item);

/// Gives an item or a run `text` as its plain text, escaped.
void setItemText(ooxml::Element item, std::string_view text);

/// Whether applications would drop white space at an end of `text` without xml:space="preserve".
bool needsPreservedSpace(std::string_view text);

}  // namespace celvo::xlsx
