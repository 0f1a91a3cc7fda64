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

// Every write checks its cell: without formula groups there is no array to look for.
template <class Cuts>
void Cells::refuseCut(const CellRange& range, Cuts cuts) const {
  if (groups_.empty()) return;
  index_.forEach(range, [&](int, const Cell& cell) {
    const FormulaGroup* array = arrayOf(cell);
    if (array && !array->ref.isCell() && cuts(array->ref)) throw cverror(messages::partOfArray);
  });
}

void Cells::checkArraysWhole(const CellRange& range) const {
  refuseCut(range, [&](const CellRange& array) { return !range.contains(array); });
}

void Cells::checkArraysWhole(const LineShift& shift) const {
  checkArraysWhole(shift.lostCells());
  if (!shift.insert) return;
  // Lines inserted in front of an array's line that is not its first one would tear it apart.
  const bool rows = shift.movesRows();
  const CellRange line = rows ? CellRange{shift.first, shift.first, 0, wholeSheet.colLast}
                              : CellRange{0, wholeSheet.rowLast, shift.first, shift.first};
  refuseCut(line, [&](const CellRange& array) { return (rows ? array.rowFirst : array.colFirst) < shift.first; });
}

std::optional<CellRange> Cells::loadedPart(uint32_t group, CellPosition first) const {
  const auto belongs = [&](int row, int col) {
    const Cell* cell = find(row, col);
    return cell && isFormula(*cell) && block(*cell).group == group;
  };
  if (!belongs(first.row, first.col)) return std::nullopt;
  const CellRange& ref = groups_[group].ref;
  CellRange part{first.row, first.row, first.col, first.col};
  while (part.colLast < ref.colLast && belongs(part.rowFirst, part.colLast + 1)) ++part.colLast;
  const auto rowBelongs = [&](int row) {
    for (int col = part.colFirst; col <= part.colLast; ++col) {
      if (!belongs(row, col)) return false;
    }
    return true;
  };
  while (part.rowLast < ref.rowLast && rowBelongs(part.rowLast + 1)) ++part.rowLast;
  return part;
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
  // A cell that points to an array from outside its range keeps only its value.
  std::vector<CellPosition> strays;
  index_.forEach(wholeSheet, [&](int row, const Cell& cell) {
    if (!isFormula(cell)) return;
    FormulaBlock& member = formulas_[cell.slot()];
    const std::optional<CellPosition> master = member.master();
    const auto found = master ? positions.find(*master) : positions.end();
    if (found == positions.end()) return;
    const FormulaGroup& group = groups_[found->second];
    if (belongsTo(group, member, row, cell.col)) {
      member.group = found->second;
    } else if (!group.isShared()) {
      strays.push_back({row, cell.col});
    }
  });
  // An array keeps the block of its cells that begins at its first cell; the others keep their values.
  std::vector<bool> isWhole(groups_.size());
  for (const auto& [master, position] : positions) {
    FormulaGroup& array = groups_[position];
    if (array.isShared()) continue;
    const std::optional<CellRange> part = loadedPart(position, master);
    if (!part) continue;
    array.ref = *part;
    isWhole[position] = true;
  }
  index_.forEach(wholeSheet, [&](int row, Cell& cell) {
    const FormulaGroup* array = arrayOf(cell);
    if (!array) return;
    if (!isWhole[*block(cell).group] || !array->ref.contains(row, cell.col)) return replace(cell, cachedValue(cell));
    formulas_[cell.slot()].leadsGroup = row == array->ref.rowFirst && cell.col == array->ref.colFirst;
  });
  for (const CellPosition& place : strays) {
    Cell& cell = *index_.find(place.row, place.col);
    replace(cell, cachedValue(cell));
  }
}

void Cells::rewriteTokens(const std::function<bool(std::span<uint8_t>)>& rewrite) {
  // [MS-XLS] 2.4.4: an array's fields begin with grbit and chn, and then its formula: cce and the tokens.
  constexpr size_t arrayCceOffset = 6;
  constexpr size_t arrayTokensOffset = arrayCceOffset + sizeof(uint16_t);
  index_.forEach(wholeSheet, [&](int, Cell& cell) {
    if (isFormula(cell)) formulas_[cell.slot()].formula.rewriteTokens(rewrite);
  });
  for (FormulaGroup& group : groups_) {
    if (group.isShared()) {
      group.formula.rewriteTokens(rewrite);
    } else if (group.id == RecordId::Array && group.fields.size() >= arrayTokensOffset) {
      const size_t cce = loadLittleEndian<uint16_t>(&group.fields[arrayCceOffset]);
      const std::span<uint8_t> tokens(group.fields.data() + arrayTokensOffset,
                                      std::min(cce, group.fields.size() - arrayTokensOffset));
      rewrite(tokens);
    }
  }
}

}  // namespace celvo::biff
