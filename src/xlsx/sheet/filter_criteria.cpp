/*
 * Judges the data cells of one column and returns a verdict for each, in the order of the cells.
 * judge() chooses a criterion by the kind of filter, and verdictsOf() applies it to one cell after
 * another. The list of values and the ranking do their work on the whole input once, in their
 * constructors, so that judging a cell is only a lookup or a comparison. Kinds of filter that are
 * not evaluated here leave every row as it is.
 */
#include "xlsx/sheet/filter_criteria.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <optional>
#include <unordered_set>

#include "common/converter.h"

namespace celvo::xlsx {
namespace {

/// Each "*" of the pattern stands for any run of characters.
bool matchesPattern(std::string_view text, std::string_view pattern) {
  size_t star = pattern.find('*');
  if (star == std::string_view::npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // The matched start is cut off before the end is tested, so no character serves twice: "a*a"
  // does not match "a".
  text.remove_prefix(star);
  while (true) {
    pattern.remove_prefix(star + 1);
    star = pattern.find('*');
    if (star == std::string_view::npos) return text.ends_with(pattern);
    // Taking the leftmost match of each middle piece leaves the most text for the rest, so no
    // backtracking is needed. For "a*b*c" and "axbyc", the text left is "xbyc", then "yc" after
    // "b" is found, and that ends with "c".
    const size_t found = text.find(pattern.substr(0, star));
    if (found == std::string_view::npos) return false;
    text.remove_prefix(found + star);
  }
}

Verdict shownIf(bool matched) { return matched ? Verdict::show : Verdict::hide; }

// Holds views of the entries' text and not copies, so it may be used only while the column stays
// unchanged.
class ValueList {
 public:
  explicit ValueList(const FilterColumn::Values& values) {
    for (const std::optional<std::string_view>& value : values) {
      const std::string_view entry = value.value_or("");
      texts_.insert(entry);
      if (entry.find('*') != std::string_view::npos) patterns_.push_back(entry);
      // One entry can serve several kinds of cell: it goes in as text in any case, and also as a
      // number or a boolean where it reads as one.
      if (const std::optional<double> number = Converter::leadingDouble(entry)) numbers_.insert(*number);
      if (Converter::isBool(entry)) booleans_.insert(Converter::stringToBool(entry));
    }
  }

  Verdict operator()(const FilterCell& cell) const {
    if (cell.type == CELLTYPE_NUMBER) return shownIf(numbers_.contains(cell.number));
    if (cell.type == CELLTYPE_BOOLEAN) return shownIf(booleans_.contains(cell.number != 0));
    const auto matches = [&](std::string_view pattern) { return matchesPattern(cell.text, pattern); };
    // Cells of the remaining types, such as dates, errors and empty cells, match no entry and are
    // hidden.
    return shownIf(cell.type == CELLTYPE_STRING &&
                   (texts_.contains(cell.text) || std::ranges::any_of(patterns_, matches)));
  }

 private:
  std::unordered_set<std::string_view> texts_;
  std::vector<std::string_view> patterns_;
  std::unordered_set<double> numbers_;
  std::unordered_set<bool> booleans_;
};

bool holds(Operator op, std::partial_ordering order) {
  switch (op) {
    case OPERATOR_GREATERTHAN:
      return order > 0;
    case OPERATOR_GREATERTHANOREQUAL:
      return order >= 0;
    case OPERATOR_LESSTHAN:
      return order < 0;
    case OPERATOR_LESSTHANOREQUAL:
      return order <= 0;
    case OPERATOR_NOTEQUAL:
      return order != 0;
    default:
      return order == 0;
  }
}

/// A value of another kind than the cell is unordered with it, so that only "not equal" holds.
bool meets(const FilterCell& cell, Operator op, std::string_view value) {
  std::partial_ordering order = std::partial_ordering::unordered;
  if (cell.type == CELLTYPE_NUMBER) {
    if (Converter::isDouble(value)) order = cell.number <=> Converter::stringToDouble(value);
  } else if (cell.type == CELLTYPE_BOOLEAN) {
    if (Converter::isBool(value)) order = (cell.number != 0) <=> Converter::stringToBool(value);
  } else if (cell.type != CELLTYPE_STRING) {
    // Dates, errors and empty cells meet no condition, not even "not equal".
    return false;
  } else if (!Converter::isDouble(value)) {
    // Only these two operators give "*" its meaning. The others compare the text character by
    // character, with a star as a plain character. A text cell against a numeric value skips this
    // branch and stays unordered.
    if (op == OPERATOR_EQUAL || op == OPERATOR_NOTEQUAL)
      return matchesPattern(cell.text, value) == (op == OPERATOR_EQUAL);
    order = std::string_view(cell.text) <=> value;
  }
  return holds(op, order);
}

Verdict customVerdict(const CustomFilter& filter, const FilterCell& cell) {
  const auto isGiven = [&](size_t index) { return index < filter.conditions.size() && filter.conditions[index].value; };
  const auto isMet = [&](size_t index) {
    return meets(cell, filter.conditions[index].op, *filter.conditions[index].value);
  };
  // Without a value in the first condition the second is not looked at, and the row is left alone.
  if (!isGiven(0)) return Verdict::leave;
  if (!isGiven(1)) return shownIf(isMet(0));
  return shownIf(filter.andJoin ? isMet(0) && isMet(1) : isMet(0) || isMet(1));
}

/// Hides all but the best numbers, and those that tie with the last of them.
class BestNumbers {
 public:
  // The sign turns both directions into a search for the smallest. For the top 2 of 9, 7, 7 and 3
  // the ranks are -9, -7, -7 and -3, and the second smallest is -7. So 9 and both 7s stay, and 3
  // is hidden.
  BestNumbers(const Top10& top10, std::span<const FilterCell> cells) : sign_(top10.top ? -1 : 1) {
    std::vector<double> ranks;
    double filled = 0;
    for (const FilterCell& cell : cells) {
      // NaN has no place in an order, and nth_element needs a strict one.
      if (cell.type == CELLTYPE_NUMBER && !std::isnan(cell.number)) ranks.push_back(sign_ * cell.number);
      // A percentage is taken of all filled cells, not just the numbers: 10 percent of 25 filled
      // cells is 2.5, cut to 2. A share below one, such as 10 percent of 5, is raised to 1 below.
      if (cell.type == CELLTYPE_NUMBER || cell.type == CELLTYPE_STRING || cell.type == CELLTYPE_BOOLEAN) ++filled;
    }
    double wanted = top10.percent ? std::floor(top10.value * 0.01 * filled) : std::ceil(top10.value);
    if (top10.percent && wanted == 0) wanted = 1;
    // This also catches NaN. No last rank is set then, and every number is hidden.
    if (!(wanted >= 1) || ranks.empty()) return;
    // The minimum is taken as a double before the cast, so that a huge count cannot overflow it
    // and the iterator stays within the ranks.
    const auto last = ranks.begin() + static_cast<std::ptrdiff_t>(std::min<double>(wanted, ranks.size())) - 1;
    std::nth_element(ranks.begin(), last, ranks.end());
    lastRank_ = *last;
  }

  Verdict operator()(const FilterCell& cell) const {
    const bool stays = cell.type == CELLTYPE_NUMBER ? lastRank_ && sign_ * cell.number <= *lastRank_
                                                    : cell.type == CELLTYPE_ERROR || cell.type == CELLTYPE_DATE;
    // A row that makes the cut is left and not shown, so this column by itself does not bring back
    // a row that was hidden before.
    return stays ? Verdict::leave : Verdict::hide;
  }

 private:
  /// Turns a number into a rank, of which the smaller is the better.
  double sign_;
  std::optional<double> lastRank_;
};

template <class Criterion>
std::vector<Verdict> verdictsOf(std::span<const FilterCell> cells, const Criterion& criterion) {
  std::vector<Verdict> verdicts;
  verdicts.reserve(cells.size());
  for (const FilterCell& cell : cells) verdicts.push_back(criterion(cell));
  return verdicts;
}

}  // namespace

std::vector<Verdict> judge(const FilterColumn& column, std::span<const FilterCell> cells) {
  switch (column.filterType()) {
    case FILTERTYPE_VALUE:
      return verdictsOf(cells, ValueList(column.filters()));
    case FILTERTYPE_TOP10:
      return verdictsOf(cells, BestNumbers(column.getTop10(), cells));
    case FILTERTYPE_CUSTOM: {
      const CustomFilter filter = column.getCustomFilter();
      return verdictsOf(cells, [&](const FilterCell& cell) { return customVerdict(filter, cell); });
    }
    default:
      return std::vector(cells.size(), Verdict::leave);
  }
}

}  // namespace celvo::xlsx
