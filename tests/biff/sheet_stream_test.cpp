// The substream of a binary sheet: its order, what it keeps, and what it refuses.

#include "biff/sheet_fixture.h"

namespace celvo::test {
namespace {

using enum RecordId;
using SheetStream = SheetRecordsTest;

// An id without a meaning for the sheet, to see what becomes of such records.
constexpr RecordId unknown{0x0999};

std::vector<RecordId> idsOf(const Records& records) {
  std::vector<RecordId> ids;
  for (const Biff& record : records) ids.push_back(record.id);
  return ids;
}

// Whether `run` stands in `records` without a gap and in the same order. Ids and bodies both have
// to match, as the described texts hold both.
bool holdsRun(const Records& records, const Records& run) {
  const std::vector<std::string> all = describe(records);
  const auto wanted = describe(run);
  return std::search(all.begin(), all.end(), wanted.begin(), wanted.end()) != all.end();
}

// The whole list is compared, so a record that is missing, added or out of order fails the test.
// Setup is written with its enum because a member of that name in testing::Test hides the one
// brought in by the using declaration.
TEST_F(SheetStream, ANewSheetHasItsDefaults) {
  EXPECT_EQ(idsOf(saved()), (std::vector{Bof,
                                         Index,
                                         CalcMode,
                                         CalcCount,
                                         CalcRefMode,
                                         CalcIter,
                                         CalcDelta,
                                         CalcSaveRecalc,
                                         PrintRowCol,
                                         PrintGrid,
                                         GridSet,
                                         Guts,
                                         DefaultRowHeight,
                                         WsBool,
                                         Header,
                                         Footer,
                                         HCenter,
                                         VCenter,
                                         RecordId::Setup,
                                         DefColWidth,
                                         Dimensions,
                                         Window2,
                                         PhoneticInfo,
                                         Eof}));
  expectSaved(Index, {"00000000 00000000 03000000 00000000"});
  expectSaved(Dimensions, {"00000000 00000000 0000 0000 0000"});
}

TEST_F(SheetStream, StaleOffsetsAreNotSaved) {
  // Behind its first 16 bytes INDEX has one offset into the file for each block of rows, and here
  // an incomplete one, "33". Saving moves the records, so the offsets and DBCELL are dropped and
  // the fourth field is zeroed; the row bounds 1 and 5 stay.
  load({hexRecord(Index, "00000000 01000000 05000000 11110000 22220000 33"), hexRecord(DBCell, "10000000 0000")});
  expectSaved(Index, {"00000000 01000000 05000000 00000000"});
  expectSaved(DBCell, {});
}

TEST_F(SheetStream, FilterRecordsStayTogether) {
  const Records filter = {hexRecord(Sort, "01"),         hexRecord(Continue, "02"),
                          hexRecord(FilterMode, ""),     hexRecord(AutoFilterInfo, "0200"),
                          hexRecord(AutoFilter12, "03"), hexRecord(ContinueFrt12, "04"),
                          hexRecord(AutoFilter, "05")};
  // An AUTOFILTERINFO already stands before the filter, apart from it. Only the later one, "0200",
  // is saved, and the CONTINUE and CONTINUEFRT12 records stay behind the records they extend.
  Records body = {hexRecord(AutoFilterInfo, "0100"), hexRecord(unknown, "AA")};
  body.insert(body.end(), filter.begin(), filter.end());
  load(body);
  EXPECT_TRUE(holdsRun(saved(), filter));
  EXPECT_EQ(only(AutoFilterInfo, saved()).size(), 1u);
}

TEST_F(SheetStream, CustomViewsAndNestedSubstreamsAreNotTheSheets) {
  // Two kinds of enclosed records: a custom view, whose HCENTER is not the sheet's own, and a
  // nested BOF to EOF, whose RK would put 1 into A1. They are kept as they are but not read as
  // settings or cells of the sheet.
  const Records foreign = {
      hexRecord(UserSViewBegin, "01"),
      hexRecord(HCenter, "0100"),
      hexRecord(Pls, "0000 01"),
      hexRecord(UserSViewEnd, "0100"),
      hexRecord(unknown, "AA"),
      hexRecord(Continue, "BB"),
      hexRecord(Bof, worksheetBof),
      hexRecord(RK, "0000 0000 0F00 0000F03F"),
      hexRecord(Eof, ""),
  };
  Records body = foreign;
  // A cell behind the nested EOF belongs to the sheet again, so the reader has to return to the
  // outer level. The RK bytes 00000040 are the upper half of the double 2.
  body.push_back(hexRecord(RK, "0100 0000 0F00 00000040"));
  ASSERT_EQ(load(body), "ok");
  EXPECT_FALSE(sheet->hCenter());
  EXPECT_EQ(sheet->cellType(0, 0), CELLTYPE_EMPTY);
  EXPECT_EQ(sheet->readNum(1, 0), 2);
  EXPECT_TRUE(holdsRun(saved(), foreign));
}

TEST_F(SheetStream, AChartSheetIsKeptWholeAndRefusesCells) {
  const char* chartBof = "0006 2000 0000 0000";
  // A NUMBER of two bytes fails the load of a worksheet; here it loads, since the records of a
  // chart sheet are not read as cells.
  const Records body = {hexRecord(Number, "0000"), hexRecord(unknown, "AA")};
  ASSERT_EQ(load(body, -1, -1, chartBof), "ok");
  EXPECT_FALSE(sheet->writeNum(0, 0, 1));
  EXPECT_EQ(message(), "function is not supported for xls files");
  book->addSheet("Copy", sheet);

  const Records records = saved();
  // Each substream has five records: BOF, the two of the body, WINDOW2 and EOF. The second five
  // are those of the copy.
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(describe({records.begin(), records.begin() + 3}), describe({hexRecord(Bof, chartBof), body[0], body[1]}));
  EXPECT_EQ(describe({records.begin(), records.begin() + 5}), describe({records.begin() + 5, records.end()}));
}

TEST_F(SheetStream, TheCellsOfAMacroSheetKeepTheirStrings) {
  // A BOF of type 0x0040 makes this a macro sheet. Its cell refers to string 1 of the table shared
  // by the whole book.
  load({hexRecord(LabelSst, "0000 0000 0F00 01000000")}, -1, -1, "0006 4000 0000 0000");
  ISheetT<char>* other = book->addSheet("Other");
  // The three writes go to the same cell and make strings 0, 1 and 2, of which only "kept" is
  // still used there. Saving drops string 0 and renumbers the others, so the macro sheet's cell
  // has to count as a user of string 1 and change from 1 to 0, while "kept" changes from 2 to 1.
  for (const char* text : {"dropped", "the macro's", "kept"}) other->writeStr(0, 0, text);
  expectSaved(LabelSst, {"0000 0000 0F00 00000000", "0000 0000 0F00 01000000"});
}

TEST_F(SheetStream, ARowWindowKeepsOnlyItsRowsAndCells) {
  // The merged range A1:B1 lies in row 0, outside the window loaded below, and is kept all the
  // same: the window limits rows and cells only.
  Records body = {hexRecord(MergeCells, "0100 0000 0000 0000 0100")};
  for (const std::string row : {"0000", "0100", "0200", "0300"}) {
    body.push_back(hexRecord(Row, row + "0000 0000 2C01 0000 0000 4001 0000"));
    body.push_back(hexRecord(MulRk, row + "0000 0F00 0000F03F 0000"));
  }
  load(body, 1, 2);
  // Rows 1 and 2 are loaded, both ends included, while lastRow is one past the last row, hence 3.
  EXPECT_EQ(std::pair(sheet->firstRow(), sheet->lastRow()), std::pair(1, 3));
  EXPECT_EQ(only(Row, saved()).size(), 2u);
  EXPECT_EQ(sheet->mergeSize(), 1);
}

TEST_F(SheetStream, ACopySharesNothingWithItsSource) {
  sheet->writeFormulaStr(0, 0, "\"a text that is too long to lie inline\"", "cached");
  sheet->setRow(0, 30);
  ISheetT<char>* copy = book->addSheet("Copy", sheet);
  // The source is first overwritten, then deleted with its sheet. The copy must own its formula,
  // cached text and row height, or the reads below would find changed or freed data.
  sheet->writeFormula(0, 0, "1");
  book->delSheet(0);
  EXPECT_EQ(utf8(copy->readFormula(0, 0)), "\"a text that is too long to lie inline\"");
  EXPECT_EQ(utf8(copy->readStr(0, 0)), "cached");
  EXPECT_EQ(copy->rowHeight(0), 30);
}

TEST_F(SheetStream, ADamagedRecordFailsTheLoadByName) {
  // A formula in A1 whose value is a string (FFFF at its end) and whose only token refers to a
  // shared formula at A1, so SHRFMLA and STRING are expected behind it.
  const Biff formula = hexRecord(Formula, "0000 0000 0F00 000000000000FFFF 0000 00000000 0500 01 0000 0000");
  const Biff shared = hexRecord(ShrFmla, "0000 0000 00 00 00 01 0300 1E 0100");
  // Most bodies are a little too short or too long: RK has 9 bytes instead of 10, NUMBER 15
  // instead of 14. Others contradict themselves: the second MULBLANK starts at column 255 with two
  // formats and so ends at 256, and one FORMULA announces 9 bytes of tokens but has one. A FORMULA
  // too short to hold its cell is reported under FormulaBlock, as is a CONTINUE behind a STRING
  // that is already complete.
  const std::pair<Records, const char*> cases[] = {
      {{hexRecord(RK, "0000 0000 0F00 000000")}, "RK size is incorrect"},
      {{hexRecord(Number, "0000 0000 0F00 0000000000000000 00")}, "Number size is incorrect"},
      {{hexRecord(BoolErr, "0000 0000 0F00 00000000")}, "BoolErr size is incorrect"},
      {{hexRecord(MulBlank, "0000 0000 00")}, "MulBlank size is incorrect"},
      {{hexRecord(MulBlank, "0000 FF00 0F00 0F00 0001")}, "SheetIndex: col can't be more than 255"},
      {{hexRecord(Formula, "0000 0000 0F00 0000000000000000 0000 00000000 0900 1E")}, "Formula size is incorrect"},
      {{hexRecord(Formula, "0000")}, "error in record FormulaBlock"},
      {{formula, hexRecord(ShrFmla, "0000 0000 00 00 00")}, "ShrFmla size is incorrect"},
      {{formula, hexRecord(String, "01")}, "String size is incorrect"},
      {{formula, shared, hexRecord(String, "0100 00 41"), hexRecord(Continue, "")}, "FormulaBlock: file is corrupt"},
      {{hexRecord(Row, "0000")}, "Row size is incorrect"},
      {{hexRecord(ColInfo, "0000 0000 0000 0000 0000")}, "ColInfo size is incorrect"},
      {{hexRecord(DefColWidth, "080000")}, "DefColWidth size is incorrect"},
      {{hexRecord(Dimensions, "0000 0000 0000 0000 0000")}, "Dimensions size is incorrect"},
      {{hexRecord(Index, "00000000 00000000")}, "Index size is incorrect"},
      {{hexRecord(CalcMode, "01")}, "CalcMode size is incorrect"},
      {{hexRecord(DBCell, "00000000 00")}, "DBCell size is incorrect"},
  };
  // All cases use the same book, so each load also starts from what the failed one before it left.
  for (const auto& [records, expected] : cases) EXPECT_EQ(load(records), expected);
}

}  // namespace
}  // namespace celvo::test
