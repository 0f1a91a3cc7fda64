#pragma once

#include <optional>
#include <vector>

#include "common/cell_range.h"
#include "common/line_shift.h"
#include "ooxml/element.h"
#include "xlsx/sheet/filter_column.h"

namespace celvo::messages {

inline constexpr char noFilterRef[] = "ref is not found";

}  // namespace celvo::messages

namespace celvo::xlsx {

/// The first condition of a sort state.
struct SortKey {
  /// Counted from the sort range's first column; nothing when the condition names no single column.
  std::optional<int> column;
  bool descending = false;
};

/// A view of a worksheet's `autoFilter` (ECMA-376 18.3.1.2), which need not exist. It looks the element up for each
/// call, so it stays usable whatever happens to that. Columns are counted from the first one of the filter's range.
class AutoFilter {
 public:
  struct Column {
    /// One that is not an int, or no number at all, lies outside every range.
    int colId;
    FilterColumn criterion;
  };
  using Columns = std::vector<Column>;

  explicit AutoFilter(ooxml::Element worksheet) : worksheet_(worksheet) {}

  bool exists() const { return static_cast<bool>(element()); }
  /// Adds what is missing of an empty filter.
  void create() const;
  void remove() const { element().remove(); }

  bool hasRange() const;
  /// The first row is the heading. Whole columns have the rows -1, whole rows the columns -1. Throws without a range.
  CellRange getRef() const;
  void setRef(const CellRange& range) const;

  /// Lets the range follow its cells; a filter that loses them all is removed. Its columns keep their numbers.
  void shift(const LineShift& shift) const;

  /// The columns that have an element, in ascending order. The list is kept, so while this view lives, no other one may
  /// add columns.
  const Columns& columns() const;
  FilterColumn findColumn(int colId) const;
  /// Adds the column's element and returns true, unless there is one. Throws for a column outside the range.
  bool addColumn(int colId) const;

  /// The sort state's range as far as it reads, like getRef.
  std::optional<CellRange> getSortRange() const;
  /// The same, but nothing for a range that is not exactly cells, whole columns or whole rows of the sheet.
  std::optional<CellRange> getExactSortRange() const;
  std::optional<SortKey> getSort() const;
  void setSort(int column, bool descending, bool replace) const;

  /// Drops the criteria that the schema refuses because they are still empty. Must precede a save.
  void dropEmptyCriteria() const;

 private:
  ooxml::Element element() const { return worksheet_.child("autoFilter"); }

  ooxml::Element worksheet_;
  mutable Columns columns_;
};

}  // namespace celvo::xlsx
