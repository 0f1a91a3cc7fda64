#pragma once

#include <string>
#include <string_view>

#include "common/cell_range.h"
#include "xlsx/book/defined_names.h"

namespace celvo::xlsx {

class Book;

struct NamedRange {
  std::string name;
  CellRange range;  ///< the first one, when the name has several
  int scope;
  bool hidden;
};

/// One sheet's view of the book's names that refer to its cells, print area and print titles included. Made for one
/// call. Reading a name of several ranges leaves a warning in the book's message.
class NamedRanges {
 public:
  NamedRanges(Book& book, int sheet);

  /// Throws "named range is not found".
  NamedRange get(std::string_view name, int scope) const;

  /// Makes the name, or turns the existing one to `range` on this sheet. SCOPE_UNDEFINED stands for this sheet, and a
  /// pair of bounds of -1 for whole columns or rows.
  void set(std::string_view name, const CellRange& range, int scope, bool hidden) const;

  /// Removes every name of exactly this text; false when there is none.
  bool remove(std::string_view name, int scope) const { return names_.clearDefinedName(sheetName_, name, scope); }

  int size() const { return static_cast<int>(names_.rangesOf(sheetName_).size()); }
  NamedRange at(int index) const;

  /// The hidden name that marks the range of the sheet's auto-filter; null when there is none.
  ooxml::Element filterDatabase() const { return names_.find(filterDatabaseName, sheet_); }
  void setFilterDatabase(const CellRange& range) const { set(filterDatabaseName, range, sheet_, true); }

  CellRange printArea() const;
  void setPrintArea(const CellRange& range) const;
  void clearPrintArea() const;

  /// The whole rows or columns that are repeated on every page; throws when there are none.
  CellRange printTitles(Axis axis) const;
  void setPrintTitles(Axis axis, int first, int last) const;
  void clearPrintTitles() const;

 private:
  static constexpr std::string_view filterDatabaseName = "_xlnm._FilterDatabase";

  NamedRange describe(ooxml::Element name) const;
  std::string reference(const CellRange& range) const;

  Book& book_;
  DefinedNames& names_;
  int sheet_;
  std::string_view sheetName_;
};

}  // namespace celvo::xlsx
