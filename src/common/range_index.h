#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "common/cell_range.h"

namespace celvo {

/// A list of ranges, in the order they were added, that finds the first one over a cell without walking the list.
/// Ranges may overlap.
class RangeIndex {
 public:
  bool empty() const { return list_.empty(); }
  std::size_t size() const { return list_.size(); }
  const CellRange& operator[](std::size_t position) const { return list_[position].range; }
  std::vector<CellRange> ranges() const;

  void add(const CellRange& range);
  void erase(std::size_t position);

  /// Erases the ranges at these ascending positions.
  void erase(std::span<const std::size_t> positions) noexcept;

  /// The position of the first range that holds the cell.
  std::optional<std::size_t> find(int row, int col) const { return findIntersecting({row, row, col, col}); }

  /// The position of the first range that shares a cell with `area`.
  std::optional<std::size_t> findIntersecting(const CellRange& area) const;

  /// The positions of all such ranges, ascending.
  std::vector<std::size_t> findAllIntersecting(const CellRange& area) const;

  /// Whether one range holds all of `area`.
  bool encloses(const CellRange& area) const;

  /// Whether one range is `range`.
  bool holds(const CellRange& range) const;

 private:
  /// Each range lies in the grid whose tiles are just high and wide enough to hold it, under the tile of its top-left
  /// cell; so it reaches at most into the next tile down and to the right.
  struct Key {
    int heightBits;
    int widthBits;
    int tileRow;
    int tileCol;
    std::uint64_t serial;

    auto operator<=>(const Key&) const = default;
  };

  struct Entry {
    CellRange range;
    std::uint64_t serial;
  };

  static Key keyOf(const Entry& entry);
  std::size_t positionOf(std::uint64_t serial) const;

  /// Calls `visit(serial)` for the ranges that share a cell with `area`; with `firstOfTile`, only for each tile's
  /// first.
  template <class Visit>
  void forEachIntersecting(const CellRange& area, bool firstOfTile, Visit visit) const;

  std::deque<Entry> list_;
  std::map<Key, CellRange> grids_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace celvo
