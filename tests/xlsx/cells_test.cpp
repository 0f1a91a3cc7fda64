/*
 * Checks how cell values, types and formats pass between the sheet's calls and its saved markup.
 * Tests either write through the sheet and compare the markup, or load handwritten rows and read
 * them back; some repeat their checks after a reload, so that memory and file must agree. Refused
 * calls are checked by their message, and several also by markup that must not change. A range is
 * four numbers: first row, row after the last, first column, column after the last.
 */
#include <cmath>

#include "sheet_fixture.h"
#include "support/failures.h"

namespace celvo::test {
namespace {

using XmlCells = XmlSheetTest;
using Bounds = std::vector<int>;

TEST_F(XmlCells, NewSheetSavesItsDefaults) {
  EXPECT_EQ(usedRange(), Bounds({0, 0, 0, 0}));
  EXPECT_EQ(saved("dimension"), "<dimension ref='A1'/>");
  EXPECT_EQ(saved("sheetFormatPr"), "<sheetFormatPr defaultRowHeight='15'/>");
  EXPECT_TRUE(contains(saved("sheetViews"), "<sheetView workbookViewId='0'"));
}

TEST_F(XmlCells, ValuesAreSavedInOrderWhateverTheOrderOfWriting) {
  // Row 10 is written first and must still come last in the markup.
  sheet->writeError(9, 0, ERRORTYPE_NA, nullptr);
  sheet->writeBool(1, 2, true, nullptr, ERRORTYPE_NOERROR);
  sheet->writeNum(1, 0, 0.1, nullptr);
  sheet->writeStr(1, 1, "a", nullptr, CELLTYPE_STRING);
  // Infinity has no number form in the file, so the cell becomes the error #NUM!.
  sheet->writeNum(1, 3, HUGE_VAL, nullptr);
  // Text written as a number keeps its spelling if it parses: 12.50 is saved with its zero and
  // reads as 12.5. The text 12 kg doesn't parse and becomes shared string 1, after "a" at 0.
  sheet->writeStr(1, 4, "12.50", nullptr, CELLTYPE_NUMBER);
  sheet->writeStr(1, 5, "12 kg", nullptr, CELLTYPE_NUMBER);
  EXPECT_EQ(
      saved(),
      "<row r='2'><c r='A2'><v>0.10000000000000001</v></c><c r='B2' t='s'><v>0</v></c><c r='C2' t='b'><v>1</v></c>"
      "<c r='D2' t='e'><v>#NUM!</v></c><c r='E2'><v>12.50</v></c><c r='F2' t='s'><v>1</v></c></row>"
      "<row r='10'><c r='A10' t='e'><v>#N/A</v></c></row>");
  // The first pass reads the cells in memory, the second reads them from the saved file.
  for (int pass = 0; pass < 2; ++pass, reload()) {
    EXPECT_EQ(text(1, 0), "0.10000000000000001");
    EXPECT_EQ(text(1, 1), "a");
    EXPECT_TRUE(sheet->readBool(1, 2, nullptr));
    EXPECT_EQ(sheet->readError(1, 3), ERRORTYPE_NUM);
    EXPECT_EQ(sheet->readNum(1, 4, nullptr), 12.5);
    EXPECT_EQ(sheet->readError(9, 0), ERRORTYPE_NA);
  }
}

TEST_F(XmlCells, LoadedRowsComeBackAsTheyWere) {
  const std::string rows =
      "<row r='1' s='2' customFormat='1' ht='20.25' hidden='0' customHeight='1' outlineLevel='0' thickBot='1'>"
      "<c r='A1' s='0' t='n' cm='1' vm='2' ph='0'><v>0.1</v></c><c r='B1'><v>12345678901234567890</v></c>"
      "<c r='C1' t='e'><v>#SPILL!</v></c><c r='D1' t='str'><f ca='1'>A1&amp;B1</f><v xml:space='preserve'> a</v></c>"
      "<c r='E1' t='inlineStr'><is><r><rPr><b/></rPr><t>a</t></r><r><t>_x000D_b</t></r></is></c>"
      "<c r='F1' t='inlineStr'><is><t>_x005F_x0041_</t></is></c><c r='G1'><v/><extLst><ext uri='u'/></extLst></c>"
      "<c r='H1'><f t='dataTable' ref='H1:I2' dt2D='1' r1='A1' r2='B1'/></c>"
      "<c r='J1' t='inlineStr'><v>old</v><is><t>a</t><r><t>b</t></r></is></c>"
      "<c r='K1' t='str'><is><t>a</t></is></c><extLst/></row><row r='3'/>";
  loadRows(rows);
  // Attributes that repeat a default, the extension lists, the data table and the unknown error
  // must all come back unchanged.
  EXPECT_EQ(saved(), rows);
  EXPECT_EQ(text(0, 4), "a\rb");
  // _x005F_ is an escaped underscore, so what follows it stays literal and isn't decoded to A.
  EXPECT_EQ(text(0, 5), "_x0041_");
  EXPECT_EQ(text(0, 9), "ab");
  EXPECT_EQ(sheet->cellType(0, 6), CELLTYPE_EMPTY);
  EXPECT_EQ(sheet->cellType(0, 10), CELLTYPE_STRING);
  // #SPILL! has no code here, so reading it gives ERRORTYPE_NOERROR and a message, although its
  // markup was kept above.
  EXPECT_EQ(sheet->readError(0, 2), ERRORTYPE_NOERROR);
  EXPECT_EQ(message(), "unknown error value");

  ISheetT<char>* copy = book->addSheet("Copy", sheet);
  // Writing to the source after the copy was made must leave the copy's text alone.
  sheet->writeNum(0, 4, 1, nullptr);
  EXPECT_EQ(utf8(copy->readStr(0, 4, nullptr)), "a\rb");
}

TEST_F(XmlCells, ImpliedAndDisorderedPositionsAreSettledAtLoad) {
  // A row numbered 0 takes its number from its cell, here 9 from B9. A cell without a reference
  // follows the one before it, so the one after C3 is D3. The second A3 replaces the first, and
  // the unnumbered row after row 3 is row 4.
  loadRows(
      "<row r='0'><c r='B9'><v>9</v></c></row><row r='3' spans='1:9'><c r='C3'><v>1</v></c><c><v>2</v></c>"
      "<c r='A3'><v>0</v></c><c r='A3'><v>3</v></c></row><row><c><v>4</v></c></row><row r='2'><c><v>5</v></c></row>");
  EXPECT_EQ(saved(),
            "<row r='2'><c r='A2'><v>5</v></c></row>"
            "<row r='3'><c r='A3'><v>3</v></c><c r='C3'><v>1</v></c><c r='D3'><v>2</v></c></row>"
            "<row r='4'><c r='A4'><v>4</v></c></row><row r='9'><c r='B9'><v>9</v></c></row>");
  // With no cell reference to learn from, rows numbered 0 are simply counted: 1, then 2.
  loadRows("<row r='0'><c><v>1</v></c></row><row r='0'><c><v>2</v></c></row>");
  EXPECT_EQ(saved(), "<row r='1'><c r='A1'><v>1</v></c></row><row r='2'><c r='A2'><v>2</v></c></row>");
  // 2097153 is 2 * 1048576 + 1, so an index cut to 20 bits would pass as the first row.
  EXPECT_EQ(failureOf([&] { loadRows("<row r='1'><c r='A2097153'/></row>"); }), badRow);
  EXPECT_EQ(failureOf([&] { loadRows("<row r='1'><c r='ZZZZ1'/></row>"); }), badCol);
}

TEST_F(XmlCells, MarkupThatCouldNotBeSavedIsRefused) {
  // A repeated attribute isn't well-formed XML. It is refused while loading, be it on a row, on a
  // cell or on an unknown element inside a cell.
  for (const char* rows : {"<row a='1' a='2'/>", "<row><c cm='1' cm='2'/></row>", "<row><c><x a='' a=''/></c></row>"}) {
    EXPECT_EQ(failureOf([&] { loadRows(rows); }), "Attribute has already been read") << rows;
  }
}

TEST_F(XmlCells, ANullTextChangesNothing) {
  sheet->writeNum(0, 0, 7, nullptr);
  EXPECT_EQ(refusal(sheet->writeStr(0, 0, nullptr, nullptr, CELLTYPE_STRING)), "text can't be 0");
  EXPECT_EQ(refusal(sheet->writeFormula(0, 0, nullptr, nullptr)), "formula can't be 0");
  EXPECT_EQ(saved(), "<row r='1'><c r='A1'><v>7</v></c></row>");
}

TEST_F(XmlCells, RunsAreReadInACellWhoseFormatIsMissing) {
  Parts parts = packageWithSheet("<sheetData><row><c s='77' t='s'><v>0</v></c></row></sheetData>");
  addPart(parts, "xl/sharedStrings.xml",
          "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml",
          "<sst xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><si><r><t>run</t></r></si></sst>");
  addRelationship(parts, "xl/workbook.xml", "rId9", "sharedStrings", "sharedStrings.xml");
  book = loadedParts(parts);
  sheet = book->getSheet(0);
  IFontT<char>* font = nullptr;
  EXPECT_EQ(utf8(sheet->readRichStr(0, 0, nullptr)->getText(0, &font)), "run");
  // The run names no font and the cell's format 77 isn't there, yet a font must still be given.
  EXPECT_TRUE(font);
}

TEST_F(XmlCells, ATextOfAnotherTypeEmptiesTheCellButCountsAsWritten) {
  // The text isn't converted to a bool, yet the call succeeds: C2 stays empty but the filled range
  // covers it.
  EXPECT_TRUE(sheet->writeStr(1, 2, "TRUE", nullptr, CELLTYPE_BOOLEAN));
  EXPECT_EQ(sheet->cellType(1, 2), CELLTYPE_EMPTY);
  EXPECT_EQ(filledRange(), Bounds({1, 2, 2, 3}));
}

TEST_F(XmlCells, WindowCountsRowsWithoutNumbers) {
  std::string rows;
  for (int row = 0; row < 30; ++row) rows += "<row><c><v>" + std::to_string(row) + "</v></c></row>";
  const std::string bytes = zipped(packageWithSheet("<sheetData>" + rows + "</sheetData>"));
  // The window from 10 to 20 includes both ends. The rows before it have no numbers, so they must
  // be counted although they aren't kept; otherwise row 12 wouldn't hold 12.
  ASSERT_TRUE(book->loadRaw(bytes.data(), static_cast<unsigned>(bytes.size()), 0, 10, 20));
  sheet = book->getSheet(0);
  EXPECT_EQ(usedRange(), Bounds({10, 21, 0, 1}));
  EXPECT_EQ(sheet->readNum(12, 0, nullptr), 12);
}

TEST_F(XmlCells, LoadedRowsGrowAndOutliveTheSheetThatTheyWereCopiedFrom) {
  constexpr int count = 3000;
  for (int row = 0; row < count; ++row) sheet->writeFormulaNum(row, 1, "A1", row, nullptr);
  reload();
  // Every second loaded row gets a new cell in front of the one that it has.
  for (int row = 0; row < count; row += 2) sheet->writeNum(row, 0, -row, nullptr);
  ASSERT_TRUE(sheet->insertRow(0, 0, true));
  sheet = book->addSheet("Copy", sheet);
  // The copy must stand on its own, because the sheet that it came from is gone before its cells
  // are read.
  ASSERT_TRUE(book->delSheet(0));
  // The inserted row shifts everything by one: row 5 is now row 6, with 5 in column 1 and no
  // number in column 0, which reads as 0.
  for (int row = 0; row < count; ++row) {
    ASSERT_EQ(sheet->readNum(row + 1, 1, nullptr), row);
    ASSERT_EQ(sheet->readNum(row + 1, 0, nullptr), row % 2 == 0 ? -row : 0);
  }
}

TEST_F(XmlCells, ReadersRefuseOtherTypes) {
  loadRows(
      "<row><c t='b'><v>x</v></c><c t='inlineStr'><is><t>a</t></is></c><c><f>A1</f></c><c t='str'><v>1e2</v></c>"
      "<c t='d'><v>2020-01-01T00:00:00</v></c><c t='d'><v>soon</v></c></row>");
  EXPECT_EQ(refusal(sheet->readStr(1, 0, nullptr)), "cell is not found");
  EXPECT_EQ(refusal(sheet->readStr(0, 0, nullptr)), "this cell doesn't contain a string");
  EXPECT_EQ(refusal(sheet->readBool(0, 0, nullptr)), "can't convert string to int");
  EXPECT_EQ(refusal(sheet->readBool(0, 1, nullptr)), "this cell doesn't contain a bool");
  EXPECT_EQ(refusal(sheet->readBlank(0, 1, nullptr)), "cell is not blank");
  EXPECT_EQ(refusal(sheet->readRichStr(0, 1, nullptr)), "this cell doesn't contain a rich string");
  EXPECT_EQ(refusal(sheet->readFormula(0, 1, nullptr)), "this cell doesn't contain a formula");
  // A formula without a saved value counts as a number cell, but there is no number to read.
  EXPECT_EQ(sheet->cellType(0, 2), CELLTYPE_NUMBER);
  EXPECT_EQ(refusal(sheet->readNum(0, 2, nullptr)), "this cell doesn't contain a number");
  // A string cell whose text is a number can be read as one: 1e2 gives 100.
  EXPECT_EQ(sheet->readNum(0, 3, nullptr), 100);
  EXPECT_EQ(sheet->readNum(0, 4, nullptr), 43831);
  EXPECT_TRUE(sheet->isDate(0, 4));
  EXPECT_EQ(sheet->readNum(0, 5, nullptr), -1);
  EXPECT_EQ(message(), "can't read date/time from the cell");
}

TEST_F(XmlCells, FailedWriteChangesNothing) {
  sheet->writeNum(0, 0, 7, nullptr);
  const std::string before = saved();
  const auto other = newBook(Family::xlsx);
  for (const int line : {0, 5}) {
    // 32768 characters are one more than a cell may hold.
    EXPECT_EQ(refusal(sheet->writeStr(line, line, std::string(32768, 'a').c_str(), nullptr, CELLTYPE_STRING)),
              "string is too long");
    EXPECT_EQ(refusal(sheet->writeNum(line, line, 1, other->addFormat(nullptr))),
              "format is not found (perhaps it is defined before loading a file)");
    EXPECT_EQ(refusal(sheet->writeBool(line, line, false, nullptr, 5)), "unknown error value");
    EXPECT_EQ(refusal(sheet->writeRichStr(line, line, other->addRichString(), nullptr)), "richString is not found");
    EXPECT_EQ(refusal(sheet->writeRichStr(line, line, nullptr, nullptr)), "richString is NULL");
  }
  EXPECT_EQ(refusal(sheet->writeNum(1048576, 0, 1, nullptr)), badRow);
  // Both positions are out of range, and the column is the one reported.
  EXPECT_EQ(refusal(sheet->writeNum(-1, 16384, 1, nullptr)), badCol);
  EXPECT_EQ(saved(), before);
  EXPECT_EQ(usedRange(), Bounds({0, 1, 0, 1}));
}

TEST_F(XmlCells, FormatComesFromTheCellThenTheRowThenTheColumn) {
  load(
      "<cols><col min='2' max='4' style='7'/></cols><sheetData><row r='1' s='3'><c r='A1' s='5'/><c r='E1' s='0'/>"
      "</row></sheetData>");
  // A1 has its own format 5. B1 has no cell, so the row's 3 wins over the column's 7. B2 has
  // neither a cell nor a row format and gets 7. E2 lies outside the formatted columns and gets 0.
  EXPECT_EQ(sheet->cellFormat(0, 0), book->format(5));
  EXPECT_EQ(sheet->cellFormat(0, 1), book->format(3));
  EXPECT_EQ(sheet->cellFormat(1, 1), book->format(7));
  EXPECT_EQ(sheet->cellFormat(1, 4), book->format(0));
  EXPECT_EQ(sheet->cellType(0, 4), CELLTYPE_BLANK);

  // Writing without a format keeps that of an existing cell, so A1 stays at 5. A new cell takes
  // the column's format: B1 is saved with 7, although the lookup above gave the row's 3.
  for (const int col : {0, 1, 2, 4}) sheet->writeNum(0, col, 1, nullptr);
  // A null format clears the cell's own, so C1 is saved without s even though its column has 7.
  sheet->setCellFormat(0, 2, nullptr);
  sheet->setCellFormat(0, 3, book->format(2));
  EXPECT_EQ(saved(),
            "<row r='1' s='3'><c r='A1' s='5'><v>1</v></c><c r='B1' s='7'><v>1</v></c><c r='C1'><v>1</v></c>"
            "<c r='D1' s='2'/><c r='E1'><v>1</v></c></row>");
}

TEST_F(XmlCells, DatesAreToldByTheirNumberFormat) {
  // Date letters count only outside brackets, quotes and escapes: the d in [Red], the word "days"
  // and the escaped m don't make a date, while h:mm does.
  const std::pair<int, bool> cases[] = {{14, true},
                                        {13, false},
                                        {30, false},
                                        {book->addCustomNumFormat("[Red]0.00 \"days\""), false},
                                        {book->addCustomNumFormat("0.0\\ \\m"), false},
                                        {book->addCustomNumFormat("h:mm"), true}};
  for (const auto& [id, isDate] : cases) {
    IFormatT<char>* format = book->addFormat(nullptr);
    format->setNumFormat(id);
    sheet->writeNum(0, 0, 1, format);
    EXPECT_EQ(sheet->isDate(0, 0), isDate) << id;
  }
}

TEST_F(XmlCells, BlanksAndRowSettingsWidenOnlyTheUsedRange) {
  sheet->writeNum(5, 3, 1, nullptr);
  EXPECT_EQ(saved("dimension"), "<dimension ref='D6'/>");
  sheet->writeBlank(1, 1, book->format(0));
  // This row has a height but no cells. With the blank B2 it stretches the used range to B2:D9,
  // while the filled range stays at D6 alone.
  sheet->setRow(8, 30, nullptr, false);
  for (int pass = 0; pass < 2; ++pass, reload()) {
    EXPECT_EQ(usedRange(), Bounds({1, 9, 1, 4}));
    EXPECT_EQ(filledRange(), Bounds({5, 6, 3, 4}));
    EXPECT_EQ(saved("dimension"), "<dimension ref='B2:D9'/>");
  }
}

}  // namespace
}  // namespace celvo::test
