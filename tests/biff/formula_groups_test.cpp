/*
 * Loads hand-made records of shared formulas, arrays and data tables, edits the sheet and compares
 * the records it saves. The cells of such a group hold only a pointer to its first cell, the
 * master, and the formula sits in one record straight after the master's. The tests therefore
 * check the pointers, the range in the group record and the place of that record together. A
 * shared formula may lose its cells one by one, while an array or data table is edited whole or
 * not at all.
 */
#include <cmath>

#include "biff/sheet_fixture.h"
#include "common/cell_range.h"

namespace celvo::test {
namespace {

using enum RecordId;

constexpr const char* one = "000000000000F03F";
constexpr const char* aString = "000000000000FFFF";

/// A FORMULA record in column B whose token points to the cell of `master` there.
Biff member(int row, int master, const char* result = one, const char* token = "01") {
  // Gives the four hex digits of a value from 0 to 9, low byte first: 2 becomes "0200". A larger
  // value would add a digit and shift the rest of the record.
  const auto word = [](int value) { return "0" + std::to_string(value) + "00"; };
  return hexRecord(Formula, word(row) + "0100 0F00" + result + "0900 00000000 0500" + token + word(master) + "0100");
}

// `ref` is the first and last row in two bytes each, then the first and last column in one: "0000
// 0200 01 01" is B1:B3. The formula holds an offset, so the same bytes read as A2 in B2 and as A3
// in B3.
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
  // Once B1 is gone, B2 is the master: both remaining cells point to row 1, and the group record
  // stands between B2's formula and its text. Its range may still start at row 0.
  const Records handedOver = {member(1, 1, aString), shared[1], text, member(2, 1)};
  const std::function<void()> waysToLoseIt[] = {
      [&] { sheet->writeNum(0, 1, 5); },
      [&] { sheet->writeFormula(0, 1, "7"); },
      [&] { sheet->clear(0, 0, 0, 5); },
      [&] { sheet->writeNum(0, 0, 5), sheet->copyCell(0, 0, 0, 1); },
  };
  for (const auto& loseMaster : waysToLoseIt) {
    load(shared);
    loseMaster();
    EXPECT_EQ(utf8(sheet->readFormula(2, 1)), "A3");
    EXPECT_EQ(utf8(sheet->readStr(1, 1)), "hi");
    const Records cells = savedCells();
    // The ways leave different records for the first row, so only the four of B2 and B3 are
    // compared.
    EXPECT_EQ(describe({cells.end() - 4, cells.end()}), describe(handedOver));
    EXPECT_EQ(only(ShrFmla, cells).size(), 1u);
  }
}

TEST_F(FormulaGroups, AWindowKeepsTheSharedFormulasOfItsRowsWhole) {
  // The range of a group that the window cuts names only the rows that it keeps.
  const struct {
    const char* name;
    RowWindow window;
    Records saved;
  } cases[] = {
      {"the master left out", {1, 2}, {member(1, 1, aString), sharedOver("0100 0200 01 01"), text, member(2, 1)}},
      {"a group that runs past the window",
       {0, 1},
       {member(0, 0), sharedOver("0000 0100 01 01"), member(1, 0, aString), text}},
  };
  for (const auto& [name, window, expected] : cases) {
    ASSERT_EQ(load(shared, window.firstRow, window.lastRow), "ok") << name;
    EXPECT_EQ(utf8(sheet->readFormula(1, 1)), "A2") << name;
    EXPECT_EQ(utf8(sheet->readStr(1, 1)), "hi") << name;
    EXPECT_EQ(describe(savedCells()), describe(expected)) << name;
    reload();
    // The last row kept is not the master in either case, so it reads A3 or A2 only if the saved
    // pointers and range agree.
    EXPECT_EQ(utf8(sheet->readFormula(window.lastRow, 1)), "A" + std::to_string(window.lastRow + 1)) << name;
  }
}

TEST_F(FormulaGroups, AnArrayLoadedWithoutItsMasterLeavesItsValues) {
  // Rows 1 and 2 come in without the record after B1 that holds the array's formula. Unlike the
  // cells of a shared formula, these keep just their results, "hi" and 1.
  load(array, 1, 2);
  EXPECT_TRUE(only(Formula, saved()).empty());
  EXPECT_TRUE(only(Array, saved()).empty());
  EXPECT_EQ(utf8(sheet->readStr(1, 1)), "hi");
  EXPECT_EQ(sheet->readNum(2, 1), 1);
}

/// A u16 as the digits of its little-endian bytes.
std::string word(int value) {
  char digits[5];
  std::snprintf(digits, sizeof digits, "%02X%02X", value & 0xFF, value >> 8 & 0xFF);
  return digits;
}

/// The FORMULA record of a cell of an array (PtgExp) or data table (PtgTbl) whose first cell is `master`.
Biff groupMember(CellPosition cell, CellPosition master, RecordId group = Array) {
  return hexRecord(Formula, word(cell.row) + word(cell.col) + "0F00" + one + "0100 00000000 0500" +
                                (group == Table ? "02" : "01") + word(master.row) + word(master.col));
}

/// The ARRAY record of {=7} or the TABLE record of a data table over `range`.
Biff groupRecord(const CellRange& range, RecordId group = Array) {
  // Rows take two bytes and columns one, so the low byte of each column's word is cut out: B2:D2
  // gives "0100", "0100", "01", "03".
  const std::string ref =
      word(range.rowFirst) + word(range.rowLast) + word(range.colFirst).substr(0, 2) + word(range.colLast).substr(0, 2);
  return hexRecord(group, ref + (group == Table ? "0000 0500 0000 0000 0000" : "0000 00000000 0300 1E 0700"));
}

/// The records of an array or a data table over `range`, whose cells all hold 1.
Records groupOver(const CellRange& range, RecordId group = Array) {
  Records records;
  // The group record comes second, after the master, and tests index into the result: for B1:B3, 0
  // is the master, 1 the group record, 2 and 3 are B2 and B3.
  for (int row = range.rowFirst; row <= range.rowLast; ++row) {
    for (int col = range.colFirst; col <= range.colLast; ++col) {
      records.push_back(groupMember({row, col}, {range.rowFirst, range.colFirst}, group));
      if (records.size() == 1) records.push_back(groupRecord(range, group));
    }
  }
  return records;
}

Records with(Records records, const Records& more) {
  records.insert(records.end(), more.begin(), more.end());
  return records;
}

struct Group {
  const char* name;
  CellRange range;
  RecordId id = Array;
};

/// A column, a row, a block, and a data table.
const Group groups[] = {
    {"B1:B3", {0, 2, 1, 1}}, {"B2:D2", {1, 1, 1, 3}}, {"B2:C3", {1, 2, 1, 2}}, {"table B2:C3", {1, 2, 1, 2}, Table}};

/// A number at F10, to be copied.
const Biff number = hexRecord(Number, "0900 0500 0F00 0000000000000840");

TEST_F(FormulaGroups, AnEditOfPartOfAnArrayFailsAndChangesNothing) {
  for (const auto& [name, groupRange, id] : groups) {
    const CellRange& range = groupRange;
    // The last cell is not the master in any of the groups, and a block from it to the right and
    // down misses the rest of its group.
    const int row = range.rowLast;
    const int col = range.colLast;
    // An insertion at the last row cuts the group only if it has more than one row. At row 1 it
    // would move B2:D2 whole, so `applies` leaves that edit out; columns work the same way.
    const bool rows = range.rowFirst < range.rowLast;
    const bool cols = range.colFirst < range.colLast;
    IRichStringT<char>* richString = nullptr;
    const struct {
      const char* name;
      std::function<bool()> cut;
      bool applies = true;
    } edits[] = {
        {"writeNum to the first cell", [&] { return sheet->writeNum(range.rowFirst, range.colFirst, 5, nullptr); }},
        {"writeNum", [&] { return sheet->writeNum(row, col, 5, nullptr); }},
        {"writeNum of NaN", [&] { return sheet->writeNum(row, col, NAN, nullptr); }},
        {"writeStr", [&] { return sheet->writeStr(row, col, "x", nullptr); }},
        {"writeRichStr", [&] { return sheet->writeRichStr(row, col, richString, nullptr); }},
        {"writeBool", [&] { return sheet->writeBool(row, col, true, nullptr); }},
        {"writeBlank", [&] { return sheet->writeBlank(row, col, nullptr); }},
        {"writeError", [&] { return sheet->writeError(row, col, ERRORTYPE_NA, nullptr); }},
        {"writeFormula", [&] { return sheet->writeFormula(row, col, "7", nullptr); }},
        {"writeFormulaNum", [&] { return sheet->writeFormulaNum(row, col, "7", 7, nullptr); }},
        {"writeFormulaStr", [&] { return sheet->writeFormulaStr(row, col, "\"7\"", "7", nullptr); }},
        {"writeFormulaBool", [&] { return sheet->writeFormulaBool(row, col, "TRUE", true, nullptr); }},
        {"clear", [&] { return sheet->clear(row, row + 5, col, col + 5); }},
        {"copyCell", [&] { return sheet->copyCell(9, 5, row, col); }},
        {"setMerge", [&] { return sheet->setMerge(row, row + 1, col, col + 1); }},
        {"insertRow", [&] { return sheet->insertRow(row, row); }, rows},
        {"removeRow", [&] { return sheet->removeRow(row, row + 1); }, rows},
        {"insertCol", [&] { return sheet->insertCol(col, col); }, cols},
        {"removeCol", [&] { return sheet->removeCol(col, col + 1); }, cols},
    };
    for (const auto& [edit, cut, applies] : edits) {
      if (!applies) continue;
      ASSERT_EQ(load(with(groupOver(range, id), {number})), "ok");
      // Made before the snapshot, so that whatever it adds to the book is in both files compared.
      richString = book->addRichString();
      // The whole file is kept, not only its cells, so that anything a refused edit left
      // elsewhere, such as a merged range, shows too.
      const Records before = recordsOfFile(savedBytes(*book));
      EXPECT_FALSE(cut()) << name << ", " << edit;
      EXPECT_EQ(message(), messages::partOfArray) << name << ", " << edit;
      EXPECT_EQ(describe(recordsOfFile(savedBytes(*book))), describe(before)) << name << ", " << edit;
    }
  }
}

TEST_F(FormulaGroups, AnEditOfAWholeArrayKeepsOrRemovesItWhole) {
  for (const auto& [name, groupRange, id] : groups) {
    const CellRange& range = groupRange;
    const auto moved = [&](int rows, int cols) {
      return CellRange{range.rowFirst + rows, range.rowLast + rows, range.colFirst + cols, range.colLast + cols};
    };
    const auto movedNumber = [&](int rows, int cols) {
      return hexRecord(Number, word(9 + rows) + word(5 + cols) + "0F00 0000000000000840");
    };
    const int height = range.rowLast - range.rowFirst + 1;
    // Each edit takes in the whole group or none of it, and the number at F10 shows how far other
    // cells move. Removing the rows of B1:B3 lifts it by 3 to row 6; removing columns 0 to 3 for
    // B2:D2 brings it from column 5 to 1. The block from row -1 is cut to the sheet and ends at
    // column 4, short of F10.
    const std::pair<std::function<bool()>, Records> edits[] = {
        {[&] { return sheet->clear(range.rowFirst, range.rowLast, range.colFirst, range.colLast); }, {number}},
        {[&] { return sheet->clear(-1, 5, 0, 4); }, {number}},
        {[&] { return sheet->removeRow(range.rowFirst, range.rowLast); }, {movedNumber(-height, 0)}},
        {[&] { return sheet->removeCol(0, range.colLast); }, {movedNumber(0, -range.colLast - 1)}},
        {[&] { return sheet->insertRow(range.rowFirst, range.rowFirst + 1); },
         with(groupOver(moved(2, 0), id), {movedNumber(2, 0)})},
        {[&] { return sheet->insertCol(0, 0); }, with(groupOver(moved(0, 1), id), {movedNumber(0, 1)})},
        {[&] { return sheet->insertRow(range.rowLast + 1, range.rowLast + 1); },
         with(groupOver(range, id), {movedNumber(1, 0)})},
        {[&] { return sheet->removeCol(range.colLast + 1, range.colLast + 1); },
         with(groupOver(range, id), {movedNumber(0, -1)})},
        {[&] { return sheet->setMerge(range.rowFirst, range.rowLast, range.colFirst, range.colLast); },
         with(groupOver(range, id), {number})},
        {[&] { return sheet->copyCell(range.rowLast, range.colLast, range.rowLast, range.colLast); },
         with(groupOver(range, id), {number})},
    };
    for (const auto& [edit, expected] : edits) {
      ASSERT_EQ(load(with(groupOver(range, id), {number})), "ok");
      EXPECT_TRUE(edit()) << name << ": " << message();
      EXPECT_EQ(describe(savedCells()), describe(expected)) << name;
    }
  }
}

TEST_F(FormulaGroups, AnInsertionMayPushAnArrayOffTheSheetOnlyWhole) {
  // The array fills the last two rows, so one new row would push out its second cell and keep its
  // first.
  ASSERT_EQ(load(groupOver({65534, 65535, 1, 1})), "ok");
  const Records before = recordsOfFile(savedBytes(*book));
  EXPECT_FALSE(sheet->insertRow(0, 0));
  EXPECT_EQ(message(), messages::partOfArray);
  EXPECT_EQ(describe(recordsOfFile(savedBytes(*book))), describe(before));
  ASSERT_EQ(load(groupOver({0, 0, 254, 255})), "ok");
  EXPECT_FALSE(sheet->insertCol(3, 3));
  EXPECT_TRUE(sheet->insertRow(0, 0));
  // This array is one column wide and at the edge, so a new column pushes all of it out at once,
  // which is allowed.
  ASSERT_EQ(load(groupOver({0, 1, 255, 255})), "ok");
  EXPECT_TRUE(sheet->insertCol(0, 0));
  EXPECT_TRUE(only(Array, saved()).empty());
}

TEST_F(FormulaGroups, AnArrayConstantIsRefusedAndMakesNoArray) {
  for (const char* text : {"={1,2}", "={1;2}"}) {
    EXPECT_FALSE(sheet->writeFormula(0, 0, text, nullptr)) << text;
    EXPECT_EQ(message(), "incorrect token in formula") << text;
  }
  EXPECT_EQ(sheet->cellType(0, 0), CELLTYPE_EMPTY);
  EXPECT_TRUE(only(Array, saved()).empty());
}

TEST_F(FormulaGroups, ALoadedArrayKeepsOnlyTheCellsThatBelongToIt) {
  // A cell that drops out of its group keeps its result as a plain number, and the sheet saves 1
  // as an RK record.
  const auto oneAt = [](CellPosition cell) { return hexRecord(RK, word(cell.row) + word(cell.col) + "0F00 0000F03F"); };
  const Biff three = hexRecord(Number, "0300 0100 0F00 0000000000000840");
  const Biff middle = hexRecord(Number, "0100 0100 0F00 0000000000000840");
  const Records column = groupOver({0, 2, 1, 1});
  const Records table = groupOver({0, 2, 1, 1}, Table);
  const Records block = groupOver({0, 1, 1, 2});
  const Biff master = groupMember({0, 1}, {0, 1});
  // The range is cut to its leading whole rows, and cells past them become plain values. In "a
  // range with a hole" B2 is a number, so B1 stays alone and B3 turns into 1. In "a block with a
  // cell missing" C2 is absent, so the array ends at B1:C1 and B2 turns into 1 although it was
  // there.
  const struct {
    const char* name;
    Records file;
    Records saved;
    RowWindow window = {};
  } cases[] = {
      {"a range beyond its cells",
       {master, groupRecord({0, 3, 1, 1}), column[2], column[3], three},
       with(column, {three})},
      {"a range with a hole",
       {master, groupRecord({0, 2, 1, 1}), middle, column[3]},
       {master, groupRecord({0, 0, 1, 1}), middle, oneAt({2, 1})}},
      {"a cell that points from outside", with(column, {groupMember({3, 1}, {0, 1})}), with(column, {oneAt({3, 1})})},
      {"a window that cuts it", with(column, {three}), {master, groupRecord({0, 1, 1, 1}), column[2]}, {0, 1}},
      {"a window that cuts a data table", table, {table[0], groupRecord({0, 1, 1, 1}, Table), table[2]}, {0, 1}},
      {"a window without a data table's first row", table, {oneAt({1, 1}), oneAt({2, 1})}, {1, 2}},
      {"a reversed range",
       {master, groupRecord({2, 0, 1, 1}), column[2], column[3]},
       {oneAt({0, 1}), oneAt({1, 1}), oneAt({2, 1})}},
      {"a block with a cell missing",
       {block.begin(), block.end() - 1},
       {block[0], groupRecord({0, 0, 1, 2}), block[2], oneAt({1, 1})}},
  };
  for (const auto& [name, file, expected, window] : cases) {
    ASSERT_EQ(load(file, window.firstRow, window.lastRow), "ok") << name;
    EXPECT_EQ(describe(savedCells()), describe(expected)) << name;
    reload();
    EXPECT_EQ(describe(savedCells()), describe(expected)) << name;
  }
}

TEST_F(FormulaGroups, PointersAndRangesFollowMovedCells) {
  load(shared);
  // The group moves to rows 2 to 4, then a new row 3 opens a gap: the cells are in rows 2, 4 and
  // 5, and the range spans 2 to 5.
  sheet->insertRow(0, 1);
  sheet->insertRow(3, 3);
  EXPECT_EQ(describe(savedCells()),
            describe({member(2, 2), sharedOver("0200 0500 01 01"), member(4, 2, aString), text, member(5, 2)}));
  // Row 2, the master's, is among those removed. The cell from row 4 lands in row 0 and takes over
  // the group.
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
  // The copies read A1 and A3 as their sources do, with no shift to the new place. They have
  // formulas of their own, so one shared group remains.
  sheet->copyCell(0, 1, 7, 7);
  sheet->copyCell(2, 1, 8, 7);
  reload();
  EXPECT_EQ(utf8(sheet->readFormula(7, 7)), "A1");
  EXPECT_EQ(utf8(sheet->readFormula(8, 7)), "A3");
  EXPECT_EQ(only(ShrFmla, saved()).size(), 1u);

  load(array);
  // A copied master brings the formula and becomes an array of one cell, H8. Another cell of the
  // array has only a pointer to give, so just its value is copied.
  sheet->copyCell(0, 1, 7, 7);
  sheet->copyCell(1, 1, 8, 7);
  expectSaved(Array, {"0000 0200 01 01 0000 00000000 0300 1E 0700", "0700 0700 07 07 0000 00000000 0300 1E 0700"});
  EXPECT_FALSE(sheet->isFormula(8, 7));
  EXPECT_EQ(utf8(sheet->readStr(8, 7)), "hi");
}

TEST_F(FormulaGroups, ACellWithoutGroupOrTextStillReads) {
  // The cell points to a group that is not there, and its result calls for a text that does not
  // follow. Reading still succeeds, with "?" and an empty text.
  load({member(1, 0, aString)});
  EXPECT_EQ(utf8(sheet->readFormula(1, 1)), "?");
  EXPECT_EQ(utf8(sheet->readStr(1, 1)), "");
  EXPECT_EQ(message(), "ok");
}

}  // namespace
}  // namespace celvo::test
