/*
 * Edits a worksheet's autoFilter element: its range, its filter columns and its sort state. The
 * XML holds the data, while columns_ caches the filterColumn elements sorted by colId, so that
 * findColumn can search by halves. `columns` fills that cache on demand, and addColumn updates it
 * along with the XML. Column numbers in filters and sort keys count from the first column of the
 * range concerned, not from the sheet's.
 */
#include "xlsx/sheet/auto_filter.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "common/excel_util.h"
#include "common/range_text.h"
#include "ooxml/pending_element.h"
#include "xlsx/sheet/checked_numbers.h"
#include "xlsx/sheet/row.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

bool hasTwoCorners(std::string_view ref) { return ref.find(':') != std::string_view::npos; }

int colIdOf(Element column) {
  const std::optional<std::string_view> text = column.find("colId");
  if (!text) return 0;
  const std::optional<std::int64_t> colId = ooxml::parseValue<std::int64_t>(*text);
  // A missing colId counts as 0, but an unreadable one becomes -1, which holdsColumn refuses for
  // any range.
  return colId ? clampedToInt(*colId) : -1;
}

bool holdsColumn(const CellRange& range, int column) {
  // Widened to 64 bits, so that extreme column numbers in a range can't overflow the subtraction.
  return column >= 0 && column <= std::int64_t{range.colLast} - range.colFirst;
}

}  // namespace

void AutoFilter::create() const {
  worksheet_.ensure("autoFilter");
  if (!worksheet_.child("sheetPr")) worksheet_.add("sheetPr").set("filterMode", true);
}

bool AutoFilter::hasRange() const { return hasTwoCorners(element().get("ref")); }

CellRange AutoFilter::getRef() const {
  const std::optional<std::string_view> ref = element().find("ref");
  if (!ref) throw cverror(messages::noFilterRef);
  // A single cell such as "A1" is refused too, since both corners are required.
  if (!hasTwoCorners(*ref)) throw cverror("ref has unrecognized format");
  return parseRef(*ref);
}

void AutoFilter::setRef(const CellRange& range) const {
  const std::string ref = areaToRef(range);
  if (!exists()) throw cverror(messages::noFilterRef);
  element().set("ref", ref);
}

void AutoFilter::shift(const LineShift& shift) const {
  const std::optional<Area> area = ExcelUtil::parseArea(element().get("ref"));
  // A ref that can't be parsed, names one cell, or has -1 for the row or column that the shift
  // moves is left untouched.
  if (!area || !hasRange() || (shift.movesRows() ? area->first.row : area->first.col) == -1) return;
  if (const std::optional<CellRange> moved = shift.moved(getRef())) {
    setRef(*moved);
  } else {
    // Nothing of the range survived the shift, so the filter goes with it.
    remove();
  }
}

const AutoFilter::Columns& AutoFilter::columns() const {
  // Without an element, whatever was listed went with a filter that has been removed.
  if (!element().child("filterColumn")) columns_.clear();
  // A filled cache is returned without looking at the XML again, so a column added elsewhere would
  // not show up.
  if (!columns_.empty()) return columns_;
  std::map<int, Element> all;
  // Of several elements with the same colId the last wins. The map also supplies the ascending
  // order that the binary searches rely on.
  for (const Element column : element().children("filterColumn")) all.insert_or_assign(colIdOf(column), column);
  columns_.reserve(all.size());
  for (const auto& [colId, column] : all) columns_.push_back({colId, FilterColumn(column)});
  return columns_;
}

FilterColumn AutoFilter::findColumn(int colId) const {
  const Columns& all = columns();
  const auto found = std::ranges::lower_bound(all, colId, {}, &Column::colId);
  return found != all.end() && found->colId == colId ? found->criterion : FilterColumn(Element());
}

bool AutoFilter::addColumn(int colId) const {
  const CellRange range = getRef().boundedBy(wholeSheet);
  if (range.colLast < range.colFirst) throw cverror("ref.colLast < ref.colFirst");
  if (!holdsColumn(range, colId)) throw cverror("colId is out of range");
  // This lookup also fills columns_ while the new element is not there yet. Without it the
  // insertion below could leave a list that holds the new column but lacks the existing ones.
  if (findColumn(colId).exists()) return false;
  ooxml::PendingElement column(element().add("filterColumn"));
  column->set("colId", colId);
  columns_.insert(std::ranges::lower_bound(columns_, colId, {}, &Column::colId), {colId, FilterColumn(*column)});
  // Comes last, so that an exception from setting or inserting leaves the element unkept.
  column.keep();
  return true;
}

std::optional<CellRange> AutoFilter::getSortRange() const {
  const Element sortState = element().child("sortState");
  return sortState ? std::optional(parseRef(sortState.get("ref"))) : std::nullopt;
}

// Takes the corners as parsed, without going through parseRef, and yields nothing when the ref
// can't be parsed.
std::optional<CellRange> AutoFilter::getExactSortRange() const {
  const std::optional<Area> area = ExcelUtil::parseArea(element().child("sortState").get("ref"));
  if (!area) return std::nullopt;
  return CellRange{area->first.row, area->last.row, area->first.col, area->last.col};
}

std::optional<SortKey> AutoFilter::getSort() const {
  const Element condition = element().child("sortState").child("sortCondition");
  if (!condition) return std::nullopt;
  // The direction is reported even when the column stays empty because the key's ref is not a
  // single column within the limits.
  SortKey key{std::nullopt, condition.get("descending", false)};
  if (const std::string_view ref = condition.get("ref"); hasTwoCorners(ref)) {
    const CellRange keyRange = parseRef(ref);
    const int colFirst = getSortRange()->colFirst;
    if (keyRange.colFirst == keyRange.colLast && xmlLimits.holdsCol(keyRange.colFirst) &&
        xmlLimits.holdsCol(colFirst)) {
      // For sorted data in B2:E20 and a key in D2:D20 this gives 2, as D is two columns after B.
      key.column = keyRange.colFirst - colFirst;
    }
  }
  return key;
}

void AutoFilter::setSort(int column, bool descending, bool replace) const {
  if (!hasRange()) throw cverror("AutoFilter ref is not specified");
  const CellRange range = getRef().boundedBy(wholeSheet);
  if (!holdsColumn(range, column)) throw cverror("columnIndex is out of range");
  // For a filter on A1:D20 and column 2 the key is C1:C20, while the sorted data is A2:D20,
  // without the header row. Both are made before the XML is touched, so a refused column changes
  // nothing.
  const std::string keyRef = makeRef({range.rowFirst, range.rowLast, range.colFirst + column, range.colFirst + column});
  const std::string dataRef = makeRef({range.rowFirst + 1, range.rowLast, range.colFirst, range.colLast});

  const Element sortState = element().ensure("sortState").set("ref", dataRef);
  // Without `replace` the earlier conditions stay and the new one joins them.
  if (replace) sortState.removeChildren("sortCondition");
  sortState.add("sortCondition").setOrUnset("descending", descending, false).set("ref", keyRef);
}

void AutoFilter::dropEmptyCriteria() const {
  for (const Element column : element().children("filterColumn")) {
    // Only the childless customFilters element is removed; its filterColumn stays, and so does the
    // cache entry for it.
    if (const Element custom = column.child("customFilters"); !custom.child()) custom.remove();
  }
}

}  // namespace celvo::xlsx
