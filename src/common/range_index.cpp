#include "common/range_index.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <tuple>

namespace celvo {
namespace {

constexpr std::uint64_t lastSerial = UINT64_MAX;

int bitsToSpan(int first, int last) {
  const auto extent = static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{last} - first, 0));
  return static_cast<int>(std::bit_width(extent));
}

int tileOf(std::int64_t line, int bits) { return static_cast<int>(std::max<std::int64_t>(line, INT_MIN) >> bits); }

/// The first tile from which a range can reach `line`.
int firstTileReaching(int line, int bits) { return tileOf(line - ((std::int64_t{1} << bits) - 1), bits); }

}  // namespace

std::vector<CellRange> RangeIndex::ranges() const {
  std::vector<CellRange> all;
  all.reserve(list_.size());
  for (const Entry& entry : list_) all.push_back(entry.range);
  return all;
}

void RangeIndex::add(const CellRange& range) {
  const Entry entry{range, nextSerial_++};
  std::map<Key, CellRange> added{{keyOf(entry), range}};
  list_.push_back(entry);
  grids_.merge(added);
}

void RangeIndex::erase(std::size_t position) {
  grids_.erase(keyOf(list_[position]));
  list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(position));
}

void RangeIndex::erase(std::span<const std::size_t> positions) noexcept {
  if (positions.empty()) return;
  auto kept = list_.begin() + static_cast<std::ptrdiff_t>(positions.front());
  auto doomed = positions.begin();
  for (std::size_t position = positions.front(); doomed != positions.end(); ++position) {
    if (position == *doomed) {
      grids_.erase(keyOf(list_[*doomed++]));
    } else {
      *kept++ = list_[position];
    }
  }
  list_.erase(kept, kept + static_cast<std::ptrdiff_t>(positions.size()));
}

template <class Visit>
void RangeIndex::forEachIntersecting(const CellRange& area, bool firstOfTile, Visit visit) const {
  for (auto entry = grids_.begin(); entry != grids_.end();) {
    const auto [heightBits, widthBits, tileRow, tileCol, serial] = entry->first;
    const int firstRow = firstTileReaching(area.rowFirst, heightBits);
    const int firstCol = firstTileReaching(area.colFirst, widthBits);
    if (tileRow > tileOf(area.rowLast, heightBits)) {
      entry = grids_.upper_bound({heightBits, widthBits, INT_MAX, INT_MAX, lastSerial});
    } else if (tileRow < firstRow || tileCol < firstCol) {
      entry = grids_.lower_bound({heightBits, widthBits, std::max(tileRow, firstRow), firstCol, 0});
    } else if (tileCol > tileOf(area.colLast, widthBits)) {
      entry = grids_.upper_bound({heightBits, widthBits, tileRow, INT_MAX, lastSerial});
    } else if (entry->second.intersects(area)) {
      visit(serial);
      entry = grids_.upper_bound({heightBits, widthBits, tileRow, tileCol, firstOfTile ? lastSerial : serial});
    } else {
      ++entry;
    }
  }
}

std::optional<std::size_t> RangeIndex::findIntersecting(const CellRange& area) const {
  std::uint64_t found = lastSerial;
  forEachIntersecting(area, /*firstOfTile=*/true, [&](std::uint64_t serial) { found = std::min(found, serial); });
  return found == lastSerial ? std::nullopt : std::optional(positionOf(found));
}

std::vector<std::size_t> RangeIndex::findAllIntersecting(const CellRange& area) const {
  std::vector<std::size_t> found;
  forEachIntersecting(area, /*firstOfTile=*/false, [&](std::uint64_t serial) { found.push_back(positionOf(serial)); });
  std::ranges::sort(found);
  return found;
}

std::size_t RangeIndex::positionOf(std::uint64_t serial) const {
  const auto isEarlier = [&](const Entry& entry) { return entry.serial < serial; };
  return std::partition_point(list_.begin(), list_.end(), isEarlier) - list_.begin();
}

RangeIndex::Key RangeIndex::keyOf(const Entry& entry) {
  const CellRange& range = entry.range;
  const int heightBits = bitsToSpan(range.rowFirst, range.rowLast);
  const int widthBits = bitsToSpan(range.colFirst, range.colLast);
  return {heightBits, widthBits, tileOf(range.rowFirst, heightBits), tileOf(range.colFirst, widthBits), entry.serial};
}

bool RangeIndex::encloses(const CellRange& area) const {
  const CellRange corner{area.rowFirst, area.rowFirst, area.colFirst, area.colFirst};
  return std::ranges::any_of(findAllIntersecting(corner), [&](size_t at) { return (*this)[at].contains(area); });
}

bool RangeIndex::holds(const CellRange& range) const {
  // An equal range has the same key but for its serial.
  const Key first = keyOf({range, 0});
  for (auto entry = grids_.lower_bound(first); entry != grids_.end(); ++entry) {
    const Key& key = entry->first;
    if (std::tie(key.heightBits, key.widthBits, key.tileRow, key.tileCol) !=
        std::tie(first.heightBits, first.widthBits, first.tileRow, first.tileCol)) {
      return false;
    }
    if (entry->second == range) return true;
  }
  return false;
}

}  // namespace celvo
