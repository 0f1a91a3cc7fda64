#pragma once

#include "ooxml/element.h"
#include "xlsx/sheet/cell_store.h"
#include "xlsx/sheet/columns.h"

namespace celvo::xlsx {

/// The grouping of rows and columns: a view of their outline levels and of the sheet's `outlinePr`.
///
/// Grouping raises a span by one level. It throws, with nothing changed, for a span that is reversed or leaves the
/// sheet, whose levels differ, or that is at the deepest level. A collapsed group is hidden, and the line on its
/// summary side is marked where the sheet has one.
class Outline {
 public:
  Outline(ooxml::Element worksheet, CellStore& cells, Columns& columns)
      : worksheet_(worksheet), cells_(cells), columns_(columns) {}

  void groupRows(int rowFirst, int rowLast, bool collapsed) const;
  void groupCols(int colFirst, int colLast, bool collapsed) const;

  bool summaryBelow() const { return properties().get("summaryBelow", true); }
  bool summaryRight() const { return properties().get("summaryRight", true); }
  void setSummaryBelow(bool below) const { ensureProperties().set("summaryBelow", below); }
  void setSummaryRight(bool right) const { ensureProperties().set("summaryRight", right); }

 private:
  ooxml::Element properties() const { return worksheet_.child("sheetPr").child("outlinePr"); }
  ooxml::Element ensureProperties() const { return worksheet_.ensure("sheetPr").ensure("outlinePr"); }

  ooxml::Element worksheet_;
  CellStore& cells_;
  Columns& columns_;
};

}  // namespace celvo::xlsx
