#pragma once

#include <string_view>

#include "biff/book/defined_names.h"
#include "common/line_shift.h"

namespace celvo::biff {

struct NamedRange {
  std::string_view name;  ///< valid until the book's names change
  CellRange range;
  int scope;
  bool hidden;
};

/// One sheet's view of the book's names that are a cell or an area of it. A scope is `SCOPE_UNDEFINED` (any),
/// `SCOPE_WORKBOOK` or the position of a sheet. Made for one call: it holds the sheet by its position.
class NamedRanges {
 public:
  NamedRanges(DefinedNames& names, int sheet) : names_(names), lbls_(names.lbls()), sheet_(sheet) {}

  /// Throws "named range is not found".
  NamedRange get(std::string_view name, int scope) const;

  /// Makes the name, or turns the existing one to `range` on this sheet.
  void set(std::string_view name, const CellRange& range, int scope, bool hidden);

  /// Removes every such name. Throws "named range is not found" when there is none.
  void remove(std::string_view name, int scope);

  int size() const { return static_cast<int>(names_.rangesOf(sheet_).size()); }
  NamedRange at(int index) const;

  /// New formulas for names, by their positions; a name without one is removed.
  using Changes = std::vector<std::pair<size_t, std::optional<formula::NameParsedFormula>>>;

  /// What lets the names follow the rows or columns: a name that loses all its cells is removed. The sheet's hidden
  /// name of its filter, _FilterDatabase, is no caller's, and follows even without `updateNamedRanges`.
  Changes changesBy(const LineShift& shift, bool updateNamedRanges) const;

  /// Whether `changes` remove the sheet's filter name.
  bool removeFilter(const Changes& changes) const;
  void apply(Changes changes) noexcept;

 private:
  bool isFilterName(const Lbl& name) const;
  void checkDefinition(std::string_view name, const CellRange& range, int scope) const;

  DefinedNames& names_;
  NameList& lbls_;
  int sheet_;
};

}  // namespace celvo::biff
