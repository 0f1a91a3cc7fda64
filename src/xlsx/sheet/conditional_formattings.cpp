/*
 * Collects ranges and rules per formatting and creates the worksheet element when the first of
 * each has met, whichever came first. `place` creates that element, `append` adds one rule to it,
 * and later ranges gather only in `sqref` until settling writes them. Settling relies on `placed_`
 * and the added elements being in the same order.
 */
#include "xlsx/sheet/conditional_formattings.h"

#include <algorithm>
#include <climits>

#include "common/excel_util.h"
#include "common/range_text.h"
#include "ooxml/pending_element.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

// A negative first row or column, as in a range {-1, -1, 2, 4}, counts as 0, because formulas need
// a real cell.
std::string topLeftCell(const CellRange& range) {
  const CellRange ordered = range.ordered();
  return ExcelUtil::rowColToAddr(std::max(ordered.rowFirst, 0), std::max(ordered.colFirst, 0));
}

// Stops at INT_MAX instead of overflowing: with 3 steps, 1 becomes 4 and INT_MAX stays.
void raisePriority(Element cfRule, int steps) {
  if (const auto priority = cfRule.find<int>("priority")) {
    cfRule.set("priority", std::min(*priority, INT_MAX - steps) + steps);
  }
}

}  // namespace

uint32_t ConditionalFormattings::add() {
  formattings_.emplace_back();
  return static_cast<uint32_t>(formattings_.size() - 1);
}

void ConditionalFormattings::addRange(uint32_t formatting, const CellRange& range) {
  Formatting& current = formattings_[formatting];
  // Readers take a reference from its first corner to its last; some drop a rule whose range comes the other way.
  std::string ref = areaToRef(range.ordered());
  if (!current.sqref.empty()) {
    current.sqref += ' ' + ref;
    return;
  }
  std::string firstCell = topLeftCell(range);
  // Runs before `current` is overwritten: if it throws, the rules are still waiting and the
  // formatting still has no range.
  if (!current.waiting.empty()) place(formatting, firstCell, current.waiting);
  current = {std::move(ref), std::move(firstCell), {}};
}

void ConditionalFormattings::addRule(uint32_t formatting, ConditionalRule rule) {
  Formatting& current = formattings_[formatting];
  NumberedRule numbered{std::move(rule), ruleCount_};
  if (const auto placed = placed_.find(formatting); placed != placed_.end()) {
    append(placed->second, numbered, current.firstCell);
  } else if (!current.sqref.empty()) {
    place(formatting, current.firstCell, {&numbered, 1});
  } else {
    current.waiting.push_back(std::move(numbered));
  }
  // Counted last, so a rule that failed to enter uses up no number.
  ++ruleCount_;
}

void ConditionalFormattings::settle() {
  settleCopy(worksheet_);
  settledCount_ = ruleCount_;
}

void ConditionalFormattings::settleCopy(Element worksheet) const {
  if (ruleCount_ == 0) return;
  // The added formattings follow the loaded ones.
  const std::vector<Element> elements = worksheet.children("conditionalFormatting").toVector();
  // Pairs the last elements with `placed_` in ascending order: with 5 elements and 2 placed, the
  // pairing starts at the fourth.
  auto added = elements.end() - std::ssize(placed_);
  for (const auto& placed : placed_) added++->set("sqref", formattings_[placed.first].sqref);

  // The rules of the extensions are ranked among the others.
  const int steps = ruleCount_ - settledCount_;
  for (const Element cfRule : worksheet.child("extLst").descendants("x14:cfRule")) raisePriority(cfRule, steps);
  for (const Element formatting : elements) {
    for (const Element cfRule : formatting.children("cfRule")) raisePriority(cfRule, steps);
  }
}

void ConditionalFormattings::place(uint32_t formatting, std::string_view firstCell,
                                   std::span<const NumberedRule> rules) {
  ooxml::PendingElement element(worksheet_.add("conditionalFormatting"));
  for (const NumberedRule& rule : rules) append(*element, rule, firstCell);
  // Keeps the elements in order of their numbers: if formatting 1 was placed first, formatting 0
  // goes before it.
  if (const auto later = placed_.upper_bound(formatting); later != placed_.end()) element->moveBefore(later->second);
  placed_.emplace(formatting, *element);
  element.keep();
}

void ConditionalFormattings::append(Element formatting, const NumberedRule& rule, std::string_view firstCell) const {
  ooxml::PendingElement cfRule(formatting.add("cfRule"));
  // Three new rules get 0, -1 and -2, and settling by 3 makes them 3, 2 and 1. A rule numbered 0
  // that waited through a settling at count 1 gets 1, as if it had been raised with the rest.
  rule.rule.write(*cfRule, settledCount_ - rule.number, firstCell);
  cfRule.keep();
}

}  // namespace celvo::xlsx
