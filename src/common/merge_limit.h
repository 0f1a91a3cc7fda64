#pragma once

#include <cstdint>

#include "common/cell_range.h"
#include "common/range_index.h"

namespace celvo {

/// Merging adds a blank cell at each empty place of the range, so that its borders show. A larger range than this gets
/// none: a whole XML sheet of them would take hundreds of gigabytes.
inline constexpr std::int64_t mostPlacesFilledByMerge = 4 * std::int64_t{xmlLimits.rows};

constexpr std::int64_t placeCount(const CellRange& range) {
  return (std::int64_t{range.rowLast} - range.rowFirst + 1) * (std::int64_t{range.colLast} - range.colFirst + 1);
}

/// Whether `range` is one of the sheet's `merged` ranges already. Throws "range overlaps a merged range" when it is not
/// but shares a cell with one: readers take overlapping merged ranges for damage, and drop or repair one of them.
inline bool isMergedAlready(const RangeIndex& merged, const CellRange& range) {
  if (merged.holds(range)) return true;
  if (merged.findIntersecting(range)) throw cverror(messages::mergeOverlap);
  return false;
}

}  // namespace celvo
