/*
 * Keeps each name in two places: under its lowercased name, and under the sheet its text begins
 * with, if there is one. Serials rise as names are appended, and each sheet's list stays sorted by
 * them, which lets an entry be found or put back by binary search. The element's current text
 * tells which list holds it, so text and lists must change together.
 */
#include "xlsx/book/name_index.h"

#include "common/unicode.h"
#include "xlsx/book/reference_list.h"

namespace celvo::xlsx {

using ooxml::Element;

const std::vector<NameIndex::Entry>& NameIndex::called(std::string_view name) const {
  const auto found = byName_.find(toLower(name));
  return found == byName_.end() ? noNames_ : found->second;
}

const std::deque<NameIndex::Entry>& NameIndex::rangesOf(std::string_view sheetName) const {
  const auto found = bySheet_.find(sheetName);
  return found == bySheet_.end() ? noRanges_ : found->second;
}

void NameIndex::append(Element name) {
  const Entry& entry = namesakesOf(name).emplace_back(Entry{name, nextSerial_++});
  if (std::deque<Entry>* list = rangeListOf(name.xstringText())) list->push_back(entry);
}

void NameIndex::erase(Element name) {
  moveEntry(name, rangeListOf(name.xstringText()), nullptr);
  std::erase_if(namesakesOf(name), [&](const Entry& entry) { return entry.element == name; });
}

void NameIndex::setText(Element name, std::string_view text) {
  // Must come before the new text is set, because the old list is worked out from the old text.
  // Both pointers stay valid, as a map does not move its values when it grows.
  moveEntry(name, rangeListOf(name.xstringText()), rangeListOf(text));
  name.setXstringText(text);
}

void NameIndex::moveEntry(Element name, std::deque<Entry>* from, std::deque<Entry>* to) {
  if (from == to) return;
  // The name must have been appended before; the result is not checked.
  const Entry entry = *std::ranges::find(namesakesOf(name), name, &Entry::element);
  if (from) from->erase(std::ranges::lower_bound(*from, entry.serial, {}, &Entry::serial));
  if (to) to->insert(std::ranges::lower_bound(*to, entry.serial, {}, &Entry::serial), entry);
}

std::vector<NameIndex::Entry>& NameIndex::namesakesOf(Element name) {
  return byName_[toLower(name.getXstring("name"))];
}

std::deque<NameIndex::Entry>* NameIndex::rangeListOf(std::string_view text) {
  const ReferenceItem first = splitReferences(text).front();
  // Creates an empty list for a sheet not seen so far.
  return first.area && !first.sheet.empty() ? &bySheet_[first.sheetName()] : nullptr;
}

}  // namespace celvo::xlsx
