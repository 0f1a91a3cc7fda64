#pragma once

#include <functional>
#include <map>
#include <span>

#include "biff/records/formula_block.h"
#include "biff/records/layout_records.h"
#include "biff/sheet/sheet_index.h"
#include "biff/sheet/slot_pool.h"

namespace celvo::biff {

class Book;

/// A sheet's cells with their formulas and inline texts, and the range that they use. Places must lie inside the sheet.
/// A pointer or reference to a cell is valid until the next change.
///
/// A cell of a formula group holds the group's position, not its master's place: the first cell that is left becomes
/// the master when the sheet is written. So a shared formula outlives any of its cells at no cost. An array or a data
/// table stays whole: its range names exactly its cells, and an edit that would change some of them but not all fails.
class Cells {
 public:
  explicit Cells(Book& book) : book_(book) {}

  /// Null for an empty cell.
  const Cell* find(int row, int col) const { return index_.find(row, col); }
  const SheetIndex& index() const { return index_; }

  /// A formula has the type of its cached result, and the getters below give that result.
  CellType type(const Cell* cell) const {
    if (!cell) return CELLTYPE_EMPTY;
    return isFormula(*cell) ? block(*cell).val.cellType() : plainType(*cell);
  }
  /// `type` of a cell that holds no formula.
  static CellType plainType(const Cell& cell) {
    if (cell.is(CellKind::boolErr)) return cell.fError() ? CELLTYPE_ERROR : CELLTYPE_BOOLEAN;
    static constexpr CellType types[] = {CELLTYPE_NUMBER,  CELLTYPE_NUMBER, CELLTYPE_STRING, CELLTYPE_BLANK,
                                         CELLTYPE_BOOLEAN, CELLTYPE_EMPTY,  CELLTYPE_STRING};
    return types[static_cast<size_t>(cell.kind())];
  }
  double number(const Cell& cell) const { return isFormula(cell) ? block(cell).val.doubleValue() : cell.value(); }
  bool boolean(const Cell& cell) const { return isFormula(cell) ? block(cell).val.boolValue() : cell.bBoolErr() == 1; }
  uint8_t error(const Cell& cell) const { return isFormula(cell) ? block(cell).val.errorValue() : cell.bBoolErr(); }
  std::string_view text(const Cell& cell) const;

  /// A number, boolean or error as it is shown.
  std::string valueAsText(const Cell& cell) const;

  /// The formula of a formula cell in `row`, in the book's notation; "?" when it points to a cell without a formula.
  std::string formulaText(int row, const Cell& cell) const;

  /// These replace whatever the place holds.
  void put(int row, int col, Cell cell);

  /// `put` for a load, which calls `countLoadedRow` at its end. Until a place is given a second cell, the range of
  /// the cells is that of a new sheet with these cells; after, it is worked out again when it is next asked for.
  ///
  /// The cells of a new row that arrive from the left are gathered apart and added as a whole when the load leaves
  /// the row, so that the row takes one piece of memory of its final size: `find` and `index` see them only then.
  void load(int row, int col, Cell cell) {
    if (!loadBehind(row, col, cell)) loadAgain(row, col, cell);
  }
  /// The cheap part of `load`: takes a cell right of the last one in the row that the load gathers, inside the
  /// sheet, and returns whether it did.
  bool loadBehind(int row, int col, Cell cell) {
    if (row != rowInLoad_ || col <= colInLoad_ || col >= binaryLimits.cols) return false;
    if (gathered_.size() == gathered_.capacity()) return false;
    cell.col = static_cast<uint8_t>(col);
    colInLoad_ = col;
    gathered_.push_back(cell);
    return true;
  }
  /// The rest of `load`, for a cell that the load keeps.
  void loadAgain(int row, int col, Cell cell);
  void loadFormula(int row, int col, uint16_t ixfe, FormulaBlock formula);
  void loadLabel(int row, int col, uint16_t ixfe, XLUnicodeString text);
  void countLoadedRow();
  /// Around the records of a load, whose rows are carved from a few large blocks (see `SheetIndex::beginLoad`). A
  /// load that stops before `countLoadedRow` fails, and the row that it gathered is dropped.
  void beginLoad() { index_.beginLoad(); }
  void endLoad() noexcept {
    rowInLoad_ = -1;
    gathered_ = {};
    index_.endLoad();
  }
  void putFormula(int row, int col, uint16_t ixfe, FormulaBlock formula);
  void putLabel(int row, int col, uint16_t ixfe, XLUnicodeString text);

  /// An empty cell becomes a blank.
  void setFormat(int row, int col, uint16_t ixfe);

  /// Gives all cells of a range the format of its top-left one; empty cells become blanks (see merge_limit.h).
  void spreadFormat(const CellRange& range);

  /// Copies value and format. The copy of a formula reads the same as its source. Fails like `checkArraysWhole`.
  void copy(CellPosition source, CellPosition target);

  /// Lets `rewrite` change the operands of the tokens of every formula: those of the cells, and of the shared and array
  /// formulas; it returns whether it changed any. Sizes stay, so nothing else moves.
  void rewriteTokens(const std::function<bool(std::span<uint8_t>)>& rewrite);

  /// Fail with "can't change part of an array formula" for an edit that would take some but not all of the cells of an
  /// array or a data table: those of `range`, or those that `shift` drops or moves.
  void checkArraysWhole(const CellRange& range) const;
  void checkArraysWhole(const LineShift& shift) const;

  /// These two fail like `checkArraysWhole`, before any change.
  void clear(const CellRange& range);
  void shift(const LineShift& shift);
  void clearBlanks(const CellRange& range) noexcept;

  /// The range of all cells, and that of the cells that are not blank. Writes only widen them; they shrink again after
  /// cells were cleared or moved, and at a save.
  const Dimensions& dimensions() const { return bounds().all; }
  const Dimensions& filledDimensions() const { return bounds().filled; }
  void includeRow(int row) { bounds_.all.updateRow(row); }
  void includePlace(int row, int col) { bounds_.all.update(row, col); }
  void invalidateDimensions() const { bounds_.dirty = true; }

  /// Whether a cell has let go of a shared string, which may be unused since.
  bool isSstOverwritten() const { return sstOverwritten_; }

  /// Calls `visit(isst)`, which may change it, for every cell that holds a shared string.
  template <class Visit>
  void forEachSharedString(Visit visit) {
    index_.forEach(wholeSheet, [&](int, Cell& cell) {
      if (cell.is(CellKind::labelSst)) visit(cell.isst());
    });
  }

  /// Ends a load: joins the cells to the groups, which are given by the places to which their cells point.
  void finishLoad(std::map<CellPosition, FormulaGroup> groups);

  void write(XlsWriter& xls) const;

 private:
  struct Bounds {
    Dimensions all;
    Dimensions filled;
    bool dirty = false;

    void include(int row, const Cell& cell) {
      all.update(row, cell.col);
      if (!cell.is(CellKind::blank)) filled.update(row, cell.col);
    }
    void include(int row, std::span<const Cell> cells);
  };

  /// A cell of an array that loses its master, and the plain value that takes its place.
  struct Frozen {
    CellPosition place;
    Cell value;
  };

  /// All that the removal of a range's cells involves, worked out beforehand so that the removal cannot fail.
  struct Removal {
    std::vector<Cell> released;
    std::vector<Frozen> frozen;
  };

  static bool isFormula(const Cell& cell) { return cell.is(CellKind::formula); }
  const FormulaBlock& block(const Cell& cell) const { return formulas_[cell.slot()]; }

  /// The array or data table that a cell belongs to, or null.
  const FormulaGroup* arrayOf(const Cell& cell) const;
  bool leadsArray(const Cell& cell) const { return arrayOf(cell) && block(cell).leadsGroup; }
  /// Fails for a cell of `range` that belongs to an array over several cells for which `cuts(its range)` holds.
  template <class Cuts>
  void refuseCut(const CellRange& range, Cuts cuts) const;
  /// The block of a loaded array's cells that begins at `first` and reaches as far as they do; none without `first`.
  std::optional<CellRange> loadedPart(uint32_t group, CellPosition first) const;
  Cell cachedValue(const Cell& cell);
  void copyFormula(int sourceRow, const Cell& source, CellPosition target);

  Removal planRemoval(const CellRange& range);
  void freeze(const std::vector<Frozen>& frozen) noexcept;
  void replace(Cell& old, Cell cell) noexcept;
  void release(const Cell& cell) noexcept;

  const Bounds& bounds() const;

  Book& book_;
  SheetIndex index_;
  SlotPool<FormulaBlock> formulas_;
  SlotPool<XLUnicodeString> labels_;
  std::vector<FormulaGroup> groups_;
  mutable Bounds bounds_;
  int rowInLoad_ = -1;  ///< The new row that a load gathers cells for, which is not in `index_` yet.
  int colInLoad_ = -1;  ///< The column of its last cell.
  std::vector<Cell> gathered_;
  bool sstOverwritten_ = false;
};

}  // namespace celvo::biff
