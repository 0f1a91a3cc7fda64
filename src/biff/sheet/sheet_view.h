#pragma once

#include <optional>
#include <string>

#include "biff/records/view_records.h"

namespace celvo::biff {

/// How a sheet is shown: its window, zoom, panes and selections. Positions outside the sheet throw.
class SheetView {
 public:
  Window2& window2() { return window2_; }
  Scl& scl() { return scl_; }

  CellPosition topLeft() const { return {window2_.rwTop, window2_.colLeft}; }
  void setTopLeft(int row, int col);

  /// The first cell behind the split; throws "worksheet is not splitted".
  CellPosition splitInfo() const;

  /// Freezes the rows above and the columns left of a cell.
  void split(int row, int col);

  /// Nothing when the sheet holds no selection.
  std::optional<CellPosition> activeCell() const;

  /// Makes the cell the active one and the only one selected in its pane.
  void setActiveCell(int row, int col);

  /// The selected ranges of the active pane, as in "B2 D4:E9".
  std::string selectionRange() const;

  /// Takes a record of the view; false for any other.
  bool read(const Record& record, bool biff5Layout);

  /// Writes what follows WINDOW2 and PLV: SCL, PANE and the selections.
  void writePanes(XlsWriter& xls) const;

 private:
  /// The position of the active pane's selection, else 0.
  size_t activeSelection() const;

  Window2 window2_;
  Scl scl_;
  std::optional<Pane> pane_;
  std::vector<Selection> selections_;
};

}  // namespace celvo::biff
