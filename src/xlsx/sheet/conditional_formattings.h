#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "common/cell_range.h"
#include "ooxml/element.h"
#include "xlsx/sheet/conditional_rule.h"
#include "xlsx/styles/handle_table.h"

namespace celvo::xlsx {

/// The conditional formattings that the caller adds to a worksheet, each known by the number that `add` gives it. One
/// enters the worksheet once it has both a range and a rule, as the schema demands.
///
/// The newest rule of a sheet takes precedence. So that adding one need not touch the others, new rules get the
/// priorities 0, -1, -2 and so on, and `settle` raises all at once. It also writes the lists of ranges.
class ConditionalFormattings {
 public:
  explicit ConditionalFormattings(ooxml::Element worksheet) : worksheet_(worksheet) {}

  uint32_t add();
  /// See areaToAddr for whole rows and columns.
  void addRange(uint32_t formatting, const CellRange& range);
  void addRule(uint32_t formatting, ConditionalRule rule);

  /// Brings the ranges and priorities in the worksheet up to date. Must precede a save.
  void settle();
  /// The same for a fresh copy of the worksheet.
  void settleCopy(ooxml::Element worksheet) const;

  HandleTable& handles() { return handles_; }

 private:
  struct NumberedRule {
    ConditionalRule rule;
    /// How many rules the sheet was given before this one.
    int number;
  };

  struct Formatting {
    std::string sqref;
    std::string firstCell;
    /// The rules that wait for the first range.
    std::vector<NumberedRule> waiting;
  };

  void place(uint32_t formatting, std::string_view firstCell, std::span<const NumberedRule> rules);
  void append(ooxml::Element formatting, const NumberedRule& rule, std::string_view firstCell) const;

  ooxml::Element worksheet_;
  std::vector<Formatting> formattings_;
  /// The elements of those that have entered the worksheet.
  std::map<uint32_t, ooxml::Element> placed_;
  int ruleCount_ = 0;
  int settledCount_ = 0;
  HandleTable handles_;
};

}  // namespace celvo::xlsx
