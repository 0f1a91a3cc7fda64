/*
 * Checks how a binary workbook keeps its list of sheets: their names and order, the active and the
 * first tab, the views of its windows, and copies. The tests change a book through the public
 * interface, then compare message() and the sheet order, or save the book and look at bytes of the
 * raw records. The fixture members book and sheet are shared by the helpers, and startWith
 * replaces both, so a sheet pointer taken earlier belongs to the former book. Expected hexadecimal
 * text is little-endian, so "0100" is 1.
 */
#include "support/crafted_book.h"
#include "support/files.h"

namespace celvo::test {
namespace {

using enum RecordId;

class XlsSheets : public CraftedBookTest {
 protected:
  /// Makes a book with a sheet for each letter.
  void startWith(std::string_view letters) {
    // The book made by the fixture, with its one sheet "Sheet1", is given up here; tests that skip
    // startWith still work on that one.
    book = newBook(Family::xls);
    for (const char letter : letters) book->addSheet(std::string{letter}.c_str());
    sheet = book->getSheet(0);
  }

  std::string order() {
    std::string letters;
    for (int index = 0; index < book->sheetCount(); ++index) letters += book->getSheetName(index);
    return letters;
  }

  // Bytes 10-11 of WINDOW1 hold the active tab and bytes 12-13 the first tab in the tab bar. Only
  // the low byte is read, which is enough for fewer than 256 sheets.
  int savedFirstTab() { return only(Window1, savedGlobals())[0].data[12]; }
};

TEST_F(XlsSheets, NamesAreCutCheckedAndUnique) {
  const std::string thirty(30, 'x');
  // The limit is 31 UTF-16 units, and the cut comes before the comparison. Thirty x and "Yz" make
  // 32, are cut to end in "Y", and then equal the first name without regard to case. The emoji
  // takes units 31 and 32; half of it can't stay, so that name ends as the thirty x alone.
  const std::pair<std::string, const char*> cases[] = {{thirty + "y", "ok"},
                                                       {thirty + "Yz", "book already contains such sheet name"},
                                                       {thirty + "😀", "warning: sheet's name is cut to 31 characters"},
                                                       {"Ärger", "ok"},
                                                       {"äRGER", "book already contains such sheet name"},
                                                       {"a/b", "sheet name has an invalid character"},
                                                       {"", "sheet name can't be empty"}};
  for (const auto& [name, outcome] : cases) {
    book->addSheet(name.c_str());
    EXPECT_EQ(message(), outcome) << name;
  }
  EXPECT_EQ(book->addSheet(nullptr), nullptr);
  EXPECT_EQ(message(), "sheet name can't be 0");
  reload();
  EXPECT_EQ(order(), "Sheet1" + thirty + "y" + thirty + "Ärger");

  // Sheet 3 is "Ärger". Once it is gone, the spelling refused above is free again.
  ASSERT_TRUE(book->delSheet(3));
  EXPECT_NE(book->addSheet("äRGER"), nullptr);
}

TEST_F(XlsSheets, EveryWindowIsKeptWithItsViewOfEachSheet) {
  const Biff shown = hexRecord(Window1, "0000 0000 0010 0010 3800 0100 0100 0100 5802");
  const Biff hidden = hexRecord(Window1, "0000 0000 0010 0010 3900 0000 0000 0100 5802");
  startWith("AB");
  Records records = recordsOfFile(fileWith(Window1, {shown, hidden}));
  const Records firstView = {hexRecord(Window2, "BE04 0000 0000 4000 0000 0000 0000 0000 0000"),
                             hexRecord(Pane, "0000 0200 0200 0000 0200")};
  // Sheet A now has two WINDOW2 records, one for each WINDOW1 in the same order. The pane belongs
  // to the view of the first window, and splitInfo doesn't report it.
  records.insert(std::ranges::find(records, Window2, &Biff::id), firstView.begin(), firstView.end());
  ASSERT_EQ(load(fileOfRecords(records)), "ok");
  EXPECT_FALSE(sheet->splitInfo(nullptr, nullptr));

  Records saved = recordsOfFile(savedBytes(*book));
  ASSERT_EQ(only(Window1, saved).size(), 2U);
  EXPECT_EQ(hexOf(only(Window1, saved)[0]), hexOf(shown));
  // Two sheets in two windows need four views. The file has three, so B is given the one it lacks.
  EXPECT_EQ(only(Window2, saved).size(), 4U);
  const auto view = std::ranges::find(saved, Window2, &Biff::id);
  EXPECT_EQ(hexOf(view[0]) + hexOf(view[1]), hexOf(firstView[0]) + hexOf(firstView[1]));

  // No window is left on a tab that is gone, or with another sheet selected than its active one.
  ASSERT_TRUE(book->delSheet(1));
  saved = recordsOfFile(savedBytes(*book));
  // Digits 20 to 27 are bytes 10 to 13, the active and the first tab. Both were 1, the deleted
  // sheet, and become 0.
  EXPECT_EQ(hexOf(only(Window1, saved)[0]).substr(20, 8), "00000000");
  EXPECT_EQ(only(Window2, saved)[0].data[1], 0x06);
}

// The destination is a gap in the old order: moving W from 0 to 2 puts it before Y, giving XWYZ,
// and 4 is the gap behind the last sheet. A sheet has a gap on either side where a move changes
// nothing, which is why 1 to 1 and 1 to 2 are refused.
TEST_F(XlsSheets, ASheetMovesBeforeTheDestination) {
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {0, 2, "XWYZ", "ok"},
      {3, 0, "ZWXY", "ok"},
      {0, 4, "XYZW", "ok"},
      {1, 1, "WXYZ", "there is no sense: srcIndex is equal to dstIndex"},
      {1, 2, "WXYZ", "there is no sense: srcIndex is equal to dstIndex - 1"},
      {4, 0, "WXYZ", "srcIndex is out of range"},
      {0, 5, "WXYZ", "dstIndex is out of range"}};
  for (const auto& [from, to, expected, outcome] : cases) {
    startWith("WXYZ");
    sheet->writeFormula(0, 0, "W!B1+X!B1+Y!B1+Z!B1");
    book->moveSheet(from, to);
    EXPECT_EQ(message(), outcome);
    EXPECT_EQ(order(), expected);
    // The move keeps the sheet object, so pointers held by callers stay valid, and formulas still
    // name the same sheets.
    EXPECT_EQ(book->getSheet(static_cast<int>(order().find('W'))), sheet);
    EXPECT_STREQ(sheet->readFormula(0, 0), "W!B1+X!B1+Y!B1+Z!B1");
  }
}

TEST_F(XlsSheets, TheActiveAndTheFirstTabStayOnExistingSheets) {
  startWith("XYZ");
  book->setActiveSheet(2);
  // Inserting in front of the active sheet Z shifts it from 2 to 3.
  book->insertSheet(0, "W");
  EXPECT_EQ(book->activeSheet(), 3);
  EXPECT_EQ(hexOf(only(RRTabId, savedGlobals())[0]), "0100020003000400");

  for (int index = 0; index < 3; ++index) book->getSheet(index)->setHidden(SHEETSTATE_HIDDEN);
  EXPECT_EQ(savedFirstTab(), 3);
  // Each deletion takes a sheet before the active one, whose index falls from 3 to 0.
  for (int left = 3; left > 0; --left) ASSERT_TRUE(book->delSheet(0));
  EXPECT_EQ(book->activeSheet(), 0);
  EXPECT_EQ(savedFirstTab(), 0);
  EXPECT_FALSE(book->delSheet(0));
  EXPECT_EQ(message(), "can't remove the last sheet in workbook");
}

TEST_F(XlsSheets, ALoadedWindowIsBroughtOntoAnExistingSheet) {
  startWith("AB");
  // The active tab is 5 and the first tab 7 in a book of two sheets; both are brought back to 1,
  // the last sheet.
  const std::string file = fileWith(Window1, {hexRecord(Window1, "0000 0000 0010 0010 3800 0500 0700 0100 5802")});
  ASSERT_EQ(load(file), "ok");
  EXPECT_EQ(book->activeSheet(), 1);
  EXPECT_EQ(hexOf(only(Window1, savedGlobals())[0]).substr(20, 8), "01000100");
  // In the high byte of the WINDOW2 flags, 0x02 marks the sheet as selected and 0x04 as the one
  // shown.
  EXPECT_EQ(only(Window2, recordsOfFile(savedBytes(*book)))[1].data[1] & 0x06, 0x06);

  const TempDir folder;
  writeFile(folder / "book.xls", file);
  // loadInfo is another way to load, and it has to correct the tab too.
  ASSERT_TRUE(book->loadInfo((folder / "book.xls").c_str()));
  EXPECT_EQ(book->activeSheet(), 1);
}

TEST_F(XlsSheets, AHiddenSheetIsNeverTheActiveOne) {
  const auto savedActiveTab = [&] { return only(Window1, savedGlobals())[0].data[10]; };
  startWith("WXYZ");
  book->getSheet(1)->setHidden(SHEETSTATE_HIDDEN);
  book->setActiveSheet(1);
  EXPECT_EQ(message(), "a hidden sheet can't be the active one");
  EXPECT_EQ(book->activeSheet(), 0);

  book->setActiveSheet(2);
  // X, at 1, is hidden. After the move it stands at 2, the active index, so the next visible
  // sheet, Z at 3, becomes active.
  ASSERT_TRUE(book->moveSheet(2, 0));
  EXPECT_EQ(order(), "YWXZ");
  EXPECT_EQ(book->activeSheet(), 3);
  EXPECT_EQ(savedActiveTab(), 3);

  book->setActiveSheet(1);
  // Deleting W brings the hidden X to index 1, and again the active tab passes on to Z.
  ASSERT_TRUE(book->delSheet(1));
  EXPECT_EQ(order(), "YXZ");
  EXPECT_EQ(book->activeSheet(), 2);
  EXPECT_EQ(savedActiveTab(), 2);
}

TEST_F(XlsSheets, TheLastVisibleSheetIsNotDeleted) {
  startWith("XYZ");
  book->getSheet(1)->setHidden(SHEETSTATE_HIDDEN);
  book->getSheet(2)->setHidden(SHEETSTATE_VERYHIDDEN);
  EXPECT_FALSE(book->delSheet(0));
  EXPECT_EQ(message(), "a workbook must contain at least one visible worksheet");
  EXPECT_EQ(order(), "XYZ");
  // A hidden sheet can go, because X stays visible.
  EXPECT_TRUE(book->delSheet(1));
  EXPECT_EQ(order(), "XZ");
}

TEST_F(XlsSheets, OnlyASheetOfThisBookIsCopied) {
  const BookPtr<> other = newBook(Family::xls);
  EXPECT_EQ(book->addSheet("Copy", other->addSheet("Foreign")), nullptr);
  EXPECT_EQ(message(), "sheet is not found");
  EXPECT_EQ(order(), "Sheet1");
}

TEST_F(XlsSheets, TheCopyOfAChartSheetIsAChartSheet) {
  Records records = savedGlobals();
  *std::ranges::find(records, BoundSheet8, &Biff::id) = hexRecord(BoundSheet8, "00000000 00 02 0100 43");
  // The globals come without their EOF, so it is added before the substream of the chart sheet,
  // whose BOF has type 0x0020.
  records.insert(records.end(), {{Eof, {}}, hexRecord(Bof, "0006 2000 0000 0000 00000000 00000000"), {Eof, {}}});
  ASSERT_EQ(load(fileOfRecords(records)), "ok");
  ASSERT_NE(book->insertSheet(0, "Copy", sheet), nullptr);
  EXPECT_EQ(book->sheetType(0), SHEETTYPE_CHART);
  // Byte 5 of BOUNDSHEET8 is the sheet type, 2 for a chart.
  EXPECT_EQ(only(BoundSheet8, savedGlobals())[0].data[5], 2);
}

TEST_F(XlsSheets, NewSheetsTakeTheSettingsOfTheBook) {
  // The calculation and reference modes are records of each sheet's substream, so a book without
  // sheets has to remember them itself until the first sheet is added.
  startWith("");
  book->setCalcMode(CALCMODETYPE_MANUAL);
  book->setRefR1C1(true);
  EXPECT_EQ(book->calcMode(), CALCMODETYPE_MANUAL);
  book->addSheet("A");
  reload();
  EXPECT_TRUE(book->refR1C1());
  book->addSheet("B");
  EXPECT_EQ(book->calcMode(), CALCMODETYPE_MANUAL);
}

TEST_F(XlsSheets, TabIdsThatDoNotFitOneRecordAreLeftOut) {
  while (book->sheetCount() < 4112) book->addSheet(std::to_string(book->sheetCount()).c_str());
  // Each id takes two bytes: 4112 sheets fill the 8224 bytes of a record exactly. With one more
  // the whole record is left out, not cut.
  EXPECT_EQ(only(RRTabId, savedGlobals()).at(0).data.size(), maxRecordSize);
  book->addSheet("Last");
  EXPECT_TRUE(only(RRTabId, savedGlobals()).empty());
}

}  // namespace
}  // namespace celvo::test
