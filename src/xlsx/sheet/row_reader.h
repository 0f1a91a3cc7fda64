#pragma once

#include <memory>
#include <vector>

#include "ooxml/element.h"
#include "xlsx/sheet/row.h"

namespace celvo::xlsx {

/// Turns the `row` elements of a worksheet, in the order of the file, into rows.
///
/// A row without `r` follows the row before it, and a cell without `r` the cell before it. A cell with `r` goes where
/// that says, whatever its row claims. Of two cells in one place the later stays. A cell outside the sheet throws.
class RowReader {
 public:
  RowReader(Rows& rows, CellArena& arena, RowWindow window) : rows_(rows), arena_(arena), window_(window) {}

  void read(ooxml::Element element);

 private:
  using SharedMarkup = std::shared_ptr<const RetainedMarkup>;

  void readAttributes(ooxml::Element element, Row& row, RetainedMarkup& retained);
  void readCell(pugi::xml_node node, CellPosition& position);
  void readChild(ooxml::Element child, Cell& cell);
  Formula readFormula(ooxml::Element element);

  Rows& rows_;
  CellArena& arena_;
  RowWindow window_;
  int64_t number_ = -1;
  /// How many rows were numbered 0. The cells of one start in the row that its place among them gives.
  int unplacedRows_ = 0;
  /// The cells of the current row, and the markup of the current cell.
  std::vector<Cell> cells_;
  RetainedMarkup cellMarkup_;
  SharedMarkup lastRowMarkup_;
  SharedMarkup lastCellMarkup_;
};

}  // namespace celvo::xlsx
