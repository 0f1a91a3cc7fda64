/*
 * Rewrites the comma-separated references in a name's text when rows or columns of one sheet
 * shift. The text is cut into items that only view it, each item on that sheet has its area
 * shifted, and what is left is joined again. Areas count from 0 and hold a negative number for a
 * missing bound, which becomes a real edge before any arithmetic.
 */
#include "xlsx/book/reference_list.h"

#include <algorithm>

#include "common/str_util.h"

namespace celvo::xlsx {
namespace {

ReferenceItem readItem(std::string_view text) {
  std::string_view sheet;
  std::string_view cells = text;
  StrUtil::split(text, '!', sheet, cells);
  return {text, sheet, ExcelUtil::parseArea(cells)};
}

/// Nothing when no cell is left. An area from edge to edge in the direction of the shift stays.
std::optional<Area> shifted(Area area, const LineShift& shift) {
  const CellRange cells = cellsOf(area).ordered();
  const bool rows = shift.movesRows();
  if ((rows ? cells.rowLast - cells.rowFirst : cells.colLast - cells.colFirst) == shift.lineCount() - 1) return area;
  const std::optional<CellRange> moved = shift.moved(cells);
  if (!moved) return std::nullopt;

  int* low = rows ? &area.first.row : &area.first.col;
  int* high = rows ? &area.last.row : &area.last.col;
  // Corners may be written backwards: rows 9 then 4, moved down by 2, must come out as 11 then 6,
  // so the pointers swap and not the values.
  if (*low > *high) std::swap(low, high);
  *low = rows ? moved->rowFirst : moved->colFirst;
  *high = rows ? moved->rowLast : moved->colLast;
  return area;
}

std::string shiftedText(const ReferenceItem& item, const LineShift& shift) {
  const std::optional<Area> area = shifted(*item.area, shift);
  if (!area) return "";
  if (area->first == item.area->first && area->last == item.area->last) return std::string(item.text);
  std::string text = std::string(item.sheet) + '!' + ExcelUtil::rowColToAddr(area->first);
  // The colon in the old text decides, so a single cell does not turn into a range of one.
  if (item.text.find(':', item.sheet.size()) != item.text.npos) text += ':' + ExcelUtil::rowColToAddr(area->last);
  return text;
}

}  // namespace

std::string ReferenceItem::sheetName() const { return StrUtil::unquote(sheet); }

std::vector<ReferenceItem> splitReferences(std::string_view formula) {
  std::vector<ReferenceItem> items;
  for (std::string_view item; StrUtil::split(formula, ',', item, formula);) items.push_back(readItem(item));
  items.push_back(readItem(formula));
  return items;
}

CellRange cellsOf(const Area& area) {
  const auto [first, last] = area;
  return {std::max(first.row, 0), last.row < 0 ? xmlLimits.rows - 1 : last.row, std::max(first.col, 0),
          last.col < 0 ? xmlLimits.cols - 1 : last.col};
}

std::string updateDefinedName(std::string_view formula, std::string_view sheetName, const LineShift& shift) {
  std::string updated;
  for (const ReferenceItem& item : splitReferences(formula)) {
    // One item that is no plain reference leaves the whole text as it was, even if items before it
    // were shifted.
    if (!item.area) return std::string(formula);
    const std::string text = item.sheetName() == sheetName ? shiftedText(item, shift) : std::string(item.text);
    if (!updated.empty() && !text.empty()) updated += ',';
    updated += text;
  }
  return updated;
}

}  // namespace celvo::xlsx
