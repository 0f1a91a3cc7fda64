/*
 * Builds conditional rules in memory and later writes them as XML. The factories check their input
 * and collect attributes, formulas or scale points; `write` then needs only a priority and the
 * first cell, which may become known much later. Formulas that mention the cell are therefore kept
 * as patterns and expanded during writing. The word tables are indexed by enumeration values, so
 * their order must match the enumerations.
 */
#include "xlsx/sheet/conditional_rule.h"

#include <cmath>

#include "common/converter.h"
#include "common/error.h"
#include "common/str_util.h"
#include "xlsx/styles/colors.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

// Rules keep views of the type and pattern rather than copies, so these texts must have static
// storage, as the constexpr table gives them.
struct RuleKind {
  std::string_view type;
  /// Only the kinds that look for a text have one.
  std::string_view op;
  // Empty for the kinds that need no generated formula; `write` then adds none.
  std::string_view formulaPattern;
};

constexpr RuleKind ruleKinds[] = {
    {"beginsWith", "beginsWith", "LEFT(@,LEN($))=$"},
    {"containsBlanks", "", "LEN(TRIM(@))=0"},
    {"containsErrors", "", "ISERROR(@)"},
    {"containsText", "containsText", "NOT(ISERROR(SEARCH($,@)))"},
    {"duplicateValues", "", ""},
    {"endsWith", "endsWith", "RIGHT(@,LEN($))=$"},
    {"expression", "", ""},
    {"notContainsBlanks", "", "LEN(TRIM(@))>0"},
    {"notContainsErrors", "", "NOT(ISERROR(@))"},
    {"notContainsText", "notContains", "ISERROR(SEARCH($,@))"},
    {"uniqueValues", "", ""},
};

constexpr std::string_view operators[] = {"lessThan",           "lessThanOrEqual", "equal",      "notEqual",
                                          "greaterThanOrEqual", "greaterThan",     "between",    "notBetween",
                                          "containsText",       "notContains",     "beginsWith", "endsWith"};
constexpr std::string_view timePeriods[] = {"last7Days", "lastMonth", "lastWeek", "nextMonth", "nextWeek",
                                            "thisMonth", "thisWeek",  "today",    "tomorrow",  "yesterday"};
constexpr std::string_view valueTypes[] = {"min", "max", "formula", "num", "percent", "percentile"};

// Throws for a value outside the table, so it also serves as a check of the enumeration.
template <class Entry, size_t size>
const Entry& entryFor(int value, const Entry (&table)[size]) {
  return table[checkedIndex(value, size)];
}

// Makes a formula's text literal by doubling the quotes inside: say "hi" becomes "say ""hi""".
std::string stringLiteral(std::string_view text) {
  std::string doubled(text);
  StrUtil::replace(doubled, "\"", "\"\"");
  return '"' + doubled + '"';
}

/// An empty formula or value makes no rule: readers drop the rule, or take it for another one (ECMA-376 Part 1,
/// 18.3.1.10 and 18.3.1.11).
void checkFormula(std::string_view formula) {
  if (formula.empty()) throw cverror(messages::emptyFormula);
}

// Goes through the pattern once, so an @ or $ inside the inserted text stays as it is. For
// beginsWith with cell B2 and the quoted text "a", the result is LEFT(B2,LEN("a"))="a".
std::string expand(std::string_view pattern, std::string_view cell, std::string_view quotedText) {
  std::string formula;
  for (const char& c : pattern) formula += c == '@' ? cell : c == '$' ? quotedText : std::string_view(&c, 1);
  return formula;
}

}  // namespace

// Uses `value` in two cases: as the formula of an expression, or as the text of a kind with an
// operator. The other kinds ignore it, so it may then be empty.
ConditionalRule ConditionalRule::ofType(CFormatType type, uint32_t dxfId, std::string_view value) {
  const RuleKind& kind = entryFor(type, ruleKinds);
  ConditionalRule rule(kind.type, dxfId);
  rule.formulaPattern_ = kind.formulaPattern;
  if (type == CFORMATTYPE_EXPRESSION) {
    checkFormula(value);
    rule.formulas_.emplace_back(value);
  }
  if (!kind.op.empty()) {
    rule.set("operator", kind.op);
    rule.set("text", StrUtil::xmlEsc(value));
    rule.quotedText_ = stringLiteral(value);
  }
  return rule;
}

ConditionalRule ConditionalRule::top(uint32_t dxfId, int rank, bool bottom, bool percent) {
  ConditionalRule rule("top10", dxfId);
  // Both switches are written only when true, since an absent attribute means false.
  if (percent) rule.set("percent", "true");
  if (bottom) rule.set("bottom", "true");
  rule.set("rank", std::to_string(static_cast<uint32_t>(rank)));
  return rule;
}

ConditionalRule ConditionalRule::comparison(CFormatOperator op, uint32_t dxfId, std::string value1,
                                            std::string value2) {
  ConditionalRule rule("cellIs", dxfId);
  // Looked up before the values are checked, so a bad operator is reported ahead of an empty
  // formula.
  rule.set("operator", entryFor(op, operators));
  const bool takesTwo = op == CFORMATOPERATOR_BETWEEN || op == CFORMATOPERATOR_NOTBETWEEN;
  checkFormula(value1);
  if (takesTwo) checkFormula(value2);
  rule.formulas_.push_back(std::move(value1));
  if (takesTwo) rule.formulas_.push_back(std::move(value2));
  return rule;
}

ConditionalRule ConditionalRule::aboveAverage(uint32_t dxfId, bool above, bool equal, int stdDev) {
  ConditionalRule rule("aboveAverage", dxfId);
  if (!above) rule.set("aboveAverage", "false");
  // A deviation of 1 or more wins over `equal`: with `equal` true and `stdDev` 2, only stdDev="2"
  // is written.
  if (stdDev >= 1) {
    rule.set("stdDev", std::to_string(stdDev));
  } else if (equal) {
    rule.set("equalAverage", "true");
  }
  return rule;
}

ConditionalRule ConditionalRule::timePeriod(uint32_t dxfId, CFormatTimePeriod period) {
  ConditionalRule rule("timePeriod", dxfId);
  rule.set("timePeriod", entryFor(period, timePeriods));
  return rule;
}

ConditionalRule ConditionalRule::colorScale(std::vector<ScalePoint> points, bool rgbMode) {
  for (const ScalePoint& point : points) {
    // Called only for its range check; `writeColorScale` can then index the table directly.
    entryFor(point.type, valueTypes);
    if (point.type != CFVOTYPE_MIN && point.type != CFVOTYPE_MAX) checkFormula(point.value);
  }
  // Has no format index, so `write` leaves out `dxfId`.
  ConditionalRule rule("colorScale", std::nullopt);
  rule.points_ = std::move(points);
  rule.rgbMode_ = rgbMode;
  return rule;
}

// Infinity and NaN have no numeric text in a formula, so they become the text of the NUM error.
std::string ConditionalRule::numberText(double value) {
  return std::isfinite(value) ? Converter::doubleToString(value) : std::string(Converter::errorToString(ERRORTYPE_NUM));
}

// Does not change the rule. Fixed formulas are written as they were given, while a pattern is
// expanded with `firstCell`, which must be the top left cell of the formatting's first range.
void ConditionalRule::write(Element cfRule, int priority, std::string_view firstCell) const {
  cfRule.set("type", type_);
  if (dxfId_) cfRule.set("dxfId", *dxfId_);
  cfRule.set("priority", priority);
  if (stopIfTrue_) cfRule.set("stopIfTrue", "true");
  for (const auto& [name, value] : attributes_) cfRule.set(name, value);
  for (const std::string& formula : formulas_) cfRule.add("formula").setXstringText(formula);
  if (!formulaPattern_.empty()) {
    cfRule.add("formula").setXstringText(expand(formulaPattern_, firstCell, quotedText_));
  }
  if (!points_.empty()) writeColorScale(cfRule.add("colorScale"));
}

void ConditionalRule::writeColorScale(Element colorScale) const {
  for (const ScalePoint& point : points_) {
    const Element cfvo = colorScale.add("cfvo").set("type", valueTypes[point.type]);
    // The smallest and largest values are found in the cells themselves, so a value given for
    // these types is dropped.
    if (point.type != CFVOTYPE_MIN && point.type != CFVOTYPE_MAX) cfvo.set("val", point.value);
    writeColor(colorScale.add("color"), point.color, rgbMode_);
  }
}

}  // namespace celvo::xlsx
