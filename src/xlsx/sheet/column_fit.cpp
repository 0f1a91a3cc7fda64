/*
 * Sets column widths, either as given or measured from the cells. `FittedWidths` scans an area
 * once on construction, keeps the widest result for each column, and is then only asked through
 * `of`. Both public functions pass these results to the sheet's `Columns`, where a missing width
 * leaves the present one unchanged. `fitColumns` makes a second scan over all used rows when a
 * column has nothing to measure in its area.
 */
#include "xlsx/sheet/column_fit.h"

#include <unordered_map>

#include "xlsx/sheet/cell_values.h"
#include "xlsx/sheet/sheet.h"
#include "xlsx/styles/styles.h"

namespace celvo::xlsx {
namespace {

/// What a cell's format contributes to its measure.
FitCell formatOf(Styles& styles, uint32_t style) {
  FitCell fit;
  if (const std::optional<Font> font = styles.fontOfFormat(style)) {
    fit.font = {std::string(font->name()), font->size(), font->flag(FontFlag::bold)};
  }
  fit.numFormat = styles.format(style).numFormat();
  fit.numFormatCode = styles.format(style).customNumFormat().value_or("");
  return fit;
}

// Booleans, errors and empty inline strings do not widen a column.
bool isMeasurable(const Cell& cell) {
  const bool hasValue = !isBlank(cell) && cell.value() != Cell::Value::inlineEmpty;
  return hasValue && (cell.cellType() == CELLTYPE_STRING || cell.cellType() == CELLTYPE_NUMBER);
}

/// The widths in characters that the strings and numbers of an area need, for the columns that have any. Merged cells
/// do not count.
class FittedWidths {
 public:
  FittedWidths(Sheet& sheet, const CellRange& area) : book_(sheet.book()), autoFit_(book_.autoFit()) {
    sheet.cells().rows().forEach(area.rowFirst, area.rowLast, [&](int number, const Row& row) {
      // The loop relies on the cells of a row being in column order: it starts at the first place
      // for the area and stops at the first cell past it.
      for (size_t i = row.placeOf(area.colFirst); i < row.cells.size() && row.cells[i].col() <= area.colLast; ++i) {
        const Cell& cell = row.cells[i];
        if (isMeasurable(cell) && !sheet.mergedRanges().find(number, cell.col())) measure(cell);
      }
    });
  }

  std::optional<double> of(int col) const {
    const auto found = widths_.find(col);
    return found == widths_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  void measure(const Cell& cell) {
    const uint32_t style = cell.style().value_or(0);
    // A format number that the styles do not hold cannot be looked up, so the cell is left out of
    // the measure.
    if (style >= book_.styles().formatSize()) return;
    if (!formats_.contains(style)) formats_.emplace(style, formatOf(book_.styles(), style));
    // A copy, because the number or text of this cell is filled in next and must not reach the
    // next cell of the same format.
    FitCell fit = formats_[style];
    if (cell.isNumeric()) {
      fit.number = numberOf(cell, book_);
    } else {
      fit.text = stringOf(cell, book_, scratch_);
    }
    // A negative width means no result. The test comes before `widths_` is touched, since
    // `operator[]` would add the column with width 0 and `of` would then report it as fitted.
    if (const double width = autoFit_.getCellWidth(fit); width >= 0) {
      widths_[cell.col()] = std::max(widths_[cell.col()], width);
    }
  }

  // Must stay ahead of `autoFit_`, whose initializer reads it.
  const Book& book_;
  AutoFit autoFit_;
  std::unordered_map<uint32_t, FitCell> formats_;
  std::unordered_map<int, double> widths_;
  std::string scratch_;
};

}  // namespace

void setCol(Sheet& sheet, int colFirst, int colLast, double width, std::optional<uint32_t> style, bool hidden) {
  // Written this way so that NaN also lands here; it then gives no width, and only format and
  // visibility are set.
  if (!(width < 0)) {
    sheet.columns().setCol(colFirst, colLast, {width >= 0 ? std::optional(width) : std::nullopt, style, hidden});
    return;
  }
  const FittedWidths widths(sheet, {0, wholeSheet.rowLast, colFirst, colLast});
  // A column without measurable cells keeps its width but still gets the format and visibility.
  for (int col = colFirst; col <= colLast; ++col) sheet.columns().setCol(col, col, {widths.of(col), style, hidden});
}

void fitColumns(Sheet& sheet, const CellRange& area) {
  const XMLDimensions used = sheet.cells().dimensions();
  const int colFirst = std::max(area.colFirst, used.firstCol);
  const int colLast = std::min({area.colLast == -1 ? used.colEnd : area.colLast, used.colEnd, xmlLimits.cols - 1});
  const FittedWidths inArea(sheet, {area.rowFirst, area.rowLast == -1 ? used.rowEnd : area.rowLast, colFirst, colLast});
  // When the area already takes in every used row, a second scan could find nothing more.
  const bool spansAllRows = area.rowFirst <= used.firstRow && area.rowLast == -1;
  std::optional<FittedWidths> inAllRows;
  for (int col = colFirst; col <= colLast; ++col) {
    std::optional<double> width = inArea.of(col);
    if (!width && !spansAllRows) {
      // Built once, at the first column that needs it. Starting at `col` is enough, as the loop
      // never goes back: if columns 2 to 5 are fitted and 3 is the first without a width, the scan
      // covers 3 to 5.
      if (!inAllRows) inAllRows.emplace(sheet, CellRange{0, used.rowEnd, col, colLast});
      width = inAllRows->of(col);
    }
    // Only the width is given, so format and visibility stay as they are.
    sheet.columns().setCol(col, col, {.width = width});
  }
}

}  // namespace celvo::xlsx
