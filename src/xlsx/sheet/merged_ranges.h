#pragma once

#include <optional>
#include <vector>

#include "common/range_index.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// A worksheet's merged ranges, in the order of their arrival. They may overlap. `<mergeCells>` stays as it was loaded
/// until a changed list is stored.
class MergedRanges {
 public:
  explicit MergedRanges(ooxml::Element worksheet);

  int size() const { return static_cast<int>(ranges_.size()); }

  /// Throws "index is out of range", as `erase` does.
  const CellRange& at(int index) const { return ranges_[checkedIndex(index, ranges_.size())]; }

  /// The index of the first range over a cell.
  std::optional<int> find(int row, int col) const;

  std::vector<CellRange> all() const { return ranges_.ranges(); }

  void add(const CellRange& range);
  void erase(int index);
  void eraseIntersecting(const CellRange& area);
  void assign(RangeIndex ranges);

  /// Brings `<mergeCells>` up to date, before a save.
  void store(ooxml::Element worksheet);

 private:
  RangeIndex ranges_;
  bool changed_ = false;
};

}  // namespace celvo::xlsx
