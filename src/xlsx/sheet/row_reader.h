#pragma once

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "ooxml/element.h"
#include "xlsx/sheet/row.h"
#include "xlsx/sheet/shared_formulas.h"

namespace celvo::xlsx {

/// Turns the `row` elements of a worksheet, in the order of the file, into rows.
///
/// A row without `r` follows the row before it, and a cell without `r` the cell before it. A cell with `r` goes where
/// that says, whatever its row claims. Of two cells in one place the later stays. A cell outside the sheet throws.
///
/// A window keeps only the cells of its rows, and each of them reads as in the whole sheet: the range of an array
/// formula, a data table or a shared formula names only the rows kept, and the members of a shared formula whose
/// master is left out take their own formulas.
class RowReader {
 public:
  RowReader(Rows& rows, CellArena& arena, RowWindow window) : rows_(rows), arena_(arena), window_(window) {}

  void read(ooxml::Element element);
  /// To be called after the last row.
  void finish();

 private:
  using SharedMarkup = std::shared_ptr<const RetainedMarkup>;

  void readAttributes(ooxml::Element element, Row& row, RetainedMarkup& retained);
  void readCell(pugi::xml_node node, CellPosition& position);
  void readChild(ooxml::Element child, Cell& cell);
  Formula readFormula(ooxml::Element element);
  /// Notes the masters of shared formulas in a row that the window leaves out.
  void noteMasters(ooxml::Element element, int number);
  void noteShared(const Formula& formula, CellPosition position, bool isKept);
  /// Whether a member loaded so far has no master yet.
  bool lacksMaster();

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
  /// Every master of a shared formula in the sheet, loaded or not, and the numbers of the members loaded.
  SharedFormulas::Masters masters_;
  std::unordered_set<uint32_t> memberNumbers_;
  std::optional<uint32_t> lastMemberNumber_;
  size_t checkedMembers_ = 0;
  bool lacksMaster_ = false;
};

}  // namespace celvo::xlsx
