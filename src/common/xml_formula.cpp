#include "common/xml_formula.h"

#include <algorithm>
#include <cstdint>

#include "common/converter.h"
#include "common/excel_util.h"
#include "common/formula_scanner.h"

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

template <class Convert>
std::string convertSpacedReferences(std::string_view formula, ReferenceStyle style, Convert convert) {
  std::string result;
  for (const FormulaToken& token : scanFormula(formula, style)) {
    if (token.kind == FormulaToken::reference) {
      result += convert(token.text);
    } else {
      result += token.text;
    }
  }
  return result;
}

template <class Convert>
std::string convertReferences(std::string_view formula, ReferenceStyle style, Convert convert) {
  return convertSpacedReferences(removeSpaces(formula, style), style, convert);
}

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

std::string toA1(std::string_view token, int row, int col, SheetLimits limits) {
  const std::size_t colMark = token.find_first_of("Cc");
  const Coordinate targetRow = readCoordinate(token.substr(1, colMark - 1), row, limits.rows);
  const Coordinate targetCol = readCoordinate(token.substr(colMark + 1), col, limits.cols);
  xmlLimits.check(targetRow.index, targetCol.index);
  return ExcelUtil::rowColToAddr(targetRow.index, targetCol.index, targetRow.relative, targetCol.relative);
}

std::string writeCoordinate(char axis, Coordinate coordinate, int own) {
  if (!coordinate.relative) return axis + std::to_string(coordinate.index + 1);
  const std::int64_t offset = std::int64_t{coordinate.index} - own;
  return axis + (offset == 0 ? "" : '[' + std::to_string(offset) + ']');
}

std::string toR1C1(std::string_view token, int row, int col) {
  const std::optional<Address> cell = ExcelUtil::parseAddress(token);
  if (!cell) return std::string(token);
  return writeCoordinate('R', {cell->row, cell->rowRelative}, row) +
         writeCoordinate('C', {cell->col, cell->colRelative}, col);
}

}  // namespace

std::string toRefA1(std::string_view formula, int row, int col, SheetLimits limits) {
  return convertReferences(formula, ReferenceStyle::r1c1,
                           [&](std::string_view token) { return toA1(token, row, col, limits); });
}

std::string toRefA1Verbatim(std::string_view formula, int row, int col, SheetLimits limits) {
  return convertSpacedReferences(formula, ReferenceStyle::r1c1,
                                 [&](std::string_view token) { return toA1(token, row, col, limits); });
}

std::string toRefR1C1(std::string_view formula, int row, int col) {
  return convertReferences(formula, ReferenceStyle::a1,
                           [&](std::string_view token) { return toR1C1(token, row, col); });
}

}  // namespace celvo::XMLFormula
