#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "ooxml/element.h"

namespace celvo::xlsx {

/// Finds `definedName` elements by their name and by the sheet they refer to, always in the order of the workbook.
class NameIndex {
 public:
  struct Entry {
    ooxml::Element element;
    size_t serial;
  };

  /// The names that are `name` in any letter case.
  const std::vector<Entry>& called(std::string_view name) const;

  /// The names whose text begins with a plain reference to this sheet.
  const std::deque<Entry>& rangesOf(std::string_view sheetName) const;

  /// Takes in the name that now ends the list.
  void append(ooxml::Element name);
  void erase(ooxml::Element name);

  /// Changes a name's text, and with it perhaps the sheet that it refers to.
  void setText(ooxml::Element name, std::string_view text);

 private:
  std::vector<Entry>& namesakesOf(ooxml::Element name);

  /// The list in which a name with this text belongs; null when it is no range.
  std::deque<Entry>* rangeListOf(std::string_view text);
  void moveEntry(ooxml::Element name, std::deque<Entry>* from, std::deque<Entry>* to);

  std::unordered_map<std::string, std::vector<Entry>> byName_;
  std::map<std::string, std::deque<Entry>, std::less<>> bySheet_;
  size_t nextSerial_ = 0;
  std::vector<Entry> noNames_;
  std::deque<Entry> noRanges_;
};

}  // namespace celvo::xlsx
