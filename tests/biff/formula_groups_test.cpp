#include "biff/sheet_fixture.h"

namespace celvo::test {
namespace {

using enum RecordId;

constexpr const char* one = "000000000000F03F";
constexpr const char* aString = "000000000000FFFF";

/// A FORMULA record in column B whose token points to the cell of `master` there.
Biff member(int row, int master, const char* result = one, const char* token = "01") {
  const auto word = [](int value) { return "0" + std::to_string(value) + "00"; };
  return hexRecord(Formula, word(row) + "0100 0F00" + result + "0900 00000000 0500" + token + word(master) + "0100");
}

Biff sharedOver(const std::string& ref) { return hexRecord(ShrFmla, ref + "00 03 0500 4C 0000 FFC0"); }
Biff arrayOver(const std::string& ref) { return hexRecord(Array, ref + "0000 00000000 0300 1E 0700"); }

const Biff text = hexRecord(String, "0200 00 6869");

/// B1:B3 each hold the cell to their left; the result of the second is a text.
const Records shared = {member(0, 0), sharedOver("0000 0200 01 01"), member(1, 0, aString), text, member(2, 0)};
const Records array = {member(0, 0), arrayOver("0000 0200 01 01"), member(1, 0, aString), text, member(2, 0)};

using FormulaGroups = SheetRecordsTest;

TEST_F(FormulaGroups, AreSavedAsTheyCame) {
  const Records table = {member(0, 0, one, "02"), hexRecord(Table, "0000 0100 01 01 0000 0500 0000 0000 0000"),
                         member(1, 0, one, "02")};
  for (const Records& records : {shared, array, table}) {
    ASSERT_EQ(load(records), "ok");
    EXPECT_EQ(describe(savedCells()), describe(records));
  }
}

TEST_F(FormulaGroups, ASharedFormulaOutlivesItsMaster) {
  const Records handedOver = {member(1, 1, aString), shared[1], text, member(2, 1)};
  const std::function<void()> waysToLoseIt[] = {
      [&] { sheet->writeNum(0, 1, 5); }, [&] { sheet->writeFormula(0, 1, "7"); },
      [&] { sheet->clear(0, 0, 0, 5); }, [&] { sheet->writeNum(0, 0, 5), sheet->copyCell(0, 0, 0, 1); },
      [&] { load(shared, 1, 2); },
  };
  for (const auto& loseMaster : waysToLoseIt) {
    load(shared);
    loseMaster();
    EXPECT_EQ(utf8(sheet->readFormula(2, 1)), "A3");
    EXPECT_EQ(utf8(sheet->readStr(1, 1)), "hi");
    const Records cells = savedCells();
    EXPECT_EQ(describe({cells.end() - 4, cells.end()}), describe(handedOver));
    EXPECT_EQ(only(ShrFmla, cells).size(), 1u);
  }
}

TEST_F(FormulaGroups, AnArrayWithoutItsMasterLeavesItsValues) {
  const std::function<void()> waysToLoseIt[] = {
      [&] { sheet->writeNum(0, 1, 5); },
      [&] { sheet->clear(0, 0, 0, 5); },
      [&] { sheet->removeRow(0, 0), sheet->insertRow(0, 0); },
      [&] { load(array, 1, 2); },
  };
  for (const auto& loseMaster : waysToLoseIt) {
    load(array);
    loseMaster();
    EXPECT_TRUE(only(Formula, saved()).empty());
    EXPECT_TRUE(only(Array, saved()).empty());
    EXPECT_EQ(utf8(sheet->readStr(1, 1)), "hi");
    EXPECT_EQ(sheet->readNum(2, 1), 1);
  }
}

TEST_F(FormulaGroups, PointersAndRangesFollowMovedCells) {
  load(shared);
  sheet->insertRow(0, 1);
  sheet->insertRow(3, 3);
  EXPECT_EQ(describe(savedCells()),
            describe({member(2, 2), sharedOver("0200 0500 01 01"), member(4, 2, aString), text, member(5, 2)}));
  sheet->removeRow(0, 3);
  EXPECT_EQ(describe(savedCells()),
            describe({member(0, 0, aString), sharedOver("0000 0100 01 01"), text, member(1, 0)}));

  load(array);
  sheet->insertCol(0, 1);
  reload();
  expectSaved(Array, {"0000 0200 03 03 0000 00000000 0300 1E 0700"});
  EXPECT_TRUE(sheet->isFormula(2, 3));
}

TEST_F(FormulaGroups, ACopyStandsAlone) {
  load(shared);
  sheet->copyCell(0, 1, 7, 7);
  sheet->copyCell(2, 1, 8, 7);
  reload();
  EXPECT_EQ(utf8(sheet->readFormula(7, 7)), "A1");
  EXPECT_EQ(utf8(sheet->readFormula(8, 7)), "A3");
  EXPECT_EQ(only(ShrFmla, saved()).size(), 1u);

  load(array);
  sheet->copyCell(0, 1, 7, 7);
  sheet->copyCell(1, 1, 8, 7);
  expectSaved(Array, {"0000 0200 01 01 0000 00000000 0300 1E 0700", "0700 0700 07 07 0000 00000000 0300 1E 0700"});
  EXPECT_FALSE(sheet->isFormula(8, 7));
  EXPECT_EQ(utf8(sheet->readStr(8, 7)), "hi");
}

TEST_F(FormulaGroups, ACellWithoutGroupOrTextStillReads) {
  load({member(1, 0, aString)});
  EXPECT_EQ(utf8(sheet->readFormula(1, 1)), "?");
  EXPECT_EQ(utf8(sheet->readStr(1, 1)), "");
  EXPECT_EQ(message(), "ok");
}

}  // namespace
}  // namespace celvo::test
