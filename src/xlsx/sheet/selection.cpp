/*
 * Reads and changes the active cell and the selected ranges directly in the `<selection>` element,
 * with no copy kept in between. Readers go through find, which picks the element of the active
 * pane; setActiveCell and addRange go through ensure, which creates what is missing first. Both
 * then split `sqref` into items, edit the list and hand it to store. The items are views into text
 * held elsewhere, so that text must stay unchanged until store has joined them.
 */
#include "xlsx/sheet/selection.h"

#include <algorithm>
#include <vector>

#include "common/excel_util.h"
#include "common/range_text.h"

namespace celvo::xlsx {
namespace {

using Items = std::vector<std::string_view>;

/// What a selection without `sqref` covers.
constexpr char defaultItem[] = "A1";

std::string joinItems(const Items& items) {
  std::string sqref;
  for (std::string_view item : items) sqref.append(sqref.empty() ? "" : " ").append(item);
  return sqref;
}

/// Stores the items, and the position of the one that holds the active cell unless that is their end.
void store(ooxml::Element selection, const Items& items, Items::const_iterator active) {
  // The joined text is complete before the attribute is replaced, which matters because the items
  // may point into the old value.
  selection.set("sqref", joinItems(items));
  if (items.size() < 2) {
    selection.unset("activeCellId");
  } else if (active != items.end()) {
    selection.set("activeCellId", active - items.begin());
  }
}

}  // namespace

ooxml::Element Selection::find() const {
  const ooxml::Element view = view_.element();
  const std::string_view pane = view.child("pane").get("activePane");
  // Without an active pane the first selection is taken. One that names no pane counts as
  // "topLeft", the default of the format.
  for (const ooxml::Element selection : view.children("selection")) {
    if (pane.empty() || selection.get("pane", "topLeft") == pane) return selection;
  }
  return {};
}

ooxml::Element Selection::ensure(const char* failure) const {
  view_.ensure().ensure("selection");
  // A newly made selection names no pane and so counts as "topLeft". If the active pane is
  // "bottomRight", find still returns nothing and the call throws.
  const ooxml::Element selection = find();
  if (!selection) throw cverror(failure);
  return selection;
}

std::optional<CellPosition> Selection::activeCell() const {
  const auto cell = find().find("activeCell");
  return cell ? std::optional(parseCell(*cell)) : std::nullopt;
}

void Selection::setActiveCell(int row, int col) const {
  const std::string cell = cellToAddr(row, col);
  const ooxml::Element selection = ensure("setActiveCell error");
  Items items = splitRefs(selection.get("sqref"));
  // The old active cell goes only if it stands as an item of its own. With "B2 D4:E9" and B2
  // active, a move to F1 removes B2, finds no range around F1 and appends it: "D4:E9 F1", with
  // `activeCellId` 1. This must read `activeCell` before it is overwritten below.
  if (const auto old = std::ranges::find(items, selection.get("activeCell")); old != items.end()) items.erase(old);
  auto active = std::ranges::find_if(
      items, [&](std::string_view item) { return item.find(':') != item.npos && parseRef(item).contains(row, col); });
  if (active == items.end()) active = items.insert(active, cell);
  selection.set("activeCell", cell);
  store(selection, items, active);
}

std::string Selection::ranges() const { return joinItems(splitRefs(find().get("sqref", defaultItem))); }

void Selection::addRange(std::string_view text) const {
  const CellRange added = parseRef(text);
  const Items given = splitRefs(text);
  const auto isArea = [](std::string_view item) { return ExcelUtil::parseArea(item).has_value(); };
  // The text is checked before ensure, so a bad range throws without adding elements to the
  // document.
  if (given.empty() || !std::ranges::all_of(given, isArea)) throw cverror(messages::generalFailure);

  const ooxml::Element selection = ensure("error");
  for (std::string_view item : splitRefs(selection.get("sqref", defaultItem))) {
    if (parseRef(item).contains(added)) return;
  }
  // Read again without the default: the implied A1 can make an addition needless, but is not
  // written out. Adding C3 where `sqref` is missing gives "C3", not "A1 C3".
  Items items = splitRefs(selection.get("sqref"));
  std::erase_if(items, [&](std::string_view item) { return added.contains(parseRef(item)); });
  items.emplace_back(text);
  const std::optional<CellPosition> cell = activeCell();
  store(selection, items, std::ranges::find_if(items, [&](std::string_view item) {
          return cell && parseRef(item).contains(cell->row, cell->col);
        }));
}

void Selection::clear() const {
  const ooxml::Element selection = find();
  const auto cell = selection.find("activeCell");
  // With no active cell stated, `sqref` goes too, and ranges falls back to A1.
  cell ? selection.set("sqref", *cell) : selection.unset("sqref");
  selection.unset("activeCellId");
}

}  // namespace celvo::xlsx
