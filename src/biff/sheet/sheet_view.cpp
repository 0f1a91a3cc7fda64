/*
 * Holds the view records of a sheet for each window of its book. Reading fills `window_`, and a
 * further WINDOW2 record moves it to `earlierWindows_` as long as the book has more windows.
 * Getters and setters work on `window_` alone, except for the tab selection, which goes to all of
 * them. Pane and selections are tied by the pane number: the active selection is the one whose
 * `pnn` equals the pane's `pnnAcct`.
 */
#include "biff/sheet/sheet_view.h"

#include <algorithm>
#include <utility>

#include "biff/records/future_record.h"
#include "common/range_text.h"

namespace celvo::biff {
namespace {

/// The pane that scrolls in every direction in which the window is split.
PaneType scrollingPane(int row, int col) {
  // A split at row 3, column 0 has panes above and below only, so the bottom left one scrolls; at
  // row 3, column 2 it is the bottom right one.
  if (row == 0) return col == 0 ? PaneType::topLeft : PaneType::topRight;
  return col == 0 ? PaneType::bottomLeft : PaneType::bottomRight;
}

}  // namespace

void SheetView::setSelected(bool selected) {
  for (Window& window : earlierWindows_) window.window2.set(Window2::fSelected, selected);
  window_.window2.set(Window2::fSelected, selected);
}

void SheetView::setTopLeft(int row, int col) {
  // Checked before the casts, which would silently wrap a negative or too large number.
  binaryLimits.check(row, col);
  window_.window2.rwTop = static_cast<uint16_t>(row);
  window_.window2.colLeft = static_cast<uint16_t>(col);
}

CellPosition SheetView::splitInfo() const {
  if (!window_.pane) throw cverror(messages::notSplit);
  return {window_.pane->y, window_.pane->x};
}

void SheetView::split(int row, int col) {
  binaryLimits.check(row, col);
  const auto x = static_cast<uint16_t>(col);
  const auto y = static_cast<uint16_t>(row);
  // The scrolling pane starts at the split cell itself: `split(2, 1)` gives `y` and `rwTop` 2, `x`
  // and `colLeft` 1, and the bottom right pane as the active one.
  window_.pane = Pane{.x = x, .y = y, .rwTop = y, .colLeft = x, .pnnAcct = scrollingPane(row, col)};
  window_.window2.set(Window2::fFrozenRt, true);
}

size_t SheetView::activeSelection() const {
  // The 0 is also returned when there are no selections, so callers test for that before they use
  // it as an index.
  if (!window_.pane) return 0;
  const auto found = std::ranges::find(window_.selections, window_.pane->pnnAcct, &Selection::pnn);
  return found == window_.selections.end() ? 0 : static_cast<size_t>(found - window_.selections.begin());
}

std::optional<CellPosition> SheetView::activeCell() const {
  if (window_.selections.empty()) return std::nullopt;
  const Selection& selection = window_.selections[activeSelection()];
  return CellPosition{selection.rwAct, selection.colAct};
}

void SheetView::setActiveCell(int row, int col) {
  binaryLimits.check(row, col);
  Selection cell{
      .rwAct = static_cast<uint16_t>(row), .colAct = static_cast<uint16_t>(col), .ranges = {{row, row, col, col}}};
  if (window_.selections.empty()) {
    window_.selections.push_back(std::move(cell));
    return;
  }
  Selection& selection = window_.selections[activeSelection()];
  // The replacement must keep the pane number, or `activeSelection` would no longer find it for
  // its pane.
  cell.pnn = selection.pnn;
  selection = std::move(cell);
}

std::string SheetView::selectionRange() const {
  std::string text;
  if (!window_.selections.empty()) {
    for (const CellRange& range : window_.selections[activeSelection()].ranges) {
      if (!text.empty()) text += ' ';
      text += rangeToAddr(range);
    }
  }
  // Covers both a sheet without selections and a selection without ranges.
  return text.empty() ? "A1" : text;
}

bool SheetView::read(const Record& record, bool biff5Layout, size_t windowCount) {
  switch (record.id) {
    case RecordId::Window2:
      // The exchange tells whether a WINDOW2 came before. With two windows, the first record fills
      // `window_`, the second moves that to `earlierWindows_` and starts afresh, and a third is
      // read into the current `window_`, since 1 + 1 is not below 2.
      if (std::exchange(windowRead_, true) && earlierWindows_.size() + 1 < windowCount) {
        earlierWindows_.push_back(std::exchange(window_, {}));
      }
      window_.window2.read(record, biff5Layout);
      return true;
    case RecordId::PLV:
      // A later PLV record replaces the earlier one together with its continuations.
      window_.plv.clear();
      keepContinued(record, window_.plv);
      return true;
    case RecordId::Scl:
      window_.scl.read(record);
      return true;
    case RecordId::Pane:
      window_.pane.emplace().read(record);
      return true;
    case RecordId::Selection:
      window_.selections.emplace_back().read(record);
      return true;
    default:
      return false;
  }
}

void SheetView::write(XlsWriter& xls, size_t windowCount) const {
  for (const Window& window : earlierWindows_) window.write(xls);
  // With one earlier window and a count of 3, `window_` is written twice.
  for (size_t written = earlierWindows_.size(); written < windowCount; ++written) window_.write(xls);
}

void SheetView::Window::write(XlsWriter& xls) const {
  window2.write(xls);
  writeAll(xls, plv);
  scl.write(xls);
  if (pane) pane->write(xls);
  for (const Selection& selection : selections) selection.write(xls);
}

}  // namespace celvo::biff
