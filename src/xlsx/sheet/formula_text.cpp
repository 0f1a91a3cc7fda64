/*
 * Translates formulas between a caller's text and the stored text by scanning them into tokens,
 * changing some of these and joining all again. Storing and displaying share `rewrite`, which
 * swaps the separators and leaves the other tokens to a callback. In both directions the
 * conversion between A1 and R1C1 comes last, on text whose separators and prefixes are already
 * done. Shifting uses the scanner directly, as it changes nothing but references.
 */
#include "xlsx/sheet/formula_text.h"

#include <algorithm>

#include "common/excel_util.h"
#include "common/formula_scanner.h"
#include "common/str_util.h"
#include "common/text_limits.h"
#include "common/xml_formula.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view futurePrefix = "_xlfn.";

/// The functions that a file must spell with the prefix ([MS-XLSX] 2.2.2).
// clang-format off
constexpr std::string_view futureFunctions[] = {
    "ACOT", "ACOTH", "AGGREGATE", "ARABIC", "BASE", "BETA.DIST", "BETA.INV", "BINOM.DIST", "BINOM.DIST.RANGE",
    "BINOM.INV", "BITAND", "BITLSHIFT", "BITOR", "BITRSHIFT", "BITXOR", "CEILING.MATH", "CEILING.PRECISE",
    "CHISQ.DIST", "CHISQ.DIST.RT", "CHISQ.INV", "CHISQ.INV.RT", "CHISQ.TEST", "COMBINA", "CONCAT",
    "CONFIDENCE.NORM", "CONFIDENCE.T", "COT", "COTH", "COVARIANCE.P", "COVARIANCE.S", "CSC", "CSCH", "DAYS",
    "DECIMAL", "ERF.PRECISE", "ERFC.PRECISE", "EXPON.DIST", "F.DIST", "F.DIST.RT", "F.INV", "F.INV.RT", "F.TEST",
    "FILTERXML", "FLOOR.MATH", "FLOOR.PRECISE", "FORECAST.ETS", "FORECAST.ETS.CONFINT", "FORECAST.ETS.SEASONALITY",
    "FORECAST.ETS.STAT", "FORECAST.LINEAR", "FORMULATEXT", "GAMMA", "GAMMA.DIST", "GAMMA.INV", "GAMMALN.PRECISE",
    "GAUSS", "HYPGEOM.DIST", "IFNA", "IFS", "IMCOSH", "IMCOT", "IMCSC", "IMCSCH", "IMSEC", "IMSECH", "IMSINH",
    "IMTAN", "ISFORMULA", "ISOWEEKNUM", "LOGNORM.DIST", "LOGNORM.INV", "MAXIFS", "MINIFS", "MODE.MULT", "MODE.SNGL",
    "MUNIT", "NEGBINOM.DIST", "NORM.DIST", "NORM.INV", "NORM.S.DIST", "NORM.S.INV", "NUMBERVALUE", "PDURATION",
    "PERCENTILE.EXC", "PERCENTILE.INC", "PERCENTRANK.EXC", "PERCENTRANK.INC", "PERMUTATIONA", "PHI", "POISSON.DIST",
    "QUARTILE.EXC", "QUARTILE.INC", "QUERYSTRING", "RANK.AVG", "RANK.EQ", "RRI", "SEC", "SECH", "SHEET", "SHEETS",
    "SKEW.P", "STDEV.P", "STDEV.S", "SWITCH", "T.DIST", "T.DIST.2T", "T.DIST.RT", "T.INV", "T.INV.2T", "T.TEST",
    "TEXTJOIN", "UNICHAR", "UNICODE", "VAR.P", "VAR.S", "WEBSERVICE", "WEIBULL.DIST", "XOR", "Z.TEST",
};
// clang-format on
static_assert(std::is_sorted(std::begin(futureFunctions), std::end(futureFunctions)));

// The binary search depends on the sorted order asserted above, so a new function must go in at
// its place. A name that already carries the prefix is not in the list and does not get a second
// one.
bool needsPrefix(const FormulaToken& token) {
  return token.kind == FormulaToken::function &&
         std::binary_search(std::begin(futureFunctions), std::end(futureFunctions), token.text);
}

/// Whether `text` begins with a brace that its last character closes.
bool isWrappedInBraces(std::string_view text) {
  if (!text.starts_with('{') || !text.ends_with('}')) return false;
  const std::vector<FormulaToken> tokens = scanFormula(text);
  int depth = 0;
  for (const FormulaToken& token : tokens) {
    depth += token.is('{') - token.is('}');
    // Depth first returns to zero at the brace that closes the opening one. "{=SUM({1,2})}" counts
    // 1, 2, 1, 0 and ends there, which gives true; "{=A1}+{1}" reaches 0 after A1, with tokens
    // still to come, which gives false.
    if (depth == 0) return &token == &tokens.back();
  }
  return false;
}

/// In Table[[#Totals],[Net, EUR]] the first comma is a separator, and the second part of a column's name.
void appendTableColumns(std::string& result, std::string_view text, char from, char to) {
  for (const char c : text) {
    // A separator directly follows the bracket that closes a part, so in the example above only
    // the first comma changes. In "']" the apostrophe escapes the bracket, which then belongs to a
    // column's name and closes nothing.
    const bool separates = c == from && result.ends_with(']') && !result.ends_with("']");
    result += separates ? to : c;
  }
}

/// Puts the tokens together again, each through `append(result, token)`, with `to` for each `from` that separates
/// arguments. Those inside an array constant separate its rows and columns, and stay.
template <class Append>
std::string rewrite(std::string_view text, char from, char to, Append append) {
  std::string result;
  bool inArrayConstant = false;
  for (const FormulaToken& token : scanFormula(text)) {
    // A flag is enough because array constants do not nest. It also means that the outer braces of
    // an array formula must be gone before this runs, or all its separators would count as part of
    // a constant.
    if (token.is('{') || token.is('}')) inArrayConstant = token.is('{');
    if (token.is(from) && !inArrayConstant) {
      result += to;
    } else if (token.kind == FormulaToken::bracket) {
      appendTableColumns(result, token.text, from, to);
    } else {
      append(result, token);
    }
  }
  return result;
}

/// A string constant holds at most 255 units between its quotation marks, where a doubled one counts once.
void checkLiteral(std::string_view literal) {
  // Takes off the opening mark, then the closing one if there is one. For "a""b" this leaves a""b,
  // which becomes a"b and counts as 3 units.
  std::string_view inner = literal.substr(1);
  if (inner.ends_with('"')) inner.remove_suffix(1);
  std::string unquoted(inner);
  StrUtil::replace(unquoted, "\"\"", "\"");
  checkUnits(unquoted, maxFormulaString, shortStringTooLong);
}

std::string_view withoutEqualsSign(std::string_view text) { return text.substr(text.starts_with('=') ? 1 : 0); }

std::string shifted(Address address, int rowOffset, int colOffset) {
  // A part that is absent, as the row is in B:C, is negative and stays so; an absolute part does
  // not move either. The sum is checked after the move: $A1 moved by 2 rows and 3 columns becomes
  // $A3.
  if (address.row >= 0 && address.rowRelative) xmlLimits.checkRow(address.row += rowOffset);
  if (address.col >= 0 && address.colRelative) xmlLimits.checkCol(address.col += colOffset);
  return ExcelUtil::rowColToAddr(address);
}

}  // namespace

Formula storedFormula(std::string_view text, CellPosition position, FormulaStyle style) {
  Formula formula;
  // In "={1,2}" the braces hold an array constant.
  if (text.starts_with("{=") && isWrappedInBraces(text)) {
    // Drops "{=" and the final "}", three characters in all: "{=A1}" has 5, so 2 are kept from the
    // third on. The shortest text that gets here, "{=}", leaves an empty formula.
    text = text.substr(2, text.size() - 3);
    formula.kind = Formula::Kind::array;
    formula.ref = CellRange{position.row, position.row, position.col, position.col};
  } else {
    text = withoutEqualsSign(text);
  }
  formula.text = rewrite(text, ';', ',', [](std::string& result, const FormulaToken& token) {
    if (token.kind == FormulaToken::literal) checkLiteral(token.text);
    if (needsPrefix(token)) result += futurePrefix;
    result += token.text;
  });
  // Relative R1C1 references count from the formula's own cell: R[1]C written in A1 is stored as
  // A2.
  if (style.r1c1) formula.text = XMLFormula::toRefA1(formula.text, position.row, position.col, xmlLimits);
  return formula;
}

std::string displayedFormula(std::string_view text, CellPosition position, FormulaStyle style) {
  // Any setting other than ";" displays commas, and then the rewriting changes no separator.
  const char separator = style.listSeparator == ';' ? ';' : ',';
  std::string displayed = rewrite(text, ',', separator, [](std::string& result, const FormulaToken& token) {
    const bool isWord = token.kind == FormulaToken::function || token.kind == FormulaToken::name;
    // The prefix comes off any function or name that begins with it, whether or not the list above
    // has it. The same letters inside a string constant stay.
    result += token.text.substr(isWord && token.text.starts_with(futurePrefix) ? futurePrefix.size() : 0);
  });
  return style.r1c1 ? XMLFormula::toRefR1C1(displayed, position.row, position.col) : displayed;
}

std::string shiftFormula(std::string_view text, int rowOffset, int colOffset) {
  std::string result;
  for (const FormulaToken& token : scanFormula(text)) {
    const auto area = token.kind == FormulaToken::reference ? ExcelUtil::parseArea(token.text) : std::nullopt;
    if (!area) {
      result += token.text;
      continue;
    }
    result += shifted(area->first, rowOffset, colOffset);
    // An address that is not a cell, such as the B of B:C, needs its other end as well: moved by
    // one column, B:C becomes C:D.
    if (!area->first.isCell()) result += ':' + shifted(area->last, rowOffset, colOffset);
  }
  return result;
}

}  // namespace celvo::xlsx
