#include "xlsx/sheet/merged_ranges.h"

#include "common/range_text.h"

namespace celvo::xlsx {

MergedRanges::MergedRanges(ooxml::Element worksheet) {
  for (const ooxml::Element cell : worksheet.child("mergeCells").children("mergeCell")) {
    ranges_.add(parseRef(cell.get("ref")));
  }
}

std::optional<int> MergedRanges::find(int row, int col) const {
  const auto position = ranges_.find(row, col);
  return position ? std::optional(static_cast<int>(*position)) : std::nullopt;
}

void MergedRanges::add(const CellRange& range) {
  ranges_.add(range);
  changed_ = true;
}

void MergedRanges::erase(int index) {
  ranges_.erase(checkedIndex(index, ranges_.size()));
  changed_ = true;
}

void MergedRanges::eraseIntersecting(const CellRange& area) {
  while (const auto position = ranges_.findIntersecting(area)) erase(static_cast<int>(*position));
}

void MergedRanges::assign(RangeIndex ranges) {
  ranges_ = std::move(ranges);
  changed_ = true;
}

void MergedRanges::store(ooxml::Element worksheet) {
  if (!changed_) return;
  worksheet.removeChildren("mergeCells");
  std::vector<CellRange> ranges = all();
  // What a damaged file placed outside the sheet has no address.
  std::erase_if(ranges, [](const CellRange& range) {
    return !xmlLimits.holds(range.rowFirst, range.colFirst) || !xmlLimits.holds(range.rowLast, range.colLast);
  });
  if (!ranges.empty()) {
    const ooxml::Element list = worksheet.add("mergeCells").set("count", ranges.size());
    for (const CellRange& range : ranges) list.add("mergeCell").set("ref", makeRef(range));
  }
  changed_ = false;
}

}  // namespace celvo::xlsx
