// The members of `Cells` that deal with formula groups.

#include "biff/book/book.h"
#include "biff/sheet/cells.h"

namespace celvo::biff {
namespace {

/// Whether a cell whose tokens point to the master of `group` is one of its cells.
bool belongsTo(const FormulaGroup& group, const FormulaBlock& block, int row, int col) {
  if (block.formula.isTable() != (group.id == RecordId::Table)) return false;
  return group.isShared() || group.ref.contains(row, col);
}

}  // namespace

std::string Cells::formulaText(int row, const Cell& cell) const {
  const FormulaBlock& own = block(cell);
  const std::optional<CellPosition> master = own.master();
  if (!master || own.formula.isTable()) return own.formula.get(book_.names(), book_.formulaStyle(), row, cell.col);
  if (own.group) return groups_[*own.group].formula.getShared(book_.names(), book_.formulaStyle(), row, cell.col);
  return "?";
}

const FormulaGroup* Cells::arrayOf(const Cell& cell) const {
  if (!isFormula(cell) || !block(cell).group) return nullptr;
  const FormulaGroup& group = groups_[*block(cell).group];
  return group.isShared() ? nullptr : &group;
}

Cell Cells::cachedValue(const Cell& cell) {
  const auto value = [&] {
    switch (type(&cell)) {
      case CELLTYPE_NUMBER:
        return Cell::shortestNumber(number(cell));
      case CELLTYPE_STRING:
        return Cell::labelSst(book_.sst().insert(text(cell)));
      case CELLTYPE_BOOLEAN:
        return Cell::boolean(boolean(cell));
      case CELLTYPE_ERROR:
        return Cell::error(error(cell));
      default:
        return Cell::blank();
    }
  };
  return value().withFormat(cell.ixfe);
}

void Cells::copyFormula(int sourceRow, const Cell& source, CellPosition target) {
  FormulaBlock copy = block(source);
  if (const FormulaGroup* array = arrayOf(source)) {
    // The first cell of an array has the same result as an array of its own; any other cell has only its value.
    if (!copy.leadsGroup || array->id != RecordId::Array) return put(target.row, target.col, cachedValue(source));
    FormulaGroup own = *array;
    own.ref = {target.row, target.row, target.col, target.col};
    copy.group = static_cast<uint32_t>(groups_.size());
    groups_.push_back(std::move(own));
  } else if (copy.group) {
    copy.formula = groups_[*copy.group].formula.unshared(sourceRow, source.col);
    copy.grbit &= ~FormulaBlock::fShrFmla;
    copy.group.reset();
  }
  putFormula(target.row, target.col, source.ixfe, std::move(copy));
}

void Cells::finishLoad(std::map<CellPosition, FormulaGroup> groups) {
  sstOverwritten_ = false;
  if (groups.empty()) return;
  invalidateDimensions();

  std::map<CellPosition, uint32_t> positions;
  for (auto& [master, group] : groups) {
    positions.emplace_hint(positions.end(), master, groups_.size());
    groups_.push_back(std::move(group));
  }
  std::vector<bool> hasMaster(groups_.size());
  index_.forEach(wholeSheet, [&](int row, const Cell& cell) {
    if (!isFormula(cell)) return;
    FormulaBlock& member = formulas_[cell.slot()];
    const std::optional<CellPosition> master = member.master();
    const auto found = master ? positions.find(*master) : positions.end();
    if (found == positions.end() || !belongsTo(groups_[found->second], member, row, cell.col)) return;
    member.group = found->second;
    if (member.leadsGroup) hasMaster[found->second] = true;
  });
  index_.forEach(wholeSheet, [&](int, Cell& cell) {
    if (arrayOf(cell) && !hasMaster[*block(cell).group]) replace(cell, cachedValue(cell));
  });
}

}  // namespace celvo::biff
