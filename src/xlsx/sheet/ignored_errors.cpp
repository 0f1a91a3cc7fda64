/*
 * Keeps, for each combination of flags, the first entry that has it, so that adding a range either
 * extends that entry or writes a new one. The index and the markup must change together; each
 * addition therefore takes effect in both or is rolled back.
 */
#include "xlsx/sheet/ignored_errors.h"

#include "common/range_text.h"
#include "common/undo.h"
#include "ooxml/pending_element.h"
#include "xlsx/sheet/row.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

/// From the lowest bit of `IgnoredError` up.
constexpr std::string_view kindAttributes[] = {
    "evalError", "emptyCellReference", "numberStoredAsText", "formulaRange",
    "formula",   "twoDigitTextYear",   "unlockedFormula",    "listDataValidation"};

// An entry with `evalError` and `numberStoredAsText` gives 1 | 4 = 5.
int kindsOf(Element entry) {
  int kinds = 0;
  for (size_t bit = 0; bit < std::size(kindAttributes); ++bit) kinds |= entry.get(kindAttributes[bit], false) << bit;
  return kinds;
}

}  // namespace

void IgnoredErrors::Entry::append(const CellRange& cells, std::string_view ref) {
  std::string sqref(element.get("sqref"));
  sqref.append(sqref.empty() ? "" : " ").append(ref);
  ranges.add(cells);
  // The new range is the last one, so this takes back exactly that range if setting the attribute
  // throws.
  Undo undo([&] { ranges.erase(ranges.size() - 1); });
  element.set("sqref", sqref);
  undo.dismiss();
}

IgnoredErrors::IgnoredErrors(Element worksheet) : worksheet_(worksheet) {
  for (const Element entry : worksheet.child("ignoredErrors").children("ignoredError")) index(entry);
}

void IgnoredErrors::add(const CellRange& range, int kinds) {
  const std::string ref = areaToAddr(range, false);
  const auto found = firstByKinds_.find(kinds);
  if (found == firstByKinds_.end()) return addEntry(ref, kinds);
  // The index holds its ranges in this bounded form, so the comparison needs it too.
  const CellRange cells = range.boundedBy(wholeSheet);
  if (found->second.ranges.encloses(cells)) throw cverror("ignored error already exists");
  found->second.append(cells, ref);
}

void IgnoredErrors::index(Element ignoredError) {
  Entry entry{ignoredError, {}};
  for (const std::string_view ref : splitRefs(ignoredError.get("sqref"))) {
    entry.ranges.add(parseRef(ref).boundedBy(wholeSheet));
  }
  // Does nothing when these flags have an entry already: a later one stays in the markup, but
  // `add` does not look at it.
  firstByKinds_.try_emplace(kindsOf(ignoredError), std::move(entry));
}

void IgnoredErrors::addEntry(std::string_view ref, int kinds) {
  ooxml::PendingElement list = ooxml::PendingElement::ensure(worksheet_, "ignoredErrors");
  ooxml::PendingElement entry(list->add("ignoredError"));
  entry->set("sqref", ref);
  for (size_t bit = 0; bit < std::size(kindAttributes); ++bit) {
    if (kinds >> bit & 1) entry->set(kindAttributes[bit], true);
  }
  index(*entry);
  entry.keep();
  list.keep();
}

}  // namespace celvo::xlsx
