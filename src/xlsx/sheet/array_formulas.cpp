/*
 * Keeps the index of multi-cell array formula blocks consistent with the rows. `load` builds it
 * from the formulas and repairs bad refs in the cells themselves. `inside`, `shifted` and
 * `reordered` test an edit against the index and throw when it would split a block. The last two
 * leave this object unchanged and return a new index, so a refused edit alters nothing here.
 */
#include "xlsx/sheet/array_formulas.h"

#include <algorithm>

namespace celvo::xlsx {
namespace {

[[noreturn]] void refusePart() { throw cverror(messages::partOfArray); }

CellRange cellAt(int row, int col) { return {row, row, col, col}; }

bool isTopLeft(const CellRange& range, int row, int col) { return range.rowFirst == row && range.colFirst == col; }

}  // namespace

void ArrayFormulas::load(Rows& rows) {
  // In reading order a block's top-left cell comes before its others. A block that is cut down stays among the
  // claimed ones, which so never overlap.
  RangeIndex claimed;
  // Runs parallel to `claimed`: masters[i] is the formula whose ref was claimed as range i, so
  // both must grow together.
  std::vector<Formula*> masters;
  rows.forEach([&](int number, Row& row) {
    for (Cell& cell : row.cells) {
      Formula* formula = cell.formula();
      if (!formula) continue;
      const int col = cell.col();
      if (const auto at = claimed.empty() ? std::nullopt : claimed.find(number, col)) {
        const CellRange& block = claimed[*at];
        // Another formula lies within the block. If A1 claims A1:B2 and B1 has a formula, the ref
        // of A1 becomes A1 alone, and the last loop leaves the block out.
        if (!isTopLeft(block, number, col)) masters[*at]->ref = cellAt(block.rowFirst, block.colFirst);
      }
      if (!formula->isBlock() || !formula->ref) continue;
      const CellRange ref = formula->ref->ordered();
      if (ref.isCell() || !isTopLeft(ref, number, col) || claimed.findIntersecting(ref)) {
        formula->ref = cellAt(number, col);
        continue;
      }
      formula->ref = ref;
      claimed.add(ref);
      masters.push_back(formula);
    }
  });

  blocks_ = {};
  for (size_t at = 0; at < masters.size(); ++at) {
    if (!masters[at]->ref->isCell()) blocks_.add(claimed[at]);
  }
}

const CellRange* ArrayFormulas::findBlock(CellPosition position) const {
  const auto at = blocks_.find(position.row, position.col);
  return at ? &blocks_[*at] : nullptr;
}

std::vector<size_t> ArrayFormulas::inside(const CellRange& area) const {
  if (blocks_.empty()) return {};
  std::vector<size_t> found = blocks_.findAllIntersecting(area);
  if (!std::ranges::all_of(found, [&](size_t at) { return area.contains(blocks_[at]); })) refusePart();
  return found;
}

ArrayFormulas ArrayFormulas::shifted(const LineShift& shift) const {
  ArrayFormulas result;
  const CellRange lost = shift.lostCells();
  for (size_t at = 0; at < blocks_.size(); ++at) {
    const CellRange& block = blocks_[at];
    const auto [first, last] =
        shift.movesRows() ? std::pair(block.rowFirst, block.rowLast) : std::pair(block.colFirst, block.colLast);
    // Inserting cuts a block only behind its first line: rows 3 to 6 are cut by an insertion at 5,
    // but move whole for one at 3. Deleting cuts a block that it takes in part.
    const bool isCut =
        shift.insert ? first < shift.first && shift.first <= last : block.intersects(lost) && !lost.contains(block);
    if (isCut) refusePart();
    if (block.intersects(lost)) {
      if (shift.insert) shift.refuseLoss();
      // A deletion that covers the whole block simply drops it from the result.
      continue;
    }
    result.blocks_.add(*shift.moved(block));
  }
  return result;
}

ArrayFormulas ArrayFormulas::reordered(const CellRange& range, std::span<const int> sourceRows) const {
  if (blocks_.empty()) return {};
  // How far each row moves, from the row before the range to the one after it, which stay; and how often that
  // distance has changed up to each row. A block moves whole where all its rows move alike.
  const int count = static_cast<int>(sourceRows.size());
  // The first and last slots stand for the rows outside the range and stay 0.
  std::vector<int> offsets(count + 2, 0);
  for (int target = 0; target < count; ++target) {
    const int source = sourceRows[target] - range.rowFirst;
    // Source rows 12, 10, 11 for a range from row 10 give offsets 0, 1, 1, -2, 0 and, below,
    // changes 0, 1, 1, 2, 3. A block in rows 10 to 11 moves down by 1; one in rows 11 to 12 is
    // refused.
    offsets[source + 1] = target - source;
  }
  std::vector<int> changes(offsets.size(), 0);
  for (size_t line = 1; line < offsets.size(); ++line) {
    changes[line] = changes[line - 1] + (offsets[line] != offsets[line - 1]);
  }
  const auto lineOf = [&](int row) { return std::clamp(row - range.rowFirst + 1, 0, count + 1); };

  std::vector<size_t> moving;
  std::vector<CellRange> arriving;
  for (const size_t at : blocks_.findAllIntersecting(range)) {
    CellRange block = blocks_[at];
    const int first = lineOf(block.rowFirst);
    const int offset = offsets[first];
    const bool isInsideCols = block.colFirst >= range.colFirst && block.colLast <= range.colLast;
    // Equal counts prove that no row between the ends moves differently, which comparing just the
    // end offsets would miss. A block wider than the range is accepted only if it stays put.
    if (changes[lineOf(block.rowLast)] != changes[first] || (offset != 0 && !isInsideCols)) refusePart();
    if (offset == 0) continue;
    moving.push_back(at);
    block.rowFirst += offset;
    block.rowLast += offset;
    arriving.push_back(block);
  }
  ArrayFormulas result = *this;
  // All old places go before any new one is added, since the positions refer to the index as it
  // was and a block may arrive where another is leaving.
  result.blocks_.erase(moving);
  for (const CellRange& block : arriving) result.blocks_.add(block);
  return result;
}

}  // namespace celvo::xlsx
