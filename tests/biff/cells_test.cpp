/*
 * Checks how cells of a BIFF sheet are written, read, moved, copied, loaded and saved, through the
 * public calls of book and sheet and through the raw records. The tests work on the fixture's
 * `book` and `sheet`: some compare saved records byte by byte, some load handmade records, and
 * others edit and reload. Rows and columns count from 0 in the calls and in the records. A refused
 * call shows in its return value, and message() then gives the reason; it reflects an earlier
 * call, so it has to be asked before another one replaces it.
 */
#include <malloc.h>

#include <cmath>

#include "biff/sheet_fixture.h"

namespace celvo::test {
namespace {

using enum RecordId;
using XlsCells = SheetRecordsTest;

// The cells are written out of order on purpose: the saved records must come sorted by row, then
// by column.
TEST_F(XlsCells, AreSavedRowByRowInTheirShortestRecords) {
  sheet->writeNum(3, 1, 1.5);
  sheet->writeStr(1, 7, "text");
  sheet->writeNum(1, 2, 0.1);
  sheet->writeBool(3, 2, true);
  sheet->writeNum(3, 3, NAN);
  sheet->writeBlank(3, 0, nullptr);

  // A cell record starts with row, column and format, low byte first: 0300 0100 0F00 is row 3,
  // column 1, format 15. The number 1.5 fits an RK, which keeps the top 30 bits of the double, so
  // 0x3FF80000 is stored as 0000F83F. NaN is saved as the error 0x24, #NUM!; the closing 01 marks
  // an error where 00 marks a boolean.
  EXPECT_EQ(describe(savedCells()), describe({
                                        hexRecord(Number, "0100 0200 0F00 9A9999999999B93F"),
                                        hexRecord(LabelSst, "0100 0700 0F00 00000000"),
                                        hexRecord(Blank, "0300 0000 0F00"),
                                        hexRecord(RK, "0300 0100 0F00 0000F83F"),
                                        hexRecord(BoolErr, "0300 0200 0F00 01 00"),
                                        hexRecord(BoolErr, "0300 0300 0F00 24 01"),
                                    }));
  // Ends are one past the last cell. Row 1 has cells in columns 2 and 7, hence 0200 0800;
  // Dimensions gives rows 1 to 4 and columns 0 to 8.
  expectSaved(Row, {"0100 0200 0800 FF00 0000 0000 0001 0F00", "0300 0000 0400 FF00 0000 0000 0001 0F00"});
  expectSaved(Dimensions, {"01000000 04000000 0000 0800 0000"});
}

TEST_F(XlsCells, LoadFromEveryKindOfRecord) {
  // MulRk and MulBlank give the first column, an entry for each cell, then the last column: 2 to 5
  // and 0 to 1 here. Bytes after the known fields, such as AABBCC, must not disturb the load.
  ASSERT_EQ(load({
                hexRecord(MulRk, "0000 0200 0F00 460F0000 0F00 E7C00000 0F00 FEFFFFFF 0F00 0100F03F 0500 AABBCC"),
                hexRecord(MulBlank, "0100 0000 0F00 1000 0100"),
                hexRecord(Number, "0200 0000 0F00 000000000000F03F 0000"),
                hexRecord(Label, "0200 0100 0F00 0200 01 3DD8 00DE"),
                hexRecord(BoolErr, "0200 0200 0F00 07 01 00"),
                hexRecord(RK, "0200 0000 0F00 00000040"),
            }),
            "ok");
  // The two low bits of an RK are flags: bit 1 marks an integer in the upper 30 bits, bit 0 a
  // division by 100. 0x0F46 gives 3910 >> 2 = 977, 0xC0E7 gives 12345 / 100 = 123.45, 0xFFFFFFFE
  // keeps its sign and gives -1, and 0x3FF00001 is the double 1 divided by 100.
  EXPECT_EQ(sheet->readNum(0, 2), 977);
  EXPECT_EQ(sheet->readNum(0, 3), 123.45);
  EXPECT_EQ(sheet->readNum(0, 4), -1);
  EXPECT_EQ(sheet->readNum(0, 5), 0.01);
  EXPECT_EQ(sheet->cellType(1, 1), CELLTYPE_BLANK);
  EXPECT_EQ(sheet->cellFormat(1, 1), book->format(16));
  EXPECT_EQ(sheet->readNum(2, 0), 2) << "the later record counts";
  EXPECT_EQ(sheet->readError(2, 2), ERRORTYPE_DIV0);

  // The cell from the Label record can be read and saved but not copied. The inserted row then
  // moves it from row 2 to row 3, where its surrogate pair must survive the reload.
  EXPECT_FALSE(sheet->copyCell(2, 1, 5, 5));
  EXPECT_EQ(message(), "unknown type of cell");
  sheet->insertRow(0, 0);
  reload();
  EXPECT_EQ(utf8(sheet->readStr(3, 1)), "😀");
}

// A read remembers its row; every kind of change must make it look again.
TEST_F(XlsCells, ReadsFollowTheChangesOfTheirRow) {
  // Row 3 is left out so that it can be created later, between rows that exist. A value tells its
  // place: 51 is row 5, column 1.
  for (const int row : {0, 1, 2, 4, 5, 6, 7}) {
    for (int col = 0; col < 3; ++col) sheet->writeNum(row, col, row * 10 + col);
  }
  EXPECT_EQ(sheet->readNum(5, 1), 51);
  sheet->writeNum(3, 0, 30);  // a row before it, in the same block of rows
  EXPECT_EQ(sheet->readNum(3, 0), 30);
  EXPECT_EQ(sheet->readNum(5, 1), 51);

  sheet->clear(5, 5, 0, 2);
  EXPECT_EQ(sheet->cellType(5, 1), CELLTYPE_EMPTY);
  EXPECT_EQ(sheet->readNum(6, 2), 62);
  // The old row 7 moves up to row 6, so the same read goes from 62 to 72. An answer of 62 would
  // come from the row remembered before.
  sheet->removeRow(0, 0);
  EXPECT_EQ(sheet->readNum(6, 2), 72);
  sheet->insertRow(6, 6);
  EXPECT_EQ(sheet->cellType(6, 2), CELLTYPE_EMPTY);
  // Merging creates blank cells in the row just inserted, so a remembered "empty" would be wrong
  // now.
  sheet->setMerge(6, 6, 0, 2);
  EXPECT_EQ(sheet->cellType(6, 2), CELLTYPE_BLANK);

  // This was row 4 before the removal, hence 41. The read makes the sheet remember row 3 just
  // before it is copied, and the later edits of that row must not show in the copy.
  EXPECT_EQ(sheet->readNum(3, 1), 41);
  ISheetT<char>* copy = book->addSheet("Copy", sheet);
  sheet->writeStr(3, 1, "changed");
  sheet->writeNum(3, 5, 1);
  EXPECT_EQ(copy->readNum(3, 1), 41);
  EXPECT_EQ(copy->cellType(3, 5), CELLTYPE_EMPTY);
}

// Reads of a row cell by cell take a short path; reads in any other order take the full one. Both must answer alike,
// with the same messages, for every kind of cell, before and after a load.
TEST_F(XlsCells, EveryReadAnswersTheSameInAnyOrder) {
  IRichStringT<char>* rich = book->addRichString();
  rich->addText("rich text");
  const auto fill = [&] {
    sheet->writeNum(0, 0, 2);
    sheet->writeNum(0, 1, 0.1);
    sheet->writeStr(0, 2, "short");
    sheet->writeStr(0, 3, "a text of more than sixteen bytes");
    sheet->writeStr(0, 4, "Ж😀 и");
    sheet->writeStr(0, 5, "");
    sheet->writeRichStr(0, 6, rich);
    sheet->writeBool(0, 7, true);
    sheet->writeError(0, 8, ERRORTYPE_NA);
    sheet->writeBlank(0, 9, book->format(0));
    sheet->writeFormulaNum(0, 10, "1+1", 2);
    sheet->writeFormulaStr(0, 11, "\"a\"&\"b\"", "ab");
    sheet->writeFormulaBool(0, 12, "TRUE()", true);
    sheet->writeNum(0, 14, -7);  // after a gap
    sheet->writeStr(1, 1, "second row");
    sheet->writeNum(2, 0, 1e300);
  };
  // Asks eight questions of each cell in 4 rows by 16 columns, which takes in the gap at column
  // 13, the places past the last cell and the empty row 3.
  const auto readAll = [&](bool rowByRow) {
    std::vector<std::string> answers;
    // cellType and isFormula leave the message of the call before them.
    const auto note = [&](int row, int col, const std::string& answer, bool withMessage = true) {
      // The argument `answer` is built before this body runs, so message() belongs to the read
      // that produced it.
      answers.push_back(std::to_string(row) + "," + std::to_string(col) + " " + answer + " " +
                        (withMessage ? message() : ""));
    };
    // The quotes keep an empty text ('') apart from a null result.
    const auto text = [](const char* value) { return value ? std::string("'") + value + "'" : std::string("null"); };
    for (int outer = 0; outer < (rowByRow ? 4 : 16); ++outer) {
      for (int inner = 0; inner < (rowByRow ? 16 : 4); ++inner) {
        const int row = rowByRow ? outer : inner;
        const int col = rowByRow ? inner : outer;
        IFormatT<char>* format = nullptr;
        note(row, col, "type " + std::to_string(sheet->cellType(row, col)), false);
        note(row, col, "num " + std::to_string(sheet->readNum(row, col)));
        note(row, col, "num+format " + std::to_string(sheet->readNum(row, col, &format)) + (format ? " f" : ""));
        note(row, col, "str " + text(sheet->readStr(row, col)));
        note(row, col, "str+format " + text(sheet->readStr(row, col, &format)) + (format ? " f" : ""));
        note(row, col, "bool " + std::to_string(sheet->readBool(row, col)));
        note(row, col, "error " + std::to_string(sheet->readError(row, col)));
        note(row, col, "formula " + std::to_string(sheet->isFormula(row, col)), false);
      }
    }
    // Sorting removes the order of the visits, so the lists of both walks can be compared
    // directly.
    std::ranges::sort(answers);
    return answers;
  };

  fill();
  for (int pass = 0; pass < 2; ++pass) {
    const std::vector<std::string> rowByRow = readAll(true);
    EXPECT_EQ(rowByRow, readAll(false));
    EXPECT_EQ(rowByRow, readAll(true)) << "a text is checked at its first read";
    // Equal lists could also be equally wrong; this makes sure that the long text was really read,
    // and read once per walk.
    ASSERT_EQ(std::ranges::count(rowByRow, "0,3 str 'a text of more than sixteen bytes' ok"), 1);
    reload();
  }
}

// A load carves its rows from blocks that the sheet keeps: rows that grow or move after it, and a copy that outlives
// the sheet, must not depend on them.
TEST_F(XlsCells, LoadedRowsTakeEveryEditAndACopyOutlivesThem) {
  for (int row = 0; row < 300; ++row) {
    for (int col = 0; col < 3; ++col) sheet->writeNum(row, col, row * 10 + col);
  }
  reload();
  // Widens a loaded row from 3 cells to 40. The removal below then moves it from row 7 to row 2.
  for (int col = 3; col < 40; ++col) sheet->writeNum(7, col, col);
  sheet->removeRow(0, 4);      // row r holds the loaded row r + 5
  sheet->insertRow(10, 12);    // from row 13 on, row r holds the loaded row r + 2
  sheet->clear(20, 20, 0, 2);  // the loaded row 22
  sheet->writeNum(20, 1, 1);
  ISheetT<char>* copy = book->addSheet("Copy", sheet);
  // From here on just the copy is left, so the reads below fail if its rows still lean on the
  // deleted sheet.
  ASSERT_TRUE(book->delSheet(0));

  EXPECT_EQ(copy->readNum(2, 39), 39);
  EXPECT_EQ(copy->readNum(0, 0), 50);
  EXPECT_EQ(copy->cellType(11, 0), CELLTYPE_EMPTY);
  EXPECT_EQ(copy->readNum(13, 0), 150);
  EXPECT_EQ(copy->cellType(20, 0), CELLTYPE_EMPTY);
  EXPECT_EQ(copy->readNum(20, 1), 1);
  EXPECT_EQ(copy->readNum(21, 2), 232);
  // Column 200 lies far beyond the copied row's three cells, so the row must grow after its source
  // is gone.
  copy->writeNum(21, 200, 2);
  EXPECT_EQ(copy->readNum(21, 200), 2);
}

TEST_F(XlsCells, LoadInAnyOrder) {
  // The first four numbers cover all cells, blanks included; the last four cover filled cells
  // alone. Both ends are one past the last.
  const auto bounds = [&] {
    return std::vector{sheet->firstRow(),       sheet->lastRow(),        sheet->firstCol(),
                       sheet->lastCol(),        sheet->firstFilledRow(), sheet->lastFilledRow(),
                       sheet->firstFilledCol(), sheet->lastFilledCol()};
  };
  // Row 1 comes before row 0 and its columns arrive as 2, 0, 3, 1. The RK integers are the stored
  // value shifted right by two: 0x16 is 22 >> 2 = 5.
  ASSERT_EQ(load({
                hexRecord(RK, "0100 0200 0F00 0A000000"),
                hexRecord(RK, "0100 0000 0F00 06000000"),
                hexRecord(RK, "0000 0000 0F00 02000000"),
                hexRecord(RK, "0100 0300 0F00 0E000000"),
                hexRecord(RK, "0100 0100 0F00 16000000"),
                hexRecord(RK, "0200 0000 0F00 1A000000"),
                hexRecord(RK, "0200 0400 0F00 1E000000"),
                hexRecord(Label, "0300 0000 0F00 0100 00 41"),
                hexRecord(RK, "0300 0600 0F00 22000000"),
            }),
            "ok");
  EXPECT_EQ(sheet->readNum(0, 0), 0);
  EXPECT_EQ(sheet->readNum(1, 0), 1);
  EXPECT_EQ(sheet->readNum(1, 1), 5);
  EXPECT_EQ(sheet->readNum(1, 2), 2);
  EXPECT_EQ(sheet->readNum(1, 3), 3);
  EXPECT_EQ(utf8(sheet->readStr(3, 0)), "A");
  EXPECT_EQ(sheet->readNum(3, 6), 8);
  EXPECT_EQ(bounds(), (std::vector{0, 4, 0, 7, 0, 4, 0, 7}));

  // A place given twice, the second time a blank, which then does not count as filled.
  ASSERT_EQ(load({
                hexRecord(RK, "0000 0000 0F00 02000000"),
                hexRecord(RK, "0000 0300 0F00 0E000000"),
                hexRecord(RK, "0000 0000 0F00 12000000"),
                hexRecord(Blank, "0000 0300 0F00"),
                hexRecord(Blank, "0100 0500 0F00"),
            }),
            "ok");
  EXPECT_EQ(sheet->readNum(0, 0), 4) << "the later record counts";
  // The blanks at (0, 3) and (1, 5) stretch the used range to row 2 and column 6, while A1 alone
  // is filled. Nothing of the earlier load may remain.
  EXPECT_EQ(bounds(), (std::vector{0, 2, 0, 6, 0, 1, 0, 1}));
}

TEST_F(XlsCells, AReadOfAnotherTypeNamesWhatIsMissing) {
  sheet->writeBool(0, 0, true);
  sheet->writeNum(0, 1, 1);
  sheet->writeBlank(0, 2, nullptr);
  IFormatT<char>* format = book->format(0);

  // `format` holds a valid pointer beforehand, so the null below shows that a failed read resets
  // it.
  EXPECT_EQ(sheet->readStr(0, 0, &format), nullptr);
  EXPECT_EQ(message(), "this cell doesn't contain a string");
  EXPECT_EQ(format, nullptr);
  EXPECT_EQ(utf8(sheet->readStr(0, 1, &format)), "1");
  EXPECT_EQ(message(), "ok");
  // Format 15 is what a cell gets when it is written without one.
  EXPECT_EQ(format, book->format(15));

  // The call is this lambda's argument and therefore finishes before message() is asked; its value
  // is ignored.
  const auto after = [&](auto) { return message(); };
  EXPECT_EQ(after(sheet->readNum(0, 0)), "this cell doesn't contain a number");
  EXPECT_EQ(after(sheet->readBool(9, 9)), "this cell doesn't contain a bool");
  EXPECT_EQ(after(sheet->readRichStr(0, 1)), "this cell doesn't contain a string");
  EXPECT_EQ(after(sheet->readBlank(0, 1, &format)), "this cell doesn't contain a blank");
  EXPECT_EQ(after(sheet->readBlank(0, 2, nullptr)), "format mustn't be NULL");
  EXPECT_EQ(after(sheet->readFormula(0, 1)), "cell doesn't contain a formula");
  EXPECT_EQ(after(sheet->writeNum(5, 5, 1)), "cell doesn't contain a formula") << "a number leaves the message alone";
  EXPECT_EQ(after(sheet->readError(0, 0)), "ok");
  EXPECT_EQ(after(sheet->cellType(65536, 0)), "row must be in range 0-65535");
  EXPECT_EQ(after(sheet->isDate(0, -1)), "col must be in range 0-255");
  EXPECT_EQ(after(sheet->copyCell(9, 9, 0, 0)), "empty cell");
}

TEST_F(XlsCells, AFailedWriteLeavesTheCellAsItWas) {
  sheet->writeFormulaNum(0, 0, "1+2", 3, book->format(20));
  const BookPtr<> other = newBook(Family::xls);
  IFormatT<char>* foreign = other->addFormat();
  // One character over the 32767 that a cell can hold.
  const std::string tooLong(32768, 'x');

  const auto failure = [&](bool result) { return result ? "succeeded" : message(); };
  EXPECT_EQ(failure(sheet->writeStr(0, 0, tooLong.c_str())), "string is too long");
  EXPECT_EQ(failure(sheet->writeFormulaStr(0, 0, "1", tooLong.c_str())), "string is too long");
  EXPECT_EQ(failure(sheet->writeStr(0, 0, nullptr)), "general failure");
  EXPECT_EQ(failure(sheet->writeFormula(0, 0, nullptr)), "general failure");
  EXPECT_EQ(failure(sheet->writeRichStr(0, 0, nullptr)), "richString can't be 0");
  EXPECT_EQ(failure(sheet->writeRichStr(0, 0, other->addRichString())), "richString is not found");
  EXPECT_EQ(failure(sheet->writeNum(0, 0, 1, foreign)), "format not found");
  EXPECT_EQ(failure(sheet->setRow(0, 20, foreign)), "format not found");
  // Format 16 is passed along with a formula that does not parse; the cell must keep format 20 as
  // well as its old formula.
  EXPECT_FALSE(sheet->writeFormula(0, 0, "NOSUCH(", book->format(16)));
  sheet->setCellFormat(0, 0, nullptr);
  EXPECT_EQ(message(), "format is NULL");

  EXPECT_EQ(utf8(sheet->readFormula(0, 0)), "1+2");
  EXPECT_EQ(sheet->readNum(0, 0), 3);
  EXPECT_EQ(sheet->cellFormat(0, 0), book->format(20));
}

// For a place without a cell, the row's format wins over the column's. A new cell written without
// a format takes the column's, even in a formatted row, and overwriting a cell keeps the format it
// has.
TEST_F(XlsCells, TakeTheirFormatFromTheCellThenTheColumn) {
  IFormatT<char>* ofRow = book->addFormat();
  IFormatT<char>* ofColumn = book->addFormat();
  sheet->setRow(1, 20, ofRow);
  sheet->setCol(1, 1, 20, ofColumn);
  EXPECT_EQ(sheet->cellFormat(0, 0), book->format(0));
  EXPECT_EQ(sheet->cellFormat(0, 1), ofColumn);
  EXPECT_EQ(sheet->cellFormat(1, 1), ofRow);

  sheet->writeNum(1, 1, 1);
  EXPECT_EQ(sheet->cellFormat(1, 1), ofColumn);
  sheet->setCellFormat(1, 1, ofRow);
  sheet->writeStr(1, 1, "text");
  EXPECT_EQ(sheet->cellFormat(1, 1), ofRow);
}

TEST_F(XlsCells, AreDatesByTheirNumberFormat) {
  const auto isDate = [&](int numFormat) {
    IFormatT<char>* format = book->addFormat();
    format->setNumFormat(numFormat);
    sheet->writeNum(0, 0, 45000, format);
    return sheet->isDate(0, 0);
  };
  EXPECT_TRUE(isDate(NUMFORMAT_DATE));
  EXPECT_FALSE(isDate(NUMFORMAT_THOUSANDSDECIMAL));
  // The d of [Red] is part of a colour and the m is escaped, so neither makes this a date format.
  EXPECT_FALSE(isDate(book->addCustomNumFormat("[Red]0.0\\ \\m")));
  EXPECT_TRUE(isDate(book->addCustomNumFormat("yyyy")));
  // The text takes over the "yyyy" format of the cell, yet it is no date because it is not a
  // number.
  sheet->writeStr(0, 0, "text");
  EXPECT_FALSE(sheet->isDate(0, 0));
}

TEST_F(XlsCells, FormulasKeepTheirCachedResults) {
  std::string longText;
  // 9000 characters of two bytes in UTF-16 make 18000 bytes, more than one record can hold, so the
  // cached text has to be split.
  for (int i = 0; i < 9000; ++i) longText += "я";
  sheet->writeFormulaStr(0, 0, "B1", longText.c_str());
  sheet->writeFormulaBool(1, 0, "B1", true);
  sheet->writeFormula(2, 0, "#N/A");
  sheet->writeFormulaStr(3, 0, "B1", "old");
  // Writing the formula anew drops the cached "old": the cell reads as a number, and only the long
  // text still needs a String record.
  sheet->writeFormula(3, 0, "B2");
  book->setRefR1C1(true);
  // Relative to row 4, column 1, R[-1]C is one row up in the same column: B4 once the A1 style is
  // back.
  sheet->writeFormula(4, 1, "R[-1]C");
  book->setRefR1C1(false);

  EXPECT_EQ(only(String, saved()).size(), 1u);
  for (const Biff& record : saved()) EXPECT_LE(record.data.size(), maxRecordSize);
  reload();
  EXPECT_EQ(utf8(sheet->readStr(0, 0)), longText);
  // A formula's cached boolean reads as text, while a plain boolean cell gives null.
  EXPECT_EQ(utf8(sheet->readStr(1, 0)), "TRUE");
  EXPECT_EQ(utf8(sheet->readStr(2, 0)), "#N/A");
  EXPECT_EQ(sheet->cellType(3, 0), CELLTYPE_NUMBER);
  EXPECT_EQ(utf8(sheet->readFormula(4, 1)), "B4");
}

TEST_F(XlsCells, TheUsedRangeShrinksOnlyWhenCellsGo) {
  const auto bounds = [&] {
    return std::vector{sheet->firstRow(),       sheet->lastRow(),        sheet->firstCol(),
                       sheet->lastCol(),        sheet->firstFilledRow(), sheet->lastFilledRow(),
                       sheet->firstFilledCol(), sheet->lastFilledCol()};
  };
  sheet->writeNum(10, 3, 1);
  sheet->writeBlank(20, 7, nullptr);
  sheet->setRow(30, 20);
  // Row 30 has a height but no cells: it extends the used rows to 31 and leaves the filled range
  // alone.
  EXPECT_EQ(bounds(), (std::vector{10, 31, 3, 8, 10, 11, 3, 4}));
  sheet->clear(10, 10, 3, 3);
  // Once a cell goes, the range follows the cells that remain. The blank at (20, 7) is the last
  // one, so row 30 no longer counts, and with nothing filled those bounds are all 0.
  EXPECT_EQ(bounds(), (std::vector{20, 21, 7, 8, 0, 0, 0, 0}));
}

TEST_F(XlsCells, RewritingOneCellDoesNotGrowMemory) {
  const auto heapAfter = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      sheet->writeStr(0, 0, ("a text that is new each time " + std::to_string(i)).c_str());
      sheet->writeFormulaStr(0, 0, "1", "a cached text of some length");
      sheet->writeNum(0, 0, i);
    }
    // Bytes in use on the heap plus those in blocks mapped separately, so large allocations count
    // too. Each measurement follows a number write, with the cell in the same state.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
  };
  // The first 1000 rounds let buffers reach their working size. Keeping the texts of the next
  // 59000 rounds, at about 34 bytes each, would add some 2 MB and break the limit of 1 MiB.
  const size_t before = heapAfter(0, 1000);
  EXPECT_LT(heapAfter(1000, 60000), before + 1024 * 1024);
}

}  // namespace
}  // namespace celvo::test
