// Renaming a binary sheet: the records that name it by its text follow.

#include "support/crafted_book.h"

namespace celvo::test {
namespace {

using RenameXls = CraftedBookTest;

std::vector<std::string> hexesOf(const Records& records) {
  std::vector<std::string> hexes;
  for (const Biff& record : records) hexes.push_back(hexOf(record));
  return hexes;
}

TEST_F(RenameXls, RangesOfConsolidationsAndPivotCachesFollow) {
  // DCONREF, [MS-XLS] 2.4.86: rows 0-1 of column A, then a path of 7 characters, 0x02 "Sheet1", and an unused byte.
  const Biff ownRange = hexRecord(RecordId::DConRef, "000001000000 0700 00 02536865657431 00");
  // A range of a sheet called Sheet1 in another book.
  const Biff otherBook = hexRecord(RecordId::DConRef, "000001000000 0900 00 0141035B785D53686565");
  Records records = recordsOfFile(fileWithMore({ownRange, otherBook}));
  records.insert(records.end() - 1, ownRange);
  ASSERT_EQ(load(fileOfRecords(records)), "ok");

  sheet->setName("Donn\u00E9es");
  ASSERT_EQ(message(), "ok");
  const std::string latin1 = "000001000000 0800 00 02446F6E6EE96573 00";
  std::string expected = latin1;
  std::erase(expected, ' ');
  EXPECT_EQ(hexesOf(only(RecordId::DConRef, recordsOfFile(savedBytes(*book)))),
            (std::vector<std::string>{expected, hexOf(otherBook), expected}));

  sheet->setName("\u6570\u636E");
  EXPECT_EQ(hexOf(only(RecordId::DConRef, savedGlobals()).front()), "000001000000030001020070656E630000");
}

}  // namespace
}  // namespace celvo::test
