#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ooxml/element.h"

namespace celvo::xlsx {

class BinaryFile;
class Package;
class Sheet;
class XmlFile;

/// What a rename or a deletion of a sheet changes, outside the defined names, where a book names a sheet by its text:
/// the formulas of cells, validations, conditional formats (their extensions too) and table columns, the places that
/// links lead to, the cells of form controls, the sources of data consolidations and pivot caches, and the series of
/// charts. It is worked out before `apply`, so that the edit can still fail without having changed anything; nothing
/// may change in between.
class SheetReferences {
 public:
  /// Every reference to the sheet `oldName` then names `newName`.
  static SheetReferences renaming(std::string_view oldName, std::string_view newName);
  /// Every reference to the sheets whose flags in `deleted` are set, of `sheets`, the book's sheets in their order,
  /// becomes a #REF! one, as `deleteSheetsInFormula` says; an attribute that names such a sheet alone then holds
  /// "#REF!". A deletion gives one sheet, and a load of one sheet of a file the sheets that it leaves out.
  static SheetReferences deleting(std::vector<std::string> sheets, std::vector<bool> deleted);

  void collect(Sheet& sheet);
  /// The other parts: charts, pivot-cache definitions, macro sheets and legacy drawings, which the book keeps as bytes,
  /// and the drawings, tables and form-control properties that it models.
  void collect(const Package& package);

  void apply();

 private:
  /// An escaped string (ECMA-376 22.9.2.19) is renamed in its plain form, and keeps its escapes.
  void rewriteText(ooxml::Element element, bool escaped = false);
  enum class Kind { formula, location, linkTarget };
  void rewriteAttribute(ooxml::Element element, std::string_view attribute, Kind kind = Kind::formula,
                        bool escaped = false);
  /// An attribute that holds a sheet's name alone, unquoted and escaped, unless its element has an r:id, which names
  /// another book.
  void renameAttribute(ooxml::Element element, std::string_view attribute);
  /// Looks into a part that the book models with `collect(root)`.
  template <class Collect>
  void collectModelled(const XmlFile& part, Collect collect);
  /// Renames in the text of the elements of a part held as bytes that `isFormula` accepts.
  void collectRaw(BinaryFile& part, std::string_view rootName, const std::function<bool(ooxml::Element)>& isFormula);
  void collectPivotCache(BinaryFile& part);

  using Rewrite = std::function<std::string(std::string_view)>;
  /// What an attribute that holds a sheet's name alone then holds; nothing to keep it.
  using RewriteName = std::function<std::optional<std::string>(std::string_view)>;
  SheetReferences(Rewrite formula, Rewrite location, RewriteName sheetName)
      : formula_(std::move(formula)), location_(std::move(location)), sheetName_(std::move(sheetName)) {}

  Rewrite formula_;
  Rewrite location_;
  RewriteName sheetName_;
  std::vector<std::pair<std::string*, std::string>> formulas_;
  std::vector<std::pair<ooxml::Element, std::string>> texts_;
  struct AttributeChange {
    ooxml::Element element;
    std::string_view attribute;
    std::string value;
  };
  std::vector<AttributeChange> attributes_;
  std::vector<std::pair<BinaryFile*, std::string>> parts_;
};

}  // namespace celvo::xlsx
