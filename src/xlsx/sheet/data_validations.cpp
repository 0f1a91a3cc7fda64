#include "xlsx/sheet/data_validations.h"

#include "common/error.h"
#include "common/range_text.h"
#include "common/text_limits.h"
#include "ooxml/pending_element.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

constexpr std::string_view typeWords[] = {"none", "whole", "decimal", "list", "date", "time", "textLength", "custom"};
constexpr std::string_view operatorWords[] = {"between",  "notBetween",      "equal",       "notEqual",
                                              "lessThan", "lessThanOrEqual", "greaterThan", "greaterThanOrEqual"};
constexpr std::string_view errorStyleWords[] = {"stop", "warning", "information"};

/// How many formulas a rule reads (ECMA-376 Part 1, 18.3.1.32): none for any value, the first for a list or a custom
/// formula, and for a comparison the first, with the second as the upper bound of between and not between.
size_t formulasRead(DataValidationType type, DataValidationOperator op) {
  if (type == DATAVALIDATIONTYPE_NONE) return 0;
  if (type == DATAVALIDATIONTYPE_LIST || type == DATAVALIDATIONTYPE_CUSTOM) return 1;
  return op == DATAVALIDATIONOPERATOR_BETWEEN || op == DATAVALIDATIONOPERATOR_NOTBETWEEN ? 2 : 1;
}

void checkText(const DataValidation::Text& text, size_t limit) {
  if (text) checkUnits(*text, limit);
}

/// The values of an explicit list, a formula that is one quoted text ("a,b,c"), as its readers count them: a doubled
/// quote is one character.
std::optional<std::string> explicitList(const DataValidation& validation) {
  const DataValidation::Text& formula = validation.formula1;
  if (validation.type != DATAVALIDATIONTYPE_LIST || !formula || formula->size() < 2 || !formula->starts_with('"') ||
      !formula->ends_with('"')) {
    return std::nullopt;
  }
  std::string values;
  const std::string_view inside = std::string_view(*formula).substr(1, formula->size() - 2);
  for (size_t i = 0; i < inside.size(); ++i) {
    values += inside[i];
    if (inside[i] == '"' && i + 1 < inside.size() && inside[i + 1] == '"') ++i;
  }
  return values;
}

/// Readers take a rule without its type or operator for one that allows anything or compares otherwise, and a formula
/// that the rule reads but lacks for 0, so such a rule is refused; applications report a book as damaged when a text
/// passes its limit.
void check(const DataValidation& validation) {
  checkedIndex(validation.type, std::size(typeWords));
  checkedIndex(validation.op, std::size(operatorWords));
  checkedIndex(validation.errorStyle, std::size(errorStyleWords));
  const DataValidation::Text* formulas[] = {&validation.formula1, &validation.formula2};
  for (size_t index = 0; index < formulasRead(validation.type, validation.op); ++index) {
    if (!*formulas[index] || (*formulas[index])->empty()) throw cverror(messages::emptyFormula);
  }
  checkText(validation.promptTitle, maxValidationTitle);
  checkText(validation.errorTitle, maxValidationTitle);
  checkText(validation.prompt, maxValidationText);
  checkText(validation.error, maxValidationText);
  checkText(explicitList(validation), maxValidationList);
}

void setText(Element rule, std::string_view name, const DataValidation::Text& text) {
  if (text) rule.setXstring(name, *text);
}

void fill(Element rule, const DataValidation& validation) {
  rule.set("type", typeWords[validation.type]);
  rule.set("errorStyle", errorStyleWords[validation.errorStyle]);
  rule.set("operator", operatorWords[validation.op]);
  rule.set("allowBlank", validation.allowBlank).set("showDropDown", validation.hideDropDown);
  rule.set("showInputMessage", validation.showInputMessage).set("showErrorMessage", validation.showErrorMessage);
  setText(rule, "errorTitle", validation.errorTitle);
  setText(rule, "error", validation.error);
  setText(rule, "promptTitle", validation.promptTitle);
  setText(rule, "prompt", validation.prompt);
  // Readers take a reference from its first corner to its last; some refuse the whole book when it comes the other way.
  rule.set("sqref", areaToAddr(validation.range.ordered(), false));
  if (validation.formula1) rule.add("formula1").setXstringText(*validation.formula1);
  if (validation.formula2) rule.add("formula2").setXstringText(*validation.formula2);
}

}  // namespace

void addDataValidation(Element worksheet, const DataValidation& validation) {
  check(validation);
  ooxml::PendingElement list = ooxml::PendingElement::ensure(worksheet, "dataValidations");
  ooxml::PendingElement rule(list->add("dataValidation"));
  fill(*rule, validation);
  if (const std::optional<uint32_t> count = list->find<uint32_t>("count")) list->set("count", *count + 1);
  rule.keep();
  list.keep();
}

void removeDataValidations(Element worksheet) {
  const Element list = worksheet.child("dataValidations");
  if (!list) throw cverror("data validations are not found");
  list.remove();
}

}  // namespace celvo::xlsx
