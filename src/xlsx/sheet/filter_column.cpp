/*
 * Reads and writes the one criterion of a filter column, a child element whose name tells its
 * kind. Readers go through criterion(), which throws when the column holds another kind or none.
 * Writers go through switchTo(), which empties the column when the kind differs and then returns
 * the element to fill. The object has no state but the element it views, so even its const methods
 * change the document.
 */
#include "xlsx/sheet/filter_column.h"

#include <iterator>

#include "common/error.h"
#include "xlsx/sheet/auto_filter.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

/// In the order of `FilterType` and of `Operator`.
constexpr std::string_view criterionNames[] = {"filters",     "top10",      "customFilters", "dynamicFilter",
                                               "colorFilter", "iconFilter", "extLst"};
constexpr std::string_view operatorWords[] = {"equal",    "greaterThan",     "greaterThanOrEqual",
                                              "lessThan", "lessThanOrEqual", "notEqual"};

constexpr size_t mostConditions = 2;

}  // namespace

FilterType FilterColumn::filterType() const {
  const auto isHeld = [&](std::string_view name) { return static_cast<bool>(element_.child(name)); };
  // The index of the first name that the column has as a child is the type. With no such child the
  // search ends at 7, the length of the table, which stands for no criterion and must not be used
  // as an index into it.
  return static_cast<FilterType>(std::ranges::find_if(criterionNames, isHeld) - std::begin(criterionNames));
}

FilterColumn::Values FilterColumn::filters() const {
  Values values;
  for (const Element entry : criterion(FILTERTYPE_VALUE, "value filter is not found").children("filter")) {
    values.push_back(entry.find("val"));
  }
  return values;
}

void FilterColumn::addFilter(std::string_view value) const {
  switchTo(FILTERTYPE_VALUE).add("filter").set("val", value);
}

Top10 FilterColumn::getTop10() const {
  const Element top10 = criterion(FILTERTYPE_TOP10, "top10 filter is not found");
  return {top10.get("val", 0.0), top10.get("top", true), top10.get("percent", false)};
}

void FilterColumn::setTop10(const Top10& top10) const {
  // The negated test also refuses NaN, for which both comparisons are false. It comes before
  // switchTo, so a refused value leaves the present criterion in place.
  if (!(top10.value >= 1 && top10.value <= 500)) throw cverror("setTop10: value is out of range");
  switchTo(FILTERTYPE_TOP10).set("top", top10.top).set("percent", top10.percent).set("val", top10.value);
}

CustomFilter FilterColumn::getCustomFilter() const {
  const Element list = criterion(FILTERTYPE_CUSTOM, "custom filter is not found");
  CustomFilter filter{{}, list.get("and", false)};
  for (const Element condition : list.children("customFilter")) {
    if (filter.conditions.size() == mostConditions) break;
    // A condition without an operator means "equal", the default of the schema.
    filter.conditions.push_back({condition.getEnum("operator", operatorWords, OPERATOR_EQUAL),
                                 std::optional<std::string>(condition.find("val"))});
  }
  return filter;
}

void FilterColumn::setCustomFilter(CustomFilter filter) const {
  std::erase_if(filter.conditions, [](const CustomCondition& condition) { return !condition.value; });
  // Operators are checked before switchTo, so that a bad one throws while the column is still
  // unchanged, and because they index operatorWords below.
  for (const CustomCondition& condition : filter.conditions) checkedIndex(condition.op, std::size(operatorWords));

  const Element list = switchTo(FILTERTYPE_CUSTOM).set("and", filter.andJoin);
  // One condition held and one given make two, and both stay. One held and two given would make
  // three, so the held one goes first.
  if (list.count("customFilter") + filter.conditions.size() > mostConditions) list.removeChildren("customFilter");
  for (const CustomCondition& condition : filter.conditions) {
    list.add("customFilter").set("operator", operatorWords[condition.op]).set("val", *condition.value);
  }
}

void FilterColumn::clear() const { element_.removeChildren(); }

Element FilterColumn::criterion(FilterType type, const char* failure) const {
  if (filterType() != type) throw cverror(failure);
  return element_.child(criterionNames[type]);
}

Element FilterColumn::switchTo(FilterType type) const {
  if (!element_) throw cverror(messages::noFilterRef);
  // A column that already holds this kind keeps its entries, which is how repeated calls of
  // addFilter build up a list.
  if (filterType() != type) clear();
  return element_.ensure(criterionNames[type]);
}

}  // namespace celvo::xlsx
