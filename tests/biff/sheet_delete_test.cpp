// Deleting a binary sheet: the records that name it by its text, and the formulas that records keep, name no sheet from
// then on, and a sheet that takes its name later takes up none of them.

#include "biff/sheet_fixture.h"
#include "support/crafted_book.h"

namespace celvo::test {
namespace {

using enum RecordId;
using DeleteXls = CraftedBookTest;

/// DCONREF, [MS-XLS] 2.4.86: rows 0-1 of column A, then a path of a sheet of this book, 0x02 and the name, and an
/// unused byte.
constexpr const char* rangeOfSheet1 = "000001000000 0700 00 02536865657431 00";
constexpr const char* rangeOfNoSheet = "000001000000 0600 00 022352454621 00";

/// The book's file with a range of Sheet1 in the globals and in Other's substream, where a link leads to Sheet1 too.
std::string fileWithRanges(IBookT<char>& book) {
  ISheetT<char>* other = book.addSheet("Other");
  other->addHyperlink("Sheet1!B2", 0, 0, 0, 0);
  other->addHyperlink("#'Sheet1'!A1:B2", 1, 1, 0, 0);
  Records records = recordsOfFile(savedBytes(book));
  records.insert(std::ranges::find(records, Eof, &Biff::id), hexRecord(DConRef, rangeOfSheet1));
  records.insert(records.end() - 1, hexRecord(DConRef, rangeOfSheet1));
  return fileOfRecords(records);
}

TEST_F(DeleteXls, RangesAndLinksThatNameTheSheetNameNone) {
  const std::string file = fileWithRanges(*book);
  const auto expectNoSheet = [&] {
    const Records ranges = only(DConRef, recordsOfFile(savedBytes(*book)));
    EXPECT_EQ(describe(ranges), describe(Records(2, hexRecord(DConRef, rangeOfNoSheet))));
    ISheetT<char>* other = book->getSheet(book->sheetCount() - 1);
    EXPECT_STREQ(other->hyperlink(0, nullptr, nullptr, nullptr, nullptr), "#REF!B2");
    EXPECT_STREQ(other->hyperlink(1, nullptr, nullptr, nullptr, nullptr), "#REF!A1:B2");
  };

  ASSERT_EQ(load(file), "ok");
  ASSERT_TRUE(book->delSheet(0)) << message();
  expectNoSheet();
  ASSERT_TRUE(book->insertSheet(0, "sheet1")) << message();
  reload();
  expectNoSheet();

  // A load of the other sheet alone leaves the book as if Sheet1 had been deleted.
  ASSERT_TRUE(book->loadRaw(file.data(), static_cast<unsigned>(file.size()), 1)) << message();
  ASSERT_EQ(book->sheetCount(), 1);
  expectNoSheet();
}

TEST_F(DeleteXls, FormulasOfKeptRecordsReferToNoSheet) {
  // Other's A1 refers to Sheet1!A1 through the first external-sheet entry, as the kept records do: PtgRef3d of ixti 0.
  ISheetT<char>* other = book->addSheet("Other");
  ASSERT_TRUE(other->writeFormula(0, 0, "Sheet1!A1")) << message();
  const std::string ref3d = "3A 0000 0000 0000";
  const Records kept = {validationOf(ref3d),
                        hexRecord(CondFmt, "0100 0000 0000 0000 0000 0000 0000 0100 0000 0000 0000 0000"),
                        conditionOf(ref3d), condition12Of(ref3d)};
  Records records = recordsOfFile(savedBytes(*book));
  const auto lastView = std::ranges::find(records.rbegin(), records.rend(), Window2, &Biff::id);
  records.insert(lastView.base() - 1, kept.begin(), kept.end());
  ASSERT_EQ(load(fileOfRecords(records)), "ok");

  ASSERT_TRUE(book->delSheet(0)) << message();
  ASSERT_TRUE(book->addSheet("Sheet1")) << message();
  other = book->getSheet(0);
  ASSERT_TRUE(other->writeFormula(1, 0, "Sheet1!A1")) << message();
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    if (saved) reload();
    const Records globals = savedGlobals();
    // EXTERNSHEET, [MS-XLS] 2.4.106: the entry of the deleted sheet, 0xFFFF for both ends, and one of the new sheet.
    EXPECT_EQ(hexOf(only(ExternSheet, globals).at(0)), "02000000FFFFFFFF000001000100");
    const Records file = recordsOfFile(savedBytes(*book));
    for (const Biff& record : kept) EXPECT_EQ(describe(only(record.id, file)), describe(Records{record}));
    EXPECT_STREQ(book->getSheet(0)->readFormula(0, 0), "#REF!A1");
    EXPECT_STREQ(book->getSheet(0)->readFormula(1, 0), "Sheet1!A1");
  }
}

}  // namespace
}  // namespace celvo::test
