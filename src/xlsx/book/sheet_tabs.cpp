// What SheetList knows of the tabs: which are visible and which is active.

#include <array>

#include "xlsx/book/book.h"
#include "xlsx/sheet/sheet.h"

namespace celvo::xlsx {
namespace {

/// In the order of SheetState.
constexpr std::array<std::string_view, 3> stateWords = {"visible", "hidden", "veryHidden"};

}  // namespace

SheetState SheetList::state(int index) const {
  return at(index).element.getEnum("state", stateWords, SHEETSTATE_VISIBLE);
}

// Checks everything before it writes, so a refused change leaves the tab as it was.
void SheetList::setState(int index, SheetState state) {
  if (static_cast<size_t>(state) >= stateWords.size()) throw cverror(messages::hiddenOutOfRange);
  // The count matters only when a visible tab goes out of sight: with two visible tabs one may be
  // hidden, with one left the call throws. A change from hidden to veryHidden passes.
  if (state != SHEETSTATE_VISIBLE && this->state(index) == SHEETSTATE_VISIBLE && visibleSheetCount() < 2) {
    throw cverror(messages::lastVisibleSheet);
  }
  at(index).element.set("state", stateWords[state]);
  // The tab just hidden may be the active one, so the active index moves on to a visible tab.
  calcActiveSheet();
}

int SheetList::visibleSheetCount() const {
  const auto isVisible = [](const Entry& entry) { return entry.element.get("state", "visible") == "visible"; };
  return static_cast<int>(std::ranges::count_if(entries_, isVisible));
}

// Searches forwards and wraps round: of 4 tabs, index 2 tries 3, 0 and 1. An index out of range,
// or one with no other visible tab, comes back unchanged.
int SheetList::getNextVisibleSheet(int index) const {
  if (index < 0 || index >= count()) return index;
  for (int next = (index + 1) % count(); next != index; next = (next + 1) % count()) {
    const Entry& entry = entries_[static_cast<size_t>(next)];
    const bool isShown = entry.sheet || dynamic_cast<const XMLChartSheet*>(entry.part);
    if (isShown && state(next) == SHEETSTATE_VISIBLE) return next;
  }
  return index;
}

int SheetList::activeSheet() const {
  // A missing view or attribute reads as 0 and a negative value is raised to 0, but there is no
  // upper bound; callers compare with count().
  return std::max(book_.workbook().child("bookViews").child("workbookView").get("activeTab", 0), 0);
}

void SheetList::setActiveSheet(int index) {
  checkedIndex(index, entries_.size());
  book_.workbook().ensure("bookViews").ensure("workbookView").set("activeTab", index);
  // The new active sheet loses its flag too, so no earlier selection stays grouped with it.
  for (const Entry& entry : entries_) {
    if (entry.sheet) entry.sheet->setSelected(false);
  }
}

void SheetList::activate(int index) {
  if (state(index) != SHEETSTATE_VISIBLE) throw cverror(messages::hiddenActive);
  setActiveSheet(index);
}

void SheetList::calcActiveSheet() {
  const int active = activeSheet();
  // The range test comes first, because a stored index may lie past the last tab.
  if (active < count() && state(active) != SHEETSTATE_VISIBLE) {
    setActiveSheet(getNextVisibleSheet(active));
  }
}

void SheetList::clampViews() const {
  // With 3 tabs left, an activeTab of 4 becomes 2.
  const int64_t last = count() - 1;
  for (const ooxml::Element view : book_.workbook().child("bookViews").children("workbookView")) {
    for (const std::string_view attribute : {"firstSheet", "activeTab"}) {
      if (view.get<int64_t>(attribute, 0) > last) view.set(attribute, last);
    }
  }
}

void SheetList::bringViewsOntoSheets() const {
  for (const ooxml::Element view : book_.workbook().child("bookViews").children("workbookView")) {
    for (const std::string_view attribute : {"firstSheet", "activeTab"}) {
      // Here an index past the end goes to the first tab, not the last. The widening to int64_t
      // keeps the comparison with a signed count exact.
      if (const auto tab = view.find<uint32_t>(attribute); tab && int64_t{*tab} >= count()) view.set(attribute, 0);
    }
  }
}

}  // namespace celvo::xlsx
