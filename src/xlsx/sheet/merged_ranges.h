#pragma once

#include <optional>

#include "common/line_shift.h"
#include "common/range_index.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// A worksheet's merged ranges, in the order of their arrival. Those of a loaded file may overlap, and stay so; a merge
/// adds none that does. `<mergeCells>` stays as it was loaded until a changed list is stored.
class MergedRanges {
 public:
  explicit MergedRanges(ooxml::Element worksheet);

  int size() const { return static_cast<int>(ranges_.size()); }

  /// Throws "index is out of range", as `erase` does.
  const CellRange& at(int index) const { return ranges_[checkedIndex(index, ranges_.size())]; }

  /// The index of the first range over a cell.
  std::optional<int> find(int row, int col) const;

  /// Adds a range that shares no cell with another, and returns true; false, adding nothing, for one that is there
  /// already. Throws "range overlaps a merged range".
  bool addApart(const CellRange& range);

  void erase(int index);
  void eraseIntersecting(const CellRange& area);

  /// The ranges after an insertion or removal. An insertion cuts a range in two, and the second part goes last; it
  /// throws when it would push a range off the sheet.
  MergedRanges shifted(const LineShift& shift) const;

  /// Brings `<mergeCells>` up to date, before a save.
  void store(ooxml::Element worksheet);

 private:
  MergedRanges() = default;

  RangeIndex ranges_;
  bool changed_ = false;
};

}  // namespace celvo::xlsx
