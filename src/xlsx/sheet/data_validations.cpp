#include "xlsx/sheet/data_validations.h"

#include "common/range_text.h"
#include "ooxml/pending_element.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

constexpr std::string_view typeWords[] = {"none", "whole", "decimal", "list", "date", "time", "textLength", "custom"};
constexpr std::string_view operatorWords[] = {"between",  "notBetween",      "equal",       "notEqual",
                                              "lessThan", "lessThanOrEqual", "greaterThan", "greaterThanOrEqual"};
constexpr std::string_view errorStyleWords[] = {"stop", "warning", "information"};

void setWord(Element rule, std::string_view name, std::span<const std::string_view> words, int value) {
  if (static_cast<size_t>(value) < words.size()) rule.set(name, words[value]);
}

void setText(Element rule, std::string_view name, const DataValidation::Text& text) {
  if (text) rule.set(name, *text);
}

void fill(Element rule, const DataValidation& validation) {
  setWord(rule, "type", typeWords, validation.type);
  setWord(rule, "errorStyle", errorStyleWords, validation.errorStyle);
  setWord(rule, "operator", operatorWords, validation.op);
  rule.set("allowBlank", validation.allowBlank).set("showDropDown", validation.hideDropDown);
  rule.set("showInputMessage", validation.showInputMessage).set("showErrorMessage", validation.showErrorMessage);
  setText(rule, "errorTitle", validation.errorTitle);
  setText(rule, "error", validation.error);
  setText(rule, "promptTitle", validation.promptTitle);
  setText(rule, "prompt", validation.prompt);
  rule.set("sqref", areaToAddr(validation.range, false));
  if (validation.formula1) rule.add("formula1").setText(*validation.formula1);
  if (validation.formula2) rule.add("formula2").setText(*validation.formula2);
}

}  // namespace

void addDataValidation(Element worksheet, const DataValidation& validation) {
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
