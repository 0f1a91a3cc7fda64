/*
 * Edits the `brk` children of one list through two indexes: `breaks_` in order of arrival serves
 * positions, `byId_` serves setting and removing by line. Both are filled together, at load and
 * for a new break, and the serial leads from an entry of one to its twin in the other.
 */
#include "xlsx/sheet/page_breaks.h"

#include "ooxml/pending_element.h"
#include "xlsx/sheet/checked_numbers.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

void setCounts(Element list, int count) { list.set("count", count).set("manualBreakCount", count); }

}  // namespace

PageBreaks::PageBreaks(Element worksheet, Axis axis) : worksheet_(worksheet), axis_(axis) {
  for (const Element brk : list().children("brk")) index(brk);
}

int PageBreaks::at(int index) const {
  const auto id = breaks_[checkedIndex(index, breaks_.size())].element.find<uint32_t>("id");
  // A loaded break without an id still counts in `size()`, but is not in `byId_`.
  if (!id) throw cverror("c_CT_Break without id");
  const int line = clampedToInt(*id);
  checkLine(line);
  return line;
}

void PageBreaks::set(int line, bool pageBreak) {
  checkLine(line);
  const auto id = static_cast<uint32_t>(line);
  if (pageBreak) {
    setPageBreak(id);
  } else if (list()) {
    delPageBreak(id);
  }
}

void PageBreaks::checkLine(int line) const {
  axis_ == Axis::rows ? xmlLimits.checkRow(line) : xmlLimits.checkCol(line);
}

void PageBreaks::index(Element brk) {
  // Counts on from the last serial, not from the size: after 0, 1, 2 lose the 1, the next is 3,
  // while the size would give 2 again.
  const Break entry{brk, breaks_.empty() ? 0 : breaks_.back().serial + 1};
  // The map node is allocated before `breaks_` grows, and `merge` only relinks it, so a failed
  // allocation cannot leave the break in one index alone.
  BreaksById added;
  if (const auto id = brk.find<uint32_t>("id")) added.emplace(*id, entry);
  breaks_.push_back(entry);
  byId_.merge(added);
}

PageBreaks::BreaksById::const_iterator PageBreaks::findFirst(uint32_t id) const {
  const auto found = byId_.lower_bound(id);
  // With ids 3 and 9, a search for 5 lands on 9, hence the comparison.
  return found != byId_.end() && found->first == id ? found : byId_.end();
}

void PageBreaks::setPageBreak(uint32_t id) {
  const auto fill = [&](Element brk) {
    // A row break runs across the columns, so its `max` is the last column, from 0; a column break
    // takes the last row.
    return brk.set("id", id).set("max", (axis_ == Axis::rows ? xmlLimits.cols : xmlLimits.rows) - 1).set("man", true);
  };
  if (const auto found = findFirst(id); found != byId_.end()) {
    fill(found->second.element);
  } else {
    ooxml::PendingElement breaks = ooxml::PendingElement::ensure(worksheet_, listName());
    ooxml::PendingElement brk(breaks->add("brk"));
    index(fill(*brk));
    brk.keep();
    breaks.keep();
  }
  setCounts(list(), size());
}

void PageBreaks::delPageBreak(uint32_t id) {
  const auto found = findFirst(id);
  if (found == byId_.end()) throw cverror(messages::pageBreakNotFound);
  found->second.element.remove();
  // Needs the serial that `found` holds, so `byId_` is erased after it.
  breaks_.erase(std::ranges::lower_bound(breaks_, found->second.serial, {}, &Break::serial));
  byId_.erase(found);
  breaks_.empty() ? list().remove() : setCounts(list(), size());
}

}  // namespace celvo::xlsx
