#include "common/xml_formula.h"

#include <algorithm>
#include <cstdint>

#include "common/converter.h"
#include "common/excel_util.h"
#include "common/formula_scanner.h"
#include "common/unicode.h"

namespace celvo::XMLFormula {
namespace {

bool intersects(const FormulaToken& left, const FormulaToken& right) {
  using enum FormulaToken::Kind;
  const bool endsOperand = left.kind == reference || left.kind == name || left.kind == bracket || left.is(')');
  const bool beginsOperand = right.kind == reference || right.kind == name || right.kind == sheet ||
                             right.kind == function || (right.is('(') && left.is(')'));
  return endsOperand && beginsOperand;
}

std::string removeSpaces(std::string_view formula, ReferenceStyle style) {
  const std::vector<FormulaToken> tokens = scanFormula(formula, style);
  std::string result;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != FormulaToken::space) {
      result += tokens[i].text;
    } else if (i > 0 && i + 1 < tokens.size() && intersects(tokens[i - 1], tokens[i + 1])) {
      result += ' ';
    }
  }
  return result;
}

/// 'R' or 'C' for a whole row or column of R1C1 text, or for two of them around a ":"; '\0' for anything else.
char lineAxis(const FormulaToken& token) {
  if (token.kind != FormulaToken::reference) return '\0';
  const char first = toAsciiUpper(token.text.front());
  return first == 'C' || token.text.find_first_of("Cc") == std::string_view::npos ? first : '\0';
}

/// The position of the first token from `position` on that is no space.
std::size_t skipSpaces(const std::vector<FormulaToken>& tokens, std::size_t position) {
  while (position < tokens.size() && tokens[position].kind == FormulaToken::space) ++position;
  return position;
}

/// The tokens of R1C1 text, with two lines of one axis around a ":" made one reference, as A1 text has them. A line
/// at an end of any other range throws: a row and a cell, or a row and a column, make no range.
std::vector<FormulaToken> r1c1Tokens(std::string_view formula) {
  const std::vector<FormulaToken> scanned = scanFormula(formula, ReferenceStyle::r1c1);
  std::vector<FormulaToken> tokens;
  for (std::size_t i = 0; i < scanned.size(); ++i) {
    tokens.push_back(scanned[i]);
    const std::size_t colon = skipSpaces(scanned, i + 1);
    const std::size_t last = skipSpaces(scanned, colon + 1);
    if (lineAxis(scanned[i]) && colon < scanned.size() && scanned[colon].is(':') && last < scanned.size() &&
        lineAxis(scanned[last]) == lineAxis(scanned[i])) {
      const char* begin = scanned[i].text.data();
      const std::string_view end = scanned[last].text;
      tokens.back().text = std::string_view(begin, static_cast<std::size_t>(end.data() + end.size() - begin));
      i = last;
    }
  }
  const FormulaToken* previous = nullptr;
  for (const FormulaToken& token : tokens) {
    if (token.kind == FormulaToken::space) continue;
    if (previous && ((lineAxis(*previous) && token.is(':')) || (previous->is(':') && lineAxis(token)))) {
      throw cverror("incorrect token in formula");
    }
    previous = &token;
  }
  return tokens;
}

template <class Convert>
std::string convertSpacedReferences(const std::vector<FormulaToken>& tokens, Convert convert) {
  std::string result;
  for (const FormulaToken& token : tokens) {
    if (token.kind == FormulaToken::reference) {
      result += convert(token.text);
    } else {
      result += token.text;
    }
  }
  return result;
}

enum class Lines { whole, areas };

struct Coordinate {
  int index;
  bool relative;
};

/// Reads what follows an "R" or a "C": a number, an offset in brackets, or nothing.
Coordinate readCoordinate(std::string_view text, int own, int count) {
  const bool isOffset = text.starts_with('[');
  if (!isOffset && !text.empty()) return {Converter::stringToInt(text) - 1, false};
  std::int64_t index = own;
  if (isOffset) index += Converter::stringToInt(text.substr(1, text.size() - 2));
  if (index < 0) index += count;
  return {static_cast<int>(std::min<std::int64_t>(index, xmlLimits.rows)), true};
}

std::string_view trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

/// A whole row or column, or two of one axis around a ":". Formula text that has no such references (that of a binary
/// sheet) gets the area that spans the sheet.
std::string linesToA1(std::string_view token, int row, int col, SheetLimits limits, Lines lines) {
  const bool rows = toAsciiUpper(token.front()) == 'R';
  const std::size_t colon = token.find(':');
  const std::string_view ends[] = {trimmed(token.substr(0, colon)),
                                   trimmed(token.substr(colon == std::string_view::npos ? 0 : colon + 1))};
  std::string text;
  for (const std::string_view end : ends) {
    const Coordinate line = readCoordinate(end.substr(1), rows ? row : col, rows ? limits.rows : limits.cols);
    Address corner = rows ? Address{.row = line.index, .rowRelative = line.relative}
                          : Address{.col = line.index, .colRelative = line.relative};
    if (lines == Lines::areas) {
      const bool isFirst = text.empty();
      (rows ? corner.col : corner.row) = isFirst ? 0 : (rows ? limits.cols : limits.rows) - 1;
      (rows ? corner.colRelative : corner.rowRelative) = false;
    }
    if (!text.empty()) text += ':';
    text += ExcelUtil::rowColToAddr(corner);
  }
  return text;
}

std::string toA1(std::string_view token, int row, int col, SheetLimits limits, Lines lines) {
  const std::size_t colMark = token.find_first_of("Cc");
  if (colMark == 0 || colMark == std::string_view::npos) return linesToA1(token, row, col, limits, lines);
  const Coordinate targetRow = readCoordinate(token.substr(1, colMark - 1), row, limits.rows);
  const Coordinate targetCol = readCoordinate(token.substr(colMark + 1), col, limits.cols);
  xmlLimits.check(targetRow.index, targetCol.index);
  return ExcelUtil::rowColToAddr(targetRow.index, targetCol.index, targetRow.relative, targetCol.relative);
}

/// An offset of 0 is left out of a cell, RC, but not of a line, R[0], which would be a name without it.
std::string writeCoordinate(char axis, Coordinate coordinate, int own, std::string_view sameLine = "") {
  if (!coordinate.relative) return axis + std::to_string(coordinate.index + 1);
  const std::int64_t offset = std::int64_t{coordinate.index} - own;
  return axis + (offset == 0 ? std::string(sameLine) : '[' + std::to_string(offset) + ']');
}

/// Whole rows or columns, 1:3 or $A:$B; one line is written once, R2.
std::string linesToR1C1(const Area& area, int row, int col) {
  const bool rows = area.first.col < 0;
  const auto lineOf = [&](const Address& end) {
    return rows ? writeCoordinate('R', {end.row, end.rowRelative}, row, "[0]")
                : writeCoordinate('C', {end.col, end.colRelative}, col, "[0]");
  };
  const std::string first = lineOf(area.first);
  const std::string last = lineOf(area.last);
  return first == last ? first : first + ':' + last;
}

std::string toR1C1(std::string_view token, int row, int col) {
  if (token.find(':') != std::string_view::npos) {
    const std::optional<Area> area = ExcelUtil::parseArea(token);
    return area ? linesToR1C1(*area, row, col) : std::string(token);
  }
  const std::optional<Address> cell = ExcelUtil::parseAddress(token);
  if (!cell) return std::string(token);
  return writeCoordinate('R', {cell->row, cell->rowRelative}, row) +
         writeCoordinate('C', {cell->col, cell->colRelative}, col);
}

}  // namespace

std::string toRefA1(std::string_view formula, int row, int col, SheetLimits limits) {
  const std::string spaceless = removeSpaces(formula, ReferenceStyle::r1c1);
  return convertSpacedReferences(r1c1Tokens(spaceless),
                                 [&](std::string_view token) { return toA1(token, row, col, limits, Lines::whole); });
}

std::string toRefA1Verbatim(std::string_view formula, int row, int col, SheetLimits limits) {
  return convertSpacedReferences(r1c1Tokens(formula),
                                 [&](std::string_view token) { return toA1(token, row, col, limits, Lines::areas); });
}

std::string toRefR1C1(std::string_view formula, int row, int col) {
  return convertSpacedReferences(scanFormula(removeSpaces(formula, ReferenceStyle::a1)),
                                 [&](std::string_view token) { return toR1C1(token, row, col); });
}

}  // namespace celvo::XMLFormula
