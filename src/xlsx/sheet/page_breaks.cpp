#include "xlsx/sheet/page_breaks.h"

#include "common/cell_range.h"

namespace celvo::xlsx {

int PageBreaks::at(int index) const {
  const ooxml::Element entry = list().childAt("brk", checkedIndex(index, list().count("brk")));
  const auto id = entry.find<uint32_t>("id");
  if (!id) throw cverror("c_CT_Break without id");
  return static_cast<int>(*id);
}

void PageBreaks::set(int line, bool pageBreak) const {
  const auto id = static_cast<uint32_t>(line);
  if (pageBreak) {
    setPageBreak(id);
  } else if (list()) {
    delPageBreak(id);
  }
}

ooxml::Element PageBreaks::find(uint32_t id) const {
  for (const ooxml::Element entry : list().children("brk")) {
    if (entry.find<uint32_t>("id") == id) return entry;
  }
  return {};
}

void PageBreaks::setPageBreak(uint32_t id) const {
  ooxml::Element entry = find(id);
  if (!entry) entry = worksheet_.ensure(listName()).add("brk");
  entry.set("id", id).set("max", (axis_ == Axis::rows ? xmlLimits.cols : xmlLimits.rows) - 1).set("man", true);
  updateCounts();
}

void PageBreaks::delPageBreak(uint32_t id) const {
  const ooxml::Element entry = find(id);
  if (!entry) throw cverror(messages::pageBreakNotFound);
  entry.remove();
  updateCounts();
}

void PageBreaks::updateCounts() const {
  const int count = size();
  if (count == 0) return list().remove();
  list().set("count", count).set("manualBreakCount", count);
}

}  // namespace celvo::xlsx
