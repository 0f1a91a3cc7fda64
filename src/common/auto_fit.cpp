/*
 * Estimates the column width that text and numbers need. A column's width is the largest of its
 * cells' widths, a number is measured through a sample text, and a text by its longest line. Where
 * the font tables give no answer, the width follows from the character count and the font size.
 */
#include "common/auto_fit.h"

#include <algorithm>

#include "common/font_widths.h"
#include "common/number_sample.h"
#include "common/unicode.h"

namespace celvo {
namespace {

std::string_view longestLine(std::string_view text) {
  std::string_view longest;
  std::size_t longestLength = 0;
  for (std::size_t start = 0; start < text.size();) {
    // On the last line `find` returns `npos`, and `substr` cuts the huge count to what is left.
    const std::string_view line = text.substr(start, text.find('\n', start) - start);
    // Lengths are code points, not bytes, and of equally long lines the first wins.
    if (const std::size_t length = codePointCount(line); length > longestLength) {
      longest = line;
      longestLength = length;
    }
    start += line.size() + 1;
  }
  return longest;
}

}  // namespace

double AutoFit::calcMinWidth(const CellAt& cellAt, int rowFirst, int rowLast, int usedFirst, int usedEnd) const {
  // `usedEnd` lies one past the last used row: with -1 and a `usedEnd` of 10, row 9 is the last.
  const int last = rowLast == -1 ? usedEnd - 1 : std::min(rowLast, usedEnd - 1);
  double width = -1;
  for (int row = std::max(rowFirst, usedFirst); row <= last; ++row) {
    if (const std::optional<FitCell> cell = cellAt(row)) width = std::max(width, getCellWidth(*cell));
  }
  return width;
}

double AutoFit::getCellWidth(const FitCell& cell) const {
  if (!cell.number) return getStringWidth(cell.text, cell.font);
  const std::string sample = numberSample(*cell.number, cell.numFormat, cell.numFormatCode);
  return sample.empty() ? -1 : getStringWidth(sample, cell.font);
}

double AutoFit::getStringWidth(std::string_view text, const FitFont& font) const {
  const std::string line = std::string(longestLine(text)) + ' ';
  if (const std::optional<double> pixels = getTextExtentPoint(line, font.name, font.size, font.bold)) {
    return *pixels / maxDigWidth;
  }
  const double size = font.size;
  // At the default size each character counts as 1. With a default of 11 and a size of 22 it
  // counts as (11 * 0.5 + 22) / 11 = 2.5, so "abc" and its space need 10.
  return ((size - defaultFontSize_) * 0.5 + size) / defaultFontSize_ * static_cast<double>(codePointCount(line));
}

}  // namespace celvo
