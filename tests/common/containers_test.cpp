/*
 * Compares three containers with simple models or known indexes over long runs of operations. The
 * random tests apply each change to container and model alike, then query both, so a difference
 * stops the test at the step where it first shows. Fixed seeds and a plain modulo make the
 * sequence the same on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "common/range_index.h"
#include "common/row_table.h"
#include "common/string_table.h"

namespace celvo::test {
namespace {

TEST(StringTable, SharesTheFirstEqualEntryThatMayBeShared) {
  StringTable table;
  table.add("rich", StringTable::Sharing::exclusive);
  table.add("twice");
  table.add("twice");
  // This view must outlive the thousands of additions below, so growing the table may not move the
  // characters of an entry.
  const std::string_view early = table[1];
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(table.intern(std::to_string(i % 5000)), 3U + i % 5000);
  EXPECT_EQ(table.intern("twice"), 1U);
  // The only equal entry is exclusive, so a new one is appended behind 3 + 5000 entries, at index
  // 5003.
  EXPECT_EQ(table.intern("rich"), 5003U);
  EXPECT_EQ(table[table.intern("")], "");
  EXPECT_EQ(early, "twice");
}

TEST(RowTable, AgreesWithAnOrderedMap) {
  std::mt19937 random(1);
  RowTable<int> table;
  std::map<int, int> model;
  for (int step = 0; step < 4000; ++step) {
    // Odd steps crowd into rows below 130 while even steps scatter up to 699, which gives both
    // dense and sparse stretches.
    const int number = static_cast<int>(random() % (step % 2 ? 130 : 700));
    if (random() % 8 == 0) {
      table.erase(number);
      model.erase(number);
    } else {
      table.obtain(number) = model[number] = step;
    }
    // Probes run from -100 to 799, so they also fall before the first row and behind the last.
    const int probe = static_cast<int>(random() % 900) - 100;
    const auto from = model.lower_bound(probe);
    const auto behind = model.upper_bound(probe);
    ASSERT_EQ(table.next(probe).value_or(-1), from == model.end() ? -1 : from->first);
    ASSERT_EQ(table.previous(probe).value_or(-1), behind == model.begin() ? -1 : std::prev(behind)->first);
  }
  // A row mapped to nullopt is dropped; the others move up by 1000, which the comparison below
  // takes off again.
  table.renumber([](int number) { return number < 50 ? std::nullopt : std::optional(number + 1000); });
  std::erase_if(model, [](const auto& row) { return row.first < 50; });
  std::map<int, int> held;
  table.forEach([&](int number, int value) { held[number - 1000] = value; });
  EXPECT_EQ(held, model);
  EXPECT_EQ(table.size(), model.size());
}

TEST(RangeIndex, FindsAsAWalkWould) {
  std::mt19937 random(2);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  const auto anyRange = [&] {
    const int row = below(600) - 1;
    const int col = below(100) - 1;
    // The nested draw makes small ranges common and large ones rare, up to 128 rows by 16 columns.
    return CellRange{row, row + below(1 << below(8)), col, col + below(1 << below(5))};
  };
  RangeIndex index;
  std::vector<CellRange> model;
  for (int step = 0; step < 1500; ++step) {
    index.add(model.emplace_back(anyRange()));
    if (step % 3 == 0) {
      const int position = below(static_cast<int>(model.size()));
      index.erase(position);
      model.erase(model.begin() + position);
    }
    const CellRange area = anyRange();
    const auto first = std::find_if(model.begin(), model.end(), [&](auto& range) { return range.intersects(area); });
    ASSERT_EQ(index.findIntersecting(area).value_or(model.size()), static_cast<std::size_t>(first - model.begin()));
    if (!model.empty()) {
      const CellRange& present = model[below(static_cast<int>(model.size()))];
      // Differs from a held range in its last row alone, so holds must compare all four bounds and
      // not settle for an overlap.
      const CellRange longer{present.rowFirst, present.rowLast + 1, present.colFirst, present.colLast};
      for (const CellRange& range : {area, present, longer}) {
        ASSERT_EQ(index.holds(range), std::ranges::find(model, range) != model.end());
      }
    }
    if (step % 50 == 0) {
      index.erase(index.findAllIntersecting(area));
      std::erase_if(model, [&](auto& range) { return range.intersects(area); });
    }
  }
  EXPECT_EQ(index.ranges(), model);
}

}  // namespace
}  // namespace celvo::test
