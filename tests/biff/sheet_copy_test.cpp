// The formula groups of a copied binary sheet call the copy's own local names.

#include "biff/sheet_fixture.h"
#include "common/cell_range.h"

namespace celvo::test {
namespace {

using enum RecordId;

/// loc*2, with loc the first name of the book: PtgName 1, PtgInt 2, PtgMul.
constexpr const char* locTwice = "0900 2301000000 1E0200 05";

/// A FORMULA record at (row, col) whose token points to the first cell of its group at (0, col).
Biff member(int row, int col, const char* grbit) {
  const std::string place = "0" + std::to_string(row) + "000" + std::to_string(col) + "00";
  return hexRecord(Formula,
                   place + "0F00 000000000000F03F" + grbit + "00000000 0500 01 0000 0" + std::to_string(col) + "00");
}

/// A DV record of a list in E1 whose source is the name at `name` ([MS-XLS] 2.4.117): flags, four strings of one
/// character 0, the formulas (cce, unused, tokens) and the cells.
Biff validation(int name) {
  return hexRecord(Dv, "0300 0000 0100 0000 0100 0000 0100 0000 0100 0000 0500 0000 23 0" + std::to_string(name) +
                           "000000 0000 0000 0100 0000 0000 0400 0400");
}

/// A CF record whose formula is the name at `name` ([MS-XLS] 2.4.42): ct, cp, cce1, cce2, a DXFN without parts, the
/// tokens.
Biff condition(int name) {
  return hexRecord(CF, "02 00 0500 0000 0000 0000 0000 23 0" + std::to_string(name) + "000000");
}

class CopiedGroups : public SheetRecordsTest {
 protected:
  /// Sheet1 has `loc`, local to it, for A1; B1:B2 share loc*2 and D1:D2 hold it as an array.
  void SetUp() override {
    const BookPtr<> named = newBook(Family::xls);
    ASSERT_TRUE(named->addSheet("Sheet1")->setNamedRange("loc", 0, 0, 0, 0, 0));
    const Records globals = recordsOfFile(savedBytes(*named));
    Records records(globals.begin(), std::ranges::find(globals, Eof, &Biff::id) + 1);
    const Records body = {
        member(0, 1, "0900"),
        hexRecord(ShrFmla, std::string("0000 0100 01 01 00 02") + locTwice),
        member(1, 1, "0900"),
        member(0, 3, "0100"),
        hexRecord(Array, std::string("0000 0100 03 03 0000 00000000") + locTwice),
        member(1, 3, "0100"),
        validation(1),
        hexRecord(CondFmt, "0100 0000 0000 0000 0000 0000 0000 0100 0000 0000 0000 0000"),
        condition(1),
    };
    records.push_back(hexRecord(Bof, worksheetBof));
    records.insert(records.end(), body.begin(), body.end());
    records.push_back(only(Window2, globals).at(0));
    records.push_back({Eof, {}});
    const std::string file = fileOfRecords(records);
    ASSERT_TRUE(book->loadRaw(file.data(), static_cast<unsigned>(file.size()))) << message();
    sheet = book->getSheet(0);
  }
};

TEST_F(CopiedGroups, CallTheCopysNames) {
  const CellPosition cells[] = {{0, 1}, {1, 1}, {0, 3}, {1, 3}};
  std::vector<std::string> texts;
  for (const auto [row, col] : cells) texts.push_back(utf8(sheet->readFormula(row, col)));
  ASSERT_EQ(texts[1], "loc*2");

  ASSERT_TRUE(book->insertSheet(0, "Copy", sheet)) << message();
  ASSERT_TRUE(sheet->delNamedRange("loc", 1)) << message();
  for (const bool saved : {false, true}) {
    if (saved) reload();
    ISheetT<char>* copy = book->getSheet(0);
    for (size_t index = 0; index < std::size(cells); ++index) {
      EXPECT_EQ(utf8(copy->readFormula(cells[index].row, cells[index].col)), texts[index]) << saved << index;
    }
  }
}

TEST_F(CopiedGroups, ValidationsAndConditionalFormatsCallTheCopysNames) {
  ASSERT_TRUE(book->insertSheet(0, "Copy", sheet)) << message();
  // The copy's name follows the source's.
  const Records records = recordsOfFile(savedBytes(*book));
  const auto copy = std::ranges::find(records.begin() + 1, records.end(), Bof, &Biff::id);
  const auto source = std::ranges::find(copy + 1, records.end(), Bof, &Biff::id);
  EXPECT_EQ(describe(only(Dv, Records(copy, source))), describe(Records{validation(2)}));
  EXPECT_EQ(describe(only(CF, Records(copy, source))), describe(Records{condition(2)}));
  EXPECT_EQ(describe(only(Dv, Records(source, records.end()))), describe(Records{validation(1)}));
  EXPECT_EQ(describe(only(CF, Records(source, records.end()))), describe(Records{condition(1)}));
}

}  // namespace
}  // namespace celvo::test
