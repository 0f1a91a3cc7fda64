/*
 * Reads the merged ranges into an index and works on that alone until `store` rewrites the list.
 * Changes set `changed_`, without which `store` leaves the markup untouched.
 */
#include "xlsx/sheet/merged_ranges.h"

#include "common/merge_limit.h"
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

bool MergedRanges::addApart(const CellRange& range) {
  if (isMergedAlready(ranges_, range)) return false;
  ranges_.add(range);
  changed_ = true;
  return true;
}

void MergedRanges::erase(int index) {
  ranges_.erase(checkedIndex(index, ranges_.size()));
  changed_ = true;
}

// Searches afresh after each removal, since the ranges behind the removed one move down by one
// index.
void MergedRanges::eraseIntersecting(const CellRange& area) {
  while (const auto position = ranges_.findIntersecting(area)) erase(static_cast<int>(*position));
}

MergedRanges MergedRanges::shifted(const LineShift& shift) const {
  MergedRanges result;
  result.changed_ = changed_;
  std::vector<CellRange> splitOff;
  for (const CellRange& range : ranges_.ranges()) {
    // The result is a separate object, so a refusal here leaves the present ranges as they were.
    if (shift.insert && range.intersects(shift.lostCells())) shift.refuseLoss();
    const LineShift::Parts parts = shift.split(range);
    // A range that is lost altogether has no kept part, which also compares as different.
    if (parts.kept != range) result.changed_ = true;
    if (parts.kept) result.ranges_.add(*parts.kept);
    // Second parts wait until the loop is over, so that the kept ranges retain their order and
    // come before them.
    if (parts.splitOff) splitOff.push_back(*parts.splitOff);
  }
  for (const CellRange& range : splitOff) result.ranges_.add(range);
  return result;
}

void MergedRanges::store(ooxml::Element worksheet) {
  if (!changed_) return;
  worksheet.removeChildren("mergeCells");
  // This is a copy: ranges left out of the file below stay in the index, and indexes that callers
  // hold do not move.
  std::vector<CellRange> ranges = ranges_.ranges();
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
