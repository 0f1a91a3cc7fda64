#include "biff/sheet/sheet_view.h"

#include <algorithm>

#include "common/range_text.h"

namespace celvo::biff {
namespace {

/// The pane that scrolls in every direction in which the window is split.
PaneType scrollingPane(int row, int col) {
  if (row == 0) return col == 0 ? PaneType::topLeft : PaneType::topRight;
  return col == 0 ? PaneType::bottomLeft : PaneType::bottomRight;
}

}  // namespace

void SheetView::setTopLeft(int row, int col) {
  binaryLimits.check(row, col);
  window2_.rwTop = static_cast<uint16_t>(row);
  window2_.colLeft = static_cast<uint16_t>(col);
}

CellPosition SheetView::splitInfo() const {
  if (!pane_) throw cverror(messages::notSplit);
  return {pane_->y, pane_->x};
}

void SheetView::split(int row, int col) {
  binaryLimits.check(row, col);
  const auto x = static_cast<uint16_t>(col);
  const auto y = static_cast<uint16_t>(row);
  pane_ = Pane{.x = x, .y = y, .rwTop = y, .colLeft = x, .pnnAcct = scrollingPane(row, col)};
  window2_.set(Window2::fFrozenRt, true);
}

size_t SheetView::activeSelection() const {
  if (!pane_) return 0;
  const auto found = std::ranges::find(selections_, pane_->pnnAcct, &Selection::pnn);
  return found == selections_.end() ? 0 : static_cast<size_t>(found - selections_.begin());
}

std::optional<CellPosition> SheetView::activeCell() const {
  if (selections_.empty()) return std::nullopt;
  const Selection& selection = selections_[activeSelection()];
  return CellPosition{selection.rwAct, selection.colAct};
}

void SheetView::setActiveCell(int row, int col) {
  binaryLimits.check(row, col);
  Selection cell{
      .rwAct = static_cast<uint16_t>(row), .colAct = static_cast<uint16_t>(col), .ranges = {{row, row, col, col}}};
  if (selections_.empty()) {
    selections_.push_back(std::move(cell));
    return;
  }
  Selection& selection = selections_[activeSelection()];
  cell.pnn = selection.pnn;
  selection = std::move(cell);
}

std::string SheetView::selectionRange() const {
  std::string text;
  if (!selections_.empty()) {
    for (const CellRange& range : selections_[activeSelection()].ranges) {
      if (!text.empty()) text += ' ';
      text += rangeToAddr(range);
    }
  }
  return text.empty() ? "A1" : text;
}

bool SheetView::read(const Record& record, bool biff5Layout) {
  switch (record.id) {
    case RecordId::Window2:
      window2_.read(record, biff5Layout);
      return true;
    case RecordId::Scl:
      scl_.read(record);
      return true;
    case RecordId::Pane:
      pane_.emplace().read(record);
      return true;
    case RecordId::Selection:
      selections_.emplace_back().read(record);
      return true;
    default:
      return false;
  }
}

void SheetView::writePanes(XlsWriter& xls) const {
  scl_.write(xls);
  if (pane_) pane_->write(xls);
  for (const Selection& selection : selections_) selection.write(xls);
}

}  // namespace celvo::biff
