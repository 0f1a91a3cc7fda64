#pragma once

#include <optional>
#include <string>

#include "biff/records/view_records.h"
#include "storage/biff.h"

namespace celvo::biff {

/// How a sheet is shown: its window, zoom, panes and selections. Positions outside the sheet throw.
///
/// The sheet has a view in each window of its book. The last is the one that is read and changed.
class SheetView {
 public:
  Window2& window2() { return window_.window2; }
  Scl& scl() { return window_.scl; }

  /// Marks the sheet's tab in every window.
  void setSelected(bool selected);

  CellPosition topLeft() const { return {window_.window2.rwTop, window_.window2.colLeft}; }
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

  /// Takes a record of the view; false for any other. `windowCount` is the book's.
  bool read(const Record& record, bool biff5Layout, size_t windowCount);

  /// A window for which the sheet has no view of its own gets the last one.
  void write(XlsWriter& xls, size_t windowCount) const;

 private:
  /// The records of the view in one window, [MS-XLS] 2.1.7.20.5.
  struct Window {
    Window2 window2;
    std::vector<Biff> plv;
    Scl scl;
    std::optional<Pane> pane;
    std::vector<Selection> selections;

    void write(XlsWriter& xls) const;
  };

  /// The position of the active pane's selection, else 0.
  size_t activeSelection() const;

  std::vector<Window> earlierWindows_;
  Window window_;
  bool windowRead_ = false;
};

}  // namespace celvo::biff
