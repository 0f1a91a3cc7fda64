#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ooxml/element.h"

namespace celvo::xlsx {

/// The one owner of the workbook's `definedNames`. A name that is local to a sheet carries that sheet's position in
/// `localSheetId`, which follows every insertion, move and deletion of a sheet.
class DefinedNames {
 public:
  explicit DefinedNames(ooxml::Element workbook) : workbook_(workbook) {}

  /// The `definedName` elements in order; the current one may be removed during a loop.
  ooxml::ElementRange all() const { return workbook_.child("definedNames").children("definedName"); }

  /// Removes a name, and the list with its last one.
  void remove(ooxml::Element name) const;

  /// Removes every name called `name` whose text begins with a reference to the sheet `sheetName`, if it has the given
  /// scope: a sheet's position, SCOPE_WORKBOOK, or SCOPE_UNDEFINED for any. True when there was one.
  bool clearDefinedName(std::string_view sheetName, std::string_view name, int scope) const;

  // What the list of sheets reports.

  void sheetInserted(int index) const;
  /// Gives the sheet at `copy` its own twin of every name that is local to the sheet at `source`.
  void sheetCopied(int source, std::string_view sourceName, int copy, std::string_view copyName) const;
  /// The sheet that was at position `from` is now at `to`.
  void sheetMoved(int from, int to) const;
  /// Removes the names that are local to the sheet or begin with a reference to it.
  void delSheetFromNamedRanges(int index, std::string_view sheetName) const;

 private:
  ooxml::Element workbook_;
};

}  // namespace celvo::xlsx
