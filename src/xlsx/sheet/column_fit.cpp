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

bool isMeasurable(const Cell& cell) {
  const bool hasValue = !isBlank(cell) && cell.value() != Cell::Value::inlineEmpty;
  return hasValue && (cell.cellType() == CELLTYPE_STRING || cell.cellType() == CELLTYPE_NUMBER);
}

}  // namespace

std::optional<double> fittedWidth(Sheet& sheet, int col, int rowFirst, int rowLast) {
  const Book& book = sheet.book();
  Styles& styles = book.styles();
  std::unordered_map<uint32_t, FitCell> formats;
  std::string scratch;
  const auto cellAt = [&](int row) -> std::optional<FitCell> {
    const Cell* cell = sheet.cells().findCell(row, col);
    if (!cell || !isMeasurable(*cell) || sheet.mergedRanges().find(row, col)) return std::nullopt;
    const uint32_t style = cell->style().value_or(0);
    if (style >= styles.formatSize()) return std::nullopt;
    if (!formats.contains(style)) formats.emplace(style, formatOf(styles, style));
    FitCell fit = formats[style];
    if (cell->isNumeric()) {
      fit.number = numberOf(*cell, book);
    } else {
      fit.text = stringOf(*cell, book, scratch);
    }
    return fit;
  };
  const XMLDimensions& used = sheet.cells().dimensions();
  if (col < used.firstCol || col >= used.colEnd) return std::nullopt;
  const double width = book.autoFit().calcMinWidth(cellAt, rowFirst, rowLast, used.firstRow, used.rowEnd);
  return width < 0 ? std::nullopt : std::optional(width);
}

void setCol(Sheet& sheet, int colFirst, int colLast, double width, std::optional<uint32_t> style, bool hidden) {
  if (!(width < 0)) {
    sheet.columns().setCol(colFirst, colLast, {width >= 0 ? std::optional(width) : std::nullopt, style, hidden});
    return;
  }
  std::vector<std::optional<double>> widths;
  for (int col = colFirst; col <= colLast; ++col) widths.push_back(fittedWidth(sheet, col, -1, -1));
  for (int col = colFirst; col <= colLast; ++col) {
    sheet.columns().setCol(col, col, {widths[col - colFirst], style, hidden});
  }
}

void fitColumns(Sheet& sheet, const CellRange& area) {
  const XMLDimensions used = sheet.cells().dimensions();
  const int colLast = std::min({area.colLast == -1 ? used.colEnd : area.colLast, used.colEnd, xmlLimits.cols - 1});
  for (int col = std::max(area.colFirst, used.firstCol); col <= colLast; ++col) {
    const std::optional<double> width = fittedWidth(sheet, col, area.rowFirst, area.rowLast);
    sheet.columns().setCol(col, col, {.width = width ? width : fittedWidth(sheet, col, -1, -1)});
  }
}

}  // namespace celvo::xlsx
