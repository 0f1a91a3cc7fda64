// The records of a binary sheet's auto-filter go with its range.

#include <functional>

#include "support/crafted_book.h"

namespace celvo::test {
namespace {

using enum RecordId;

class FilterRecords : public XlsTest {
 protected:
  /// A filter over A1:B8 with a condition on its first column.
  const Records filter = {hexRecord(FilterMode, ""), hexRecord(AutoFilterInfo, "0200"),
                          hexRecord(AutoFilter, "0000 0000 0602 0000 0000 0000 0000 0000 0000 0000 0000 0000")};

  void SetUp() override {
    for (int row = 0; row < 10; ++row) sheet->writeNum(row, 0, row);
    // The filter covers rows 0 to 7 of columns 0 and 1, so the last two of the ten rows lie below
    // it.
    const std::string file = fileWithAutoFilter(*book, 0, 7, 0, 1, filter);
    ASSERT_TRUE(book->loadRaw(file.data(), static_cast<unsigned>(file.size()))) << message();
    // The pointer from before the load belongs to the old contents, so the sheet is fetched again.
    sheet = book->getSheet(0);
  }

  Records savedFilter() {
    Records kept;
    for (const Biff& record : recordsOfFile(savedBytes(*book))) {
      if (record.id == FilterMode || record.id == AutoFilterInfo || record.id == AutoFilter) kept.push_back(record);
    }
    return kept;
  }
};

TEST_F(FilterRecords, StayWhileTheRangeHasCellsAndGoWithThem) {
  ASSERT_EQ(savedFilter().size(), filter.size());
  // One book takes the edits in this order. The first takes two of the range's eight rows, which
  // leaves rows 0 to 5 for the last one to remove in full.
  const std::pair<std::function<bool()>, size_t> edits[] = {
      {[&] { return sheet->removeRow(2, 3, false); }, filter.size()},
      {[&] { return sheet->removeCol(1, 4, false); }, filter.size()},
      {[&] { return sheet->removeRow(0, 5, true); }, 0},
  };
  for (const auto& [edit, left] : edits) {
    ASSERT_TRUE(edit()) << message();
    EXPECT_EQ(savedFilter().size(), left);
  }
  // With null for each bound the call only tells whether the name exists.
  EXPECT_FALSE(sheet->getNamedRange("_FilterDatabase", nullptr, nullptr, nullptr, nullptr));
}

}  // namespace
}  // namespace celvo::test
