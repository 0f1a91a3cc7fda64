/*
 * Reads and writes the book's defined names on behalf of one sheet, as reference text that begins
 * with the sheet's quoted name. The print area is an ordinary range under a built-in name and
 * passes through `get` and `set`. Print titles are taken apart and joined here instead, because
 * one name holds both the repeated rows and the repeated columns.
 */
#include "xlsx/sheet/named_ranges.h"

#include "common/excel_util.h"
#include "common/range_text.h"
#include "common/str_util.h"
#include "common/text_limits.h"
#include "xlsx/book/book.h"
#include "xlsx/book/reference_list.h"
#include "xlsx/sheet/tables.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view printAreaName = "_xlnm.Print_Area";
constexpr std::string_view printTitlesName = "_xlnm.Print_Titles";

/// The item of the print titles that holds whole rows, or whole columns. Applications write them in either order.
struct TitlePart {
  std::string text;
  Area area;
};
std::optional<TitlePart> titlePart(ooxml::Element titles, Axis axis) {
  const std::string text = titles.xstringText();
  for (const ReferenceItem& item : splitReferences(text)) {
    // Whole rows have no column, which is a negative one, and whole columns have no row. In
    // "Sheet1!$A:$B,Sheet1!$1:$2" a search for rows passes over the first item, whose column is 0,
    // and takes the second.
    if (item.area && (axis == Axis::rows ? item.area->first.col : item.area->first.row) < 0) {
      return TitlePart{std::string(item.text), *item.area};
    }
  }
  return std::nullopt;
}

}  // namespace

NamedRanges::NamedRanges(Book& book, int sheet)
    : book_(book), names_(book.definedNames()), sheet_(sheet), sheetName_(book.sheets().name(sheet)) {}

NamedRange NamedRanges::describe(ooxml::Element name) const {
  const std::string text = name.xstringText();
  const std::vector<ReferenceItem> items = splitReferences(text);
  if (items.size() > 1) book_.context().message().set("warning: some parts were skipped");
  // The first item must be an area. `get` makes sure of that in its search, and `at` relies on
  // what `rangesOf` lists.
  return {name.getXstring("name"), cellsOf(*items.front().area), DefinedNames::scopeOf(name),
          name.get("hidden", false)};
}

std::string NamedRanges::reference(const CellRange& range) const {
  return StrUtil::quote(sheetName_) + '!' + areaToAddr(range, true);
}

NamedRange NamedRanges::get(std::string_view name, int scope) const {
  const ooxml::Element found = names_.find(name, scope, [&](ooxml::Element candidate) {
    const std::string text = candidate.xstringText();
    const ReferenceItem first = splitReferences(text).front();
    // A candidate counts only when its first item names this sheet explicitly, so a name that
    // leads to another sheet, or holds a constant, is passed over.
    return first.area && !first.sheet.empty() && first.sheetName() == sheetName_;
  });
  if (!found) throw cverror("named range is not found");
  return describe(found);
}

void NamedRanges::set(std::string_view name, const CellRange& range, int scope, bool hidden) const {
  if (name.empty()) throw cverror(messages::generalFailure);
  if (name.find(' ') != name.npos) throw cverror(messages::spaceInName);
  checkUnits(name, maxDefinedName);
  if (hasTableNamed(book_.package(), name)) throw cverror("book already contains such table name");
  const std::string text = reference(range);
  if (scope < SCOPE_UNDEFINED || scope >= book_.sheets().count()) throw cverror(messages::indexOutOfRange);
  // When writing, an undefined scope means this sheet; the checks before it all precede the
  // definition, so a refused call changes no name.
  const int newScope = scope == SCOPE_UNDEFINED ? sheet_ : scope;
  // A formula cannot use a name that reads as a cell (ECMA-376 Part 1, 18.2.5); a loaded book may hold one already.
  if (!names_.find(name, newScope)) ExcelUtil::checkDefinedName(name, xmlLimits);
  names_.define(name, newScope, text).setOrUnset("hidden", hidden, false);
}

NamedRange NamedRanges::at(int index) const {
  const auto& ranges = names_.rangesOf(sheetName_);
  return describe(ranges[checkedIndex(index, ranges.size())].element);
}

CellRange NamedRanges::printArea() const { return get(printAreaName, SCOPE_UNDEFINED).range; }

void NamedRanges::setPrintArea(const CellRange& range) const { set(printAreaName, range, SCOPE_UNDEFINED, false); }

void NamedRanges::clearPrintArea() const { remove(printAreaName, SCOPE_UNDEFINED); }

CellRange NamedRanges::printTitles(Axis axis) const {
  // Looks at the name itself rather than going through `get`, which reports only the first item
  // and so might give the other axis.
  const auto part = titlePart(names_.find(printTitlesName, sheet_), axis);
  if (!part) throw cverror(axis == Axis::rows ? "not found" : "print repeat columns are not found");
  return cellsOf(part->area);
}

void NamedRanges::setPrintTitles(Axis axis, int first, int last) const {
  const bool ofRows = axis == Axis::rows;
  for (const int line : {first, last}) ofRows ? xmlLimits.checkRow(line) : xmlLimits.checkCol(line);
  // The axis that does not apply is -1 at both ends: rows 0 to 1 make {0, 1, -1, -1}, which is
  // $1:$2.
  std::string text = reference(ofRows ? CellRange{first, last, -1, -1} : CellRange{-1, -1, first, last});
  // Defining the name replaces its whole text, so the other axis has to be carried over. Rows come
  // first whichever is set last: with columns $A:$A there, setting rows $1:$2 puts the rows before
  // them.
  if (const auto other = titlePart(names_.find(printTitlesName, sheet_), ofRows ? Axis::cols : Axis::rows)) {
    text = ofRows ? text + ',' + other->text : other->text + ',' + text;
  }
  names_.define(printTitlesName, sheet_, text);
}

// Rows and columns share the name, so both go.
void NamedRanges::clearPrintTitles() const { remove(printTitlesName, SCOPE_UNDEFINED); }

}  // namespace celvo::xlsx
