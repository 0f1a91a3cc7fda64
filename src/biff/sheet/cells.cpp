/*
 * Edits, loads, measures and writes the cells of a sheet. A cell may hold only a slot number, with
 * its formula in `formulas_` or its inline text in `labels_`, so a cell that is dropped or
 * overwritten has to go through `release`. Edits that may take the first cell of an array work out
 * beforehand which values the remaining members keep. Writes widen `bounds_`, while removals mark
 * it dirty, and the next query then works it out again from the index.
 */
#include "biff/sheet/cells.h"

#include "biff/book/book.h"
#include "common/converter.h"
#include "common/merge_limit.h"

namespace celvo::biff {

// The cell must hold a string: whatever is neither a shared string nor a formula is looked up in
// `labels_` by its slot.
std::string_view Cells::text(const Cell& cell) const {
  if (cell.is(CellKind::labelSst)) return book_.sst().extract(cell.isst());
  return isFormula(cell) ? block(cell).text() : labels_[cell.slot()].text();
}

std::string Cells::valueAsText(const Cell& cell) const {
  if (type(&cell) == CELLTYPE_NUMBER) return Converter::doubleToString15(number(cell));
  if (type(&cell) == CELLTYPE_BOOLEAN) return std::string(Converter::boolToString(boolean(cell)));
  // Whatever is neither a number nor a boolean is read as an error, so strings and blanks must not
  // get here.
  return std::string(Converter::errorToString(error(cell)));
}

void Cells::put(int row, int col, Cell cell) {
  cell.col = static_cast<uint8_t>(col);
  if (Cell* old = index_.find(row, col)) {
    // With an array in A1:A3, a write to A1 turns A2 and A3 into their cached values first, while
    // the array can still be found through A1. Freezing replaces cells in place, so `old` stays
    // valid.
    if (leadsArray(*old)) freeze(planRemoval({row, row, col, col}).frozen);
    replace(*old, cell);
  } else {
    index_.insert(row, cell);
  }
  bounds_.include(row, cell);
}

// A row that is there already takes each cell on its own: it came back to, or holds a place twice.
void Cells::loadAgain(int row, int col, Cell cell) {
  cell.col = static_cast<uint8_t>(col);
  // If row 5 brings columns 1, 2 and 2 again, the second 2 adds the gathered row to the index.
  // That cell and later ones of row 5 then go through `put`, because the row is no longer empty.
  if (row != rowInLoad_ || col <= colInLoad_) countLoadedRow();
  if (row == rowInLoad_ || index_.cellsOf(row).empty()) {
    gathered_.push_back(cell);
    rowInLoad_ = row;
    colInLoad_ = col;
    return;
  }
  // The new cell may be blank where the old one was filled, and `put` can only widen the range.
  if (find(row, col)) invalidateDimensions();
  put(row, col, cell);
}

void Cells::countLoadedRow() {
  if (rowInLoad_ < 0) return;
  index_.addRow(rowInLoad_, gathered_);
  bounds_.include(rowInLoad_, gathered_);
  // Clearing a vector keeps its capacity, so `loadBehind` can take the cells of the next row
  // without allocating.
  gathered_.clear();
  rowInLoad_ = colInLoad_ = -1;
}

void Cells::loadFormula(int row, int col, uint16_t ixfe, FormulaBlock formula) {
  load(row, col, Cell::formula(formulas_.add(std::move(formula))).withFormat(ixfe));
}

void Cells::loadLabel(int row, int col, uint16_t ixfe, XLUnicodeString text) {
  load(row, col, Cell::label(labels_.add(std::move(text))).withFormat(ixfe));
}

void Cells::putFormula(int row, int col, uint16_t ixfe, FormulaBlock formula) {
  // The new formula gets its slot before `put` releases that of the old cell, so the two cannot be
  // the same.
  put(row, col, Cell::formula(formulas_.add(std::move(formula))).withFormat(ixfe));
}

void Cells::putLabel(int row, int col, uint16_t ixfe, XLUnicodeString text) {
  put(row, col, Cell::label(labels_.add(std::move(text))).withFormat(ixfe));
}

void Cells::setFormat(int row, int col, uint16_t ixfe) {
  if (Cell* cell = index_.find(row, col)) {
    cell->ixfe = ixfe;
  } else {
    put(row, col, Cell::blank().withFormat(ixfe));
  }
}

void Cells::spreadFormat(const CellRange& range) {
  const Cell* topLeft = find(range.rowFirst, range.colFirst);
  // Read before `fill`, which may add cells and so end the validity of `topLeft`.
  const uint16_t ixfe = topLeft ? topLeft->ixfe : defaultCellFormat;
  // Above the limit no blanks are made, and only cells that exist take the format.
  if (placeCount(range) <= mostPlacesFilledByMerge) index_.fill(range, Cell::blank());
  index_.forEach(range, [&](int, Cell& cell) { cell.ixfe = ixfe; });
  bounds_.all.update(range.rowFirst, range.colFirst);
  bounds_.all.update(range.rowLast, range.colLast);
}

void Cells::copy(CellPosition source, CellPosition target) {
  const Cell* cell = find(source.row, source.col);
  if (!cell) throw cverror("empty cell");
  // `put` would copy the slot number as it is, and two cells would then share one text that either
  // could release.
  if (cell->is(CellKind::label)) throw cverror("unknown type of cell");
  if (source == target) return bounds_.include(source.row, *cell);
  checkArraysWhole({target.row, target.row, target.col, target.col});
  if (isFormula(*cell)) {
    copyFormula(source.row, *cell, target);
  } else {
    put(target.row, target.col, *cell);
  }
}

void Cells::clear(const CellRange& range) {
  checkArraysWhole(range);
  const Removal removal = planRemoval(range);
  freeze(removal.frozen);
  for (const Cell& cell : removal.released) release(cell);
  index_.eraseIf(range, [](const Cell&) { return true; });
  invalidateDimensions();
}

void Cells::clearBlanks(const CellRange& range) noexcept {
  // Blanks have no slot or shared string and belong to no array, so there is nothing to check or
  // release.
  index_.eraseIf(range, [](const Cell& cell) { return cell.is(CellKind::blank); });
  invalidateDimensions();
}

void Cells::shift(const LineShift& shift) {
  checkArraysWhole(shift);
  // Has to run before the index and the group ranges move, since it finds the lost cells and array
  // members at their old places.
  Removal removal = planRemoval(shift.lostCells());
  index_.shift(shift);
  // Frozen cells lie outside the lost range, so each has a new place; `freeze` looks them up in
  // the index that has already moved.
  for (Frozen& cell : removal.frozen) cell.place = *shift.moved(cell.place);
  freeze(removal.frozen);
  for (const Cell& cell : removal.released) release(cell);
  // A group whose range is lost keeps its old one and stays in `groups_`, because formulas refer
  // to groups by position.
  for (FormulaGroup& group : groups_) group.ref = shift.moved(group.ref).value_or(group.ref);
  invalidateDimensions();
}

Cells::Removal Cells::planRemoval(const CellRange& range) {
  Removal removal;
  index_.forEach(range, [&](int, const Cell& cell) {
    // Only these kinds hold something that `release` has to deal with.
    if (isFormula(cell) || cell.is(CellKind::label) || cell.is(CellKind::labelSst)) removal.released.push_back(cell);
    if (!leadsArray(cell)) return;
    const FormulaGroup* array = arrayOf(cell);
    index_.forEach(array->ref, [&](int row, const Cell& member) {
      // The range of an array may also hold cells written over its members, hence the comparison
      // of groups. Members inside `range` are left out, as they go away themselves.
      if (arrayOf(member) == array && !range.contains(row, member.col)) {
        removal.frozen.push_back({{row, member.col}, cachedValue(member)});
      }
    });
  });
  return removal;
}

void Cells::freeze(const std::vector<Frozen>& frozen) noexcept {
  for (const auto& [place, value] : frozen) replace(*index_.find(place.row, place.col), value);
}

void Cells::replace(Cell& old, Cell cell) noexcept {
  release(old);
  // A value from `cachedValue` carries no column of its own, so it takes that of the cell it
  // replaces.
  cell.col = old.col;
  old = cell;
}

void Cells::release(const Cell& cell) noexcept {
  // The string itself stays in the book, since other cells may use it; this only notes that it may
  // be unused.
  if (cell.is(CellKind::labelSst)) sstOverwritten_ = true;
  if (cell.is(CellKind::label)) labels_.release(cell.slot());
  if (isFormula(cell)) formulas_.release(cell.slot());
}

void Cells::Bounds::include(int row, std::span<const Cell> cells) {
  if (cells.empty()) return;
  const auto isFilled = [](const Cell& cell) { return !cell.is(CellKind::blank); };
  // Needs the cells of one row in column order. A blank in column 2, a number in 4 and a blank in
  // 7 give 2 to 7 for `all`, but only 4 for `filled`.
  all.update(row, cells.front().col, cells.back().col);
  if (const auto first = std::ranges::find_if(cells, isFilled); first != cells.end()) {
    filled.update(row, first->col, std::find_if(cells.rbegin(), cells.rend(), isFilled)->col);
  }
}

const Cells::Bounds& Cells::bounds() const {
  if (bounds_.dirty) {
    Bounds fresh;  // apart from the member, so that the compiler can keep it in registers
    index_.forEachRow([&](int row, std::span<const Cell> cells) { fresh.include(row, cells); });
    // This also resets `dirty`, which is false in `fresh`.
    bounds_ = fresh;
  }
  return bounds_;
}

void Cells::write(XlsWriter& xls) const {
  std::vector<std::optional<CellPosition>> masters(groups_.size());
  const auto writeFormula = [&](CellPosition place, const Cell& cell) {
    const FormulaBlock& formula = block(cell);
    if (!formula.group) return formula.write(xls, place, cell.ixfe);
    std::optional<CellPosition>& master = masters[*formula.group];
    // If the first cell of a shared formula was cleared, the next one met here becomes the master
    // for itself and all later cells of the group.
    if (!master) master = place;
    formula.write(xls, place, cell.ixfe, groups_[*formula.group], *master);
  };
  index_.forEachRow([&](int row, std::span<const Cell> cells) {
    for (const Cell& cell : cells) {
      const auto begin = [&](RecordId id) -> XlsWriter& {
        return xls.record(id).u16(static_cast<uint16_t>(row)).u16(cell.col).u16(cell.ixfe);
      };
      switch (cell.kind()) {
        case CellKind::rk:
          begin(RecordId::RK).u32(cell.rkNumber());
          break;
        case CellKind::number:
          begin(RecordId::Number).f64(cell.value());
          break;
        case CellKind::labelSst:
          begin(RecordId::LabelSst).u32(cell.isst());
          break;
        case CellKind::blank:
          begin(RecordId::Blank);
          break;
        case CellKind::boolErr:
          begin(RecordId::BoolErr).u8(cell.bBoolErr()).u8(cell.fError());
          break;
        case CellKind::label:
          labels_[cell.slot()].write(begin(RecordId::Label));
          break;
        case CellKind::formula:
          writeFormula({row, cell.col}, cell);
          break;
      }
    }
  });
}

}  // namespace celvo::biff
