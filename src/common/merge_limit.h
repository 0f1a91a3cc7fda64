#pragma once

#include <cstdint>

#include "common/cell_range.h"

namespace celvo {

/// Merging adds a blank cell at each empty place of the range, so that its borders show. A larger range than this gets
/// none: a whole XML sheet of them would take hundreds of gigabytes.
inline constexpr std::int64_t mostPlacesFilledByMerge = 4 * std::int64_t{xmlLimits.rows};

constexpr std::int64_t placeCount(const CellRange& range) {
  return (std::int64_t{range.rowLast} - range.rowFirst + 1) * (std::int64_t{range.colLast} - range.colFirst + 1);
}

}  // namespace celvo
