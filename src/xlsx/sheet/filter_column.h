#pragma once

#include <celvo/enums.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ooxml/element.h"

namespace celvo::xlsx {

struct Top10 {
  double value;
  bool top;
  bool percent;
};

struct CustomCondition {
  Operator op;
  std::optional<std::string> value;
};

struct CustomFilter {
  std::vector<CustomCondition> conditions;
  bool andJoin = false;
};

/// A view of one `filterColumn` (ECMA-376 18.3.2.7), which holds at most one criterion. Reading a kind that it does
/// not hold throws; writing one replaces the other kind.
class FilterColumn {
 public:
  /// A null element reads as a column without a criterion, and refuses every change.
  explicit FilterColumn(ooxml::Element element) : element_(element) {}

  bool exists() const { return static_cast<bool>(element_); }
  FilterType filterType() const;

  /// The entries of a list of values, of which each may lack its value. Valid until the column changes.
  using Values = std::vector<std::optional<std::string_view>>;
  Values filters() const;
  void addFilter(std::string_view value) const;

  Top10 getTop10() const;
  void setTop10(const Top10& top10) const;

  CustomFilter getCustomFilter() const;
  /// Adds the conditions that have a value; those held go first when there would be more than two.
  void setCustomFilter(CustomFilter filter) const;

  void clear() const;

 private:
  ooxml::Element criterion(FilterType type, const char* failure) const;
  ooxml::Element switchTo(FilterType type) const;

  ooxml::Element element_;
};

}  // namespace celvo::xlsx
