#include "xlsx/sheet/ignored_errors.h"

#include "common/range_text.h"
#include "ooxml/pending_element.h"
#include "xlsx/sheet/row.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

/// From the lowest bit of `IgnoredError` up.
constexpr std::string_view kindAttributes[] = {
    "evalError", "emptyCellReference", "numberStoredAsText", "formulaRange",
    "formula",   "twoDigitTextYear",   "unlockedFormula",    "listDataValidation"};

int kindsOf(Element entry) {
  int kinds = 0;
  for (size_t bit = 0; bit < std::size(kindAttributes); ++bit) kinds |= entry.get(kindAttributes[bit], false) << bit;
  return kinds;
}

bool covers(std::string_view sqref, const CellRange& range) {
  for (size_t start = 0; start < sqref.size();) {
    const std::string_view ref = sqref.substr(start, sqref.find(' ', start) - start);
    if (!ref.empty() && parseRef(ref).boundedBy(wholeSheet).contains(range.boundedBy(wholeSheet))) return true;
    start += ref.size() + 1;
  }
  return false;
}

}  // namespace

void addIgnoredError(Element worksheet, const CellRange& range, int kinds) {
  const std::string ref = areaToAddr(range, false);
  for (const Element entry : worksheet.child("ignoredErrors").children("ignoredError")) {
    if (kindsOf(entry) != kinds) continue;
    const std::string sqref(entry.get("sqref"));
    if (covers(sqref, range)) throw cverror("ignored error already exists");
    entry.set("sqref", sqref.empty() ? ref : sqref + ' ' + ref);
    return;
  }
  ooxml::PendingElement list = ooxml::PendingElement::ensure(worksheet, "ignoredErrors");
  ooxml::PendingElement entry(list->add("ignoredError"));
  entry->set("sqref", ref);
  for (size_t bit = 0; bit < std::size(kindAttributes); ++bit) {
    if (kinds >> bit & 1) entry->set(kindAttributes[bit], true);
  }
  entry.keep();
  list.keep();
}

}  // namespace celvo::xlsx
