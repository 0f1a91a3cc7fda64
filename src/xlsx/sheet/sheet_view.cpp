/*
 * Translates view settings to and from attributes, with defaults for those that are absent.
 * Setters call `ensure` only when there is something to store.
 */
#include "xlsx/sheet/sheet_view.h"

#include "common/range_text.h"
#include "common/units.h"
#include "xlsx/sheet/checked_numbers.h"

namespace celvo::xlsx {

ooxml::Element SheetView::ensure() const {
  const ooxml::Element view = element();
  return view ? view : worksheet_.ensure("sheetViews").addXml(R"(<sheetView workbookViewId="0"/>)");
}

void SheetView::setDisplayGridlines(bool show) const {
  // Shown gridlines are the default, so showing them just drops the attribute; only hiding them
  // needs a view to exist.
  show ? element().unset("showGridLines") : ensure().set("showGridLines", false);
}

int SheetView::zoom() const { return clampedToInt(element().get<uint32_t>("zoomScale", 100)); }

void SheetView::setZoom(int percent) const {
  // The check precedes `ensure`, so a refused zoom leaves no new view behind.
  const auto scale = static_cast<uint32_t>(checkedZoom(percent));
  ensure().set("zoomScale", scale).set("zoomScaleNormal", scale);
}

CellPosition SheetView::topLeft() const { return parseCell(element().get("topLeftCell", "A1")); }

void SheetView::setTopLeft(int row, int col) const {
  const std::string cell = cellToAddr(row, col);
  ensure().set("topLeftCell", cell);
}

CellPosition SheetView::splitInfo() const {
  const ooxml::Element pane = element().child("pane");
  if (!pane) throw cverror(messages::notSplit);
  return {truncateToInt(pane.get("ySplit", 0.0)), truncateToInt(pane.get("xSplit", 0.0))};
}

void SheetView::split(int row, int col) const {
  const std::string cell = cellToAddr(row, col);
  const ooxml::Element pane = ensure().set("workbookViewId", 0).ensure("pane");
  // Positions count from 0: row 2 and column 1 freeze two rows and one column, and the lower pane
  // starts at B3.
  pane.set("xSplit", col).set("ySplit", row).set("topLeftCell", cell);
  pane.set("activePane", "bottomLeft").set("state", "frozen");
}

void SheetView::setSelected(bool selected) const {
  // Deselecting a sheet that has no such attribute writes nothing.
  if (selected || element().has("tabSelected")) ensure().set("tabSelected", selected);
}

}  // namespace celvo::xlsx
