#pragma once

#include "common/cell_range.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// How a worksheet is shown: a view of its first `<sheetView>`. Reading creates nothing; positions outside the sheet
/// throw before anything changes.
class SheetView {
 public:
  explicit SheetView(ooxml::Element worksheet) : worksheet_(worksheet) {}

  /// The element, which may be null; and the same, made when it is missing.
  ooxml::Element element() const { return worksheet_.child("sheetViews").child("sheetView"); }
  ooxml::Element ensure() const;

  bool displayGridlines() const { return element().get("showGridLines", true); }
  void setDisplayGridlines(bool show) const;

  int zoom() const;
  /// Throws for a zoom outside 10 to 400 percent.
  void setZoom(int percent) const;

  bool rightToLeft() const { return element().get("rightToLeft", false); }
  void setRightToLeft(bool rightToLeft) const { ensure().set("rightToLeft", rightToLeft); }

  CellPosition topLeft() const;
  void setTopLeft(int row, int col) const;

  /// The rows and columns in front of the split; throws "worksheet is not splitted".
  CellPosition splitInfo() const;

  /// Freezes the rows above and the columns left of a cell.
  void split(int row, int col) const;

  /// Whether the sheet's tab is selected.
  void setSelected(bool selected) const;

 private:
  ooxml::Element worksheet_;
};

}  // namespace celvo::xlsx
