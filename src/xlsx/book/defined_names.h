#pragma once

#include <celvo/enums.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_shift.h"
#include "xlsx/book/name_index.h"

namespace celvo::xlsx {

/// The one owner of the workbook's `definedNames`. A name that is local to a sheet carries that sheet's position in
/// `localSheetId`, which follows every insertion, move and deletion of a sheet.
///
/// A scope is a sheet's position or SCOPE_WORKBOOK; in a search, SCOPE_UNDEFINED stands for any.
class DefinedNames {
 public:
  explicit DefinedNames(ooxml::Element workbook) : workbook_(workbook) {}

  /// The `definedName` elements in order, for reading.
  ooxml::ElementRange all() const { return workbook_.child("definedNames").children("definedName"); }

  static int scopeOf(ooxml::Element name);

  /// The first name that is `name` in any letter case, has the scope and is accepted; null when there is none.
  ooxml::Element find(std::string_view name, int scope, const std::function<bool(ooxml::Element)>& accept = {});

  /// The names whose text begins with a plain reference to a sheet; valid until the names change.
  const std::deque<NameIndex::Entry>& rangesOf(std::string_view sheetName) { return index().rangesOf(sheetName); }

  /// Gives `text` to the name that `find` gives, or to a new one, and returns its element.
  ooxml::Element define(std::string_view name, int scope, std::string_view text);

  /// Removes every name of this scope that is exactly `name` and whose text begins with the sheet `sheetName`. True
  /// when there was one.
  bool clearDefinedName(std::string_view sheetName, std::string_view name, int scope);

  /// New texts for some names; a name that gets none is removed. They are worked out apart from `apply`, so that an
  /// edit can fail before it has changed anything.
  using Changes = std::vector<std::pair<ooxml::Element, std::optional<std::string>>>;

  /// What lets the names follow the rows or columns of a sheet. One that loses all its cells is removed.
  Changes updateNamedRange(std::string_view sheetName, const LineShift& shift) const;
  Changes renameSheet(std::string_view oldName, std::string_view newName) const;
  /// What the names other than those local to them read once the sheets of `sheets`, the book's sheets in their order,
  /// whose flags in `deleted` are set are gone: each reference to them is a #REF! one.
  Changes deleteSheets(std::span<const std::string> sheets, const std::vector<bool>& deleted) const;
  /// The names that are local to the sheet at `source`, each with its text for a copy of that sheet.
  Changes copySheet(int source, std::string_view sourceName, std::string_view copyName) const;

  void apply(const Changes& changes);

  // What the list of sheets reports.

  void sheetInserted(int index) const;
  /// Gives the sheet at `copy` the twins that `copySheet` worked out.
  void sheetCopied(int copy, const Changes& twins);
  /// The sheet that was at position `from` is now at `to`.
  void sheetMoved(int from, int to) const;
  /// Removes the names that are local to the sheet at `index`; those of the later sheets follow their sheets.
  void sheetDeleted(int index);
  /// Removes the names whose text begins with a reference to the sheet `sheetName`, as a book that keeps one sheet of
  /// a file does.
  void removeBeginningWith(std::string_view sheetName);

 private:
  /// The names whose text `rewrite` changes.
  Changes rewriteAll(const std::function<std::optional<std::string>(std::string_view)>& rewrite) const;

  NameIndex& index();

  /// For an edit, which hands the index back when it is done: one that fails halfway leaves none.
  std::unique_ptr<NameIndex> takeIndex();

  ooxml::Element workbook_;
  std::unique_ptr<NameIndex> index_;  ///< Built when it is needed.
};

}  // namespace celvo::xlsx
