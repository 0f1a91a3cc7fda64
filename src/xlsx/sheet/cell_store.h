#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/line_shift.h"
#include "xlsx/sheet/array_formulas.h"
#include "xlsx/sheet/dimensions.h"
#include "xlsx/sheet/row.h"
#include "xlsx/sheet/shared_formulas.h"

namespace celvo::xlsx {

/// The content of `sheetData`: the rows with their cells, the groups of shared formulas and the blocks of array
/// formulas among them, and the used range. Look-ups take any position; changes take positions inside the sheet, and
/// happen whole or not at all. A change that would take part of a block fails with "can't change part of an array
/// formula". A pointer to a row or a cell is valid until the next change.
class CellStore {
 public:
  CellStore() = default;
  explicit CellStore(Rows rows);

  const Rows& rows() const { return rows_; }
  const Row* findRow(int row) const { return rows_.find(row); }
  const Cell* findCell(int row, int col) const {
    const Row* found = findRow(row);
    return found ? found->findCell(col) : nullptr;
  }

  /// The row, added when it is missing, for a change of its settings. The used range stays.
  Row& overwriteRow(int row) { return rows_.obtain(row); }

  /// The array formulas and data tables that cover several cells.
  const ArrayFormulas& arrays() const { return arrays_; }

  /// Puts `cell` in place of what is there. A shared formula's master first hands its role on, which throws when a
  /// reference would leave the sheet. In a block only a new array formula may take the top-left cell of an array;
  /// it then takes the whole block, whose other cells lose their results.
  void write(CellPosition position, Cell cell);
  /// Throws for a cell of a block, unless it is the top-left cell of an array and the cell to come an array formula.
  void checkWrite(CellPosition position, bool isArrayFormula) const {
    if (const CellRange* block = arrays_.find(position)) checkBlockWrite(*block, position, isArrayFormula);
  }
  /// Changes the format alone. A missing cell is added, unless the format is removed.
  void setStyle(CellPosition position, std::optional<uint32_t> style);
  /// The same for every cell of a range but its top-left one (see merge_limit.h). The used range takes in all of it.
  void spreadStyle(const CellRange& range, std::optional<uint32_t> style);

  /// Calls `visit(text)` for each stored formula text: those of ordinary formulas, arrays, data tables and the masters
  /// of shared formulas. The visitor may change a text, but not what kind of reference it makes.
  template <class Visit>
  void forEachFormulaText(Visit visit) {
    rows_.forEach([&](int, Row& row) {
      for (Cell& cell : row.cells) {
        if (Formula* formula = cell.formula(); formula && !formula->text.empty()) visit(formula->text);
      }
    });
  }

  /// The stored text of `formula` for a cell at `position`: its own, or the one that it shares.
  std::string formulaText(const Formula& formula, CellPosition position) const;
  /// `cell`, which is at `source`, as it would be at `target`.
  Cell copyFor(const Cell& cell, CellPosition source, CellPosition target) const;

  /// Deletes the cells of `range`, which may reach beyond the sheet. A row that is left without cells goes with its
  /// settings, and so does one that had none, where the range touches the used range as it was last known.
  void clear(const CellRange& range);

  /// The two steps of an insertion or removal. The first throws for a cell that would be pushed off the sheet, and
  /// for a block that would be cut, and changes nothing that a caller can see; the second, given what the first
  /// returned, fails only for lack of memory.
  [[nodiscard]] ArrayFormulas prepareShift(const LineShift& shift);
  void shift(const LineShift& shift, ArrayFormulas&& arrays);

  /// Within the columns of `range`, gives its i-th row the cells that were in row `sourceRows[i]`. The list holds
  /// each row of the range once. A block moves only with all its rows, by one distance.
  void reorderRows(const CellRange& range, std::span<const int> sourceRows);

  /// The used range of all rows and cells, and that of the cells with a value or a formula. Both grow with every
  /// write, and shrink only by a clear, an insertion or a removal.
  const XMLDimensions& dimensions() const { return usedRanges().all; }
  const XMLDimensions& filledDimensions() const { return usedRanges().filled; }
  void widen(CellPosition position) { used_.all.update(position.row, position.col); }
  void widenFilled(CellPosition position) { used_.filled.update(position.row, position.col); }
  void widenToRow(int row) { used_.all.updateRow(row); }

 private:
  /// Adds a row that has room for a cell.
  Row& addRow(int number);
  struct UsedRanges {
    XMLDimensions all;
    XMLDimensions filled;
  };

  const UsedRanges& usedRanges() const {
    if (dimensionsStale_) recomputeDimensions();
    return used_;
  }
  void recomputeDimensions() const;
  void checkBlockWrite(const CellRange& block, CellPosition position, bool isArrayFormula) const;
  Cell& overwriteCell(CellPosition position);
  /// Leaves the cells of a block but its top-left one with their formats alone.
  void dropResults(const CellRange& block) noexcept;
  /// Makes sure that adding the missing cells of a range, the top-left one apart, cannot fail.
  void reserveCells(const CellRange& range);
  void shiftRows(const LineShift& shift);
  void shiftCols(const LineShift& shift) noexcept;

  Rows rows_;
  SharedFormulas sharedFormulas_;
  ArrayFormulas arrays_;
  mutable UsedRanges used_;
  mutable bool dimensionsStale_ = false;
};

}  // namespace celvo::xlsx
