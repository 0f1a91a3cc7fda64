#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/range_index.h"
#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

/// A sheet's merged ranges, [MS-XLS] 2.4.168, numbered across their records. Those of a loaded file may overlap, and
/// stay so; a merge adds none that does. A range stays in the record that it came in, and a record stays when it
/// becomes empty.
class MergedRanges {
 public:
  int size() const { return static_cast<int>(ranges_.size()); }

  /// Throws "index is out of range", as `erase` does.
  const CellRange& at(int index) const { return ranges_[checkedIndex(index, ranges_.size())]; }

  /// The first range over a cell.
  std::optional<CellRange> find(int row, int col) const;

  /// The ascending positions of the ranges that share a cell with `area`.
  std::vector<size_t> findAll(const CellRange& area) const { return ranges_.findAllIntersecting(area); }

  void add(const CellRange& range);

  /// Adds a range that shares no cell with another, and returns true; false, adding nothing, for one that is there
  /// already. Throws "range overlaps a merged range".
  bool addApart(const CellRange& range);

  void erase(int index);

  /// Erases the ranges at these ascending positions.
  void erase(std::span<const size_t> positions) noexcept;

  /// Erases every range over a cell; false when there is none.
  bool eraseAt(int row, int col);

  /// Replaces each range by what `change` makes of it, or erases it for nothing.
  void update(const std::function<std::optional<CellRange>(const CellRange&)>& change);

  void read(const Record& record);
  void write(XlsWriter& xls) const;

 private:
  RangeIndex ranges_;
  std::vector<size_t> recordSizes_;  ///< How many of the ranges each record holds.
};

}  // namespace celvo::biff
