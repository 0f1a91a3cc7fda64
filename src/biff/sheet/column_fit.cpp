/*
 * Works out how wide columns must be for their contents and sets those widths. `fitColumns` walks
 * the used columns of an area and asks `fittedWidth` for each; that hands the book's auto-fit a
 * callback which turns one place at a time into a text or number with its font and format. Places
 * without anything to measure yield no value.
 */
#include "biff/sheet/column_fit.h"

#include "biff/book/book.h"
#include "biff/sheet/sheet.h"

namespace celvo::biff {
namespace {

FitFont fontOf(const XF& format, const Styles& styles) {
  const std::optional<size_t> position = styles.findFont(format.fontIndex);
  // A font index that the styles do not know gives the default `FitFont`.
  if (!position) return {};
  const Font& font = styles.font(*position);
  return {font.name.text(), font.size(), font.bold()};
}

std::optional<FitCell> fitCell(const Sheet& sheet, int row, int col) {
  const Cell* cell = sheet.cells().find(row, col);
  const CellType type = sheet.cells().type(cell);
  // An empty place has a null `cell` and the type CELLTYPE_EMPTY, so it leaves here, and `cell`
  // can be dereferenced below. Formulas count by their cached result.
  if (type != CELLTYPE_STRING && type != CELLTYPE_NUMBER) return std::nullopt;
  Styles& styles = sheet.book().styles();
  if (cell->ixfe >= styles.formatCount() || sheet.mergedRanges().find(row, col)) return std::nullopt;

  const XF& format = styles.format(cell->ixfe);
  FitCell fit;
  fit.font = fontOf(format, styles);
  if (type == CELLTYPE_STRING) {
    fit.text = sheet.cells().text(*cell);
  } else {
    fit.number = sheet.cells().number(*cell);
    fit.numFormat = format.formatIndex;
    fit.numFormatCode = styles.numFormats().code(format.formatIndex).value_or("");
  }
  return fit;
}

}  // namespace

double fittedWidth(const Sheet& sheet, int col, int rowFirst, int rowLast) {
  const Dimensions& used = sheet.cells().dimensions();
  const auto cellAt = [&](int row) { return fitCell(sheet, row, col); };
  return sheet.book().autoFit().calcMinWidth(cellAt, rowFirst, rowLast, used.rwMic, used.rwMac);
}

void fitColumns(Sheet& sheet, const CellRange& area) {
  binaryLimits.check(area.rowFirst, area.colFirst);
  if (area.colLast != -1) binaryLimits.checkCol(area.colLast);
  const Dimensions used = sheet.cells().dimensions();
  const int colLast = std::min<int>(area.colLast == -1 ? binaryLimits.cols - 1 : area.colLast, used.colMac);
  // Both ends are cut to the used columns: with 5 as the first used column, an area from column 3
  // starts at 5.
  for (int col = std::max<int>(area.colFirst, used.colMic); col <= colLast; ++col) {
    sheet.setCol(col, col, fittedWidth(sheet, col, area.rowFirst, area.rowLast), std::nullopt, false);
  }
}

}  // namespace celvo::biff
