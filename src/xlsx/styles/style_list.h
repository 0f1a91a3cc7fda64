#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ooxml/element.h"

namespace celvo::xlsx {

/// One of the stylesheet's lists, whose entries are referred to by position. Entries are only appended.
class StyleList {
 public:
  /// The names must be literals, such as "fonts" and "font". The list need not exist yet.
  StyleList(ooxml::Element styleSheet, std::string_view listName, std::string_view entryName);

  ooxml::Element element() const { return styleSheet_.child(listName_); }
  uint32_t size() const { return static_cast<uint32_t>(entries_.size()); }
  const std::vector<ooxml::Element>& entries() const { return entries_; }
  /// Null beyond the end.
  ooxml::Element at(uint32_t index) const { return index < size() ? entries_[index] : ooxml::Element(); }

  /// Appends a copy of an entry of this list, or an empty entry. A list that states its `count` keeps it true.
  ooxml::Element append(ooxml::Element original = {});
  /// The same, and the list states its `count` from now on.
  ooxml::Element appendCounted(ooxml::Element original = {});
  /// Takes back the entries from `size` on, which nothing may refer to.
  void truncate(uint32_t size);

 private:
  ooxml::Element styleSheet_;
  std::string_view listName_;
  std::string_view entryName_;
  std::vector<ooxml::Element> entries_;
};

}  // namespace celvo::xlsx
