// Named ranges, print titles and the print area of binary sheets, through the public interface.

#include "common/cell_range.h"
#include "support/books.h"
#include "support/records.h"

namespace celvo::test {
namespace {

using Found = std::optional<CellRange>;

Found rangeOf(ISheetT<char>* sheet, const char* name, int scope = SCOPE_UNDEFINED) {
  CellRange range;
  const bool found =
      sheet->getNamedRange(name, &range.rowFirst, &range.rowLast, &range.colFirst, &range.colLast, scope);
  return found ? Found(range) : std::nullopt;
}

class XlsNames : public XlsTest {
 protected:
  size_t savedCount(RecordId id) { return only(id, recordsOfFile(savedBytes(*book))).size(); }

  // Added after the base fixture's sheet, so this is sheet 1 and `sheet` is sheet 0, the numbers
  // that the tests pass as scopes.
  ISheetT<char>* second = book->addSheet("My Sheet");
};

TEST_F(XlsNames, AreListedByTheSheetTheyReferTo) {
  ASSERT_TRUE(sheet->setNamedRange("data", 0, 9, 0, 2, SCOPE_WORKBOOK));
  ASSERT_TRUE(second->setNamedRange("other", 0, 0, 0, 0));
  // The scope is the second sheet while the range is on the first. Names are listed by their
  // range, so this one is listed for `sheet`.
  ASSERT_TRUE(sheet->setNamedRange("Ж\U0001F600", 4, 4, 1, 1, 1, true));
  sheet->setPrintArea(1, 2, 3, 4);
  reload();

  EXPECT_EQ(rangeOf(sheet, "DATA"), (CellRange{0, 9, 0, 2}));
  EXPECT_EQ(rangeOf(sheet, "print_area", 0), (CellRange{1, 2, 3, 4}));
  EXPECT_EQ(rangeOf(sheet, "data", 0), std::nullopt);
  EXPECT_EQ(rangeOf(sheet, "other"), std::nullopt);
  EXPECT_EQ(message(), "named range is not found");

  // The print area counts as a name. "other" does not count, since its range is on the second
  // sheet.
  ASSERT_EQ(sheet->namedRangeSize(), 3);
  CellRange range;
  int scope = 0;
  bool hidden = false;
  // Writes into the variables above, so a check of range, scope or hidden speaks of the name
  // listed last.
  const auto listed = [&](int index) {
    return utf8(
        sheet->namedRange(index, &range.rowFirst, &range.rowLast, &range.colFirst, &range.colLast, &scope, &hidden));
  };
  EXPECT_EQ(listed(0), "data");
  EXPECT_EQ(scope, SCOPE_WORKBOOK);
  EXPECT_EQ(listed(1), "Ж\U0001F600");
  EXPECT_EQ(std::tuple(range, scope, hidden), std::tuple(CellRange{4, 4, 1, 1}, 1, true));
  EXPECT_EQ(listed(2), "Print_Area");
  EXPECT_EQ(listed(3), "(null)");
  EXPECT_EQ(message(), "index is out of range");
}

TEST_F(XlsNames, SettingAgainReplacesTheNameOfThatScopeOnly) {
  sheet->setNamedRange("data", 0, 0, 0, 0, SCOPE_WORKBOOK);
  // Case makes no difference, so this replaces the book's "data" and takes it away from the first
  // sheet.
  second->setNamedRange("DATA", 1, 2, 3, 4, SCOPE_WORKBOOK);
  EXPECT_EQ(rangeOf(sheet, "data"), std::nullopt);
  EXPECT_EQ(rangeOf(second, "data"), (CellRange{1, 2, 3, 4}));

  // The book's "data" refers to the second sheet by now, so without a scope the first sheet gets a
  // name of its own. The second sheet's call finds the book's name and replaces that, which makes
  // two records in all.
  sheet->setNamedRange("data", 5, 5, 5, 5);
  second->setNamedRange("data", 6, 6, 6, 6);
  EXPECT_EQ(rangeOf(sheet, "data", 0), (CellRange{5, 5, 5, 5}));
  EXPECT_EQ(rangeOf(second, "data", SCOPE_WORKBOOK), (CellRange{6, 6, 6, 6}));
  EXPECT_EQ(savedCount(RecordId::Lbl), 2u);
}

TEST_F(XlsNames, NamesThatNoFormulaTakesForACellAreTaken) {
  // Several of these just miss being a cell: column IW comes after the last one, IV, row 65537
  // after the last row, and RC257 has a column past 256.
  for (const char* name : {"_n", "\\n", "n.b?", "A1B", "IW1", "A65537", "R1C1x", "RC257", "Rx", "Жёлтый1"}) {
    EXPECT_TRUE(sheet->setNamedRange(name, 0, 0, 0, 0)) << name << ": " << message();
  }
  EXPECT_EQ(sheet->namedRangeSize(), 10);
}

TEST_F(XlsNames, BadDefinitionsChangeNothing) {
  const char* notAName = "name can't be a cell reference";
  const char* badCharacter = "name has an invalid character";
  const std::string tooLong(256, 'n');
  // Each case has the name, last row, last column, scope and message; the first row and column are
  // 0. The book has two sheets, so 2 is the first scope past the end.
  const std::tuple<const char*, int, int, int, const char*> cases[] = {
      {"n", 65536, 0, 0, "row must be in range 0-65535"},
      {"n", 0, 256, 0, "col must be in range 0-255"},
      {"a b", 0, 0, 0, "space symbol isn't allowed"},
      {nullptr, 0, 0, 0, "general failure"},
      {tooLong.c_str(), 0, 0, 0, "string is too long"},
      {"n", 0, 0, 2, "index is out of range"},
      {"n", 0, 0, -3, "index is out of range"},
      {"A1", 0, 0, 0, notAName},
      {"iv65536", 0, 0, 0, notAName},
      {"R1C1", 0, 0, 0, notAName},
      {"rc", 0, 0, 0, notAName},
      {"R", 0, 0, 0, notAName},
      {"c255", 0, 0, 0, notAName},
      {"1st", 0, 0, 0, badCharacter},
      {".n", 0, 0, 0, badCharacter},
      {"a-b", 0, 0, 0, badCharacter},
      {"Sheet1!n", 0, 0, 0, badCharacter},
      {"n(1)", 0, 0, 0, badCharacter}};
  for (const auto& [name, rowLast, colLast, scope, expected] : cases) {
    EXPECT_FALSE(sheet->setNamedRange(name, 0, rowLast, 0, colLast, scope));
    EXPECT_EQ(message(), expected);
  }
  sheet->setPrintRepeatRows(65536, 0);
  EXPECT_EQ(message(), "firstRow must be in range 0-65535");
  sheet->setPrintRepeatCols(0, 256);
  EXPECT_EQ(message(), "lastCol must be in range 0-255");
  sheet->setPrintArea(0, 0, -1, 0);
  EXPECT_EQ(message(), "col must be in range 0-255");
  EXPECT_EQ(savedCount(RecordId::Lbl) + savedCount(RecordId::SupBook), 0u);
}

TEST_F(XlsNames, FormulasKeepTheirNamesWhenOthersGo) {
  // A formula holds a name by its place in the list. This name comes before the others and goes
  // with its sheet, which must not make the formula point to a neighbour.
  second->setPrintArea(0, 0, 0, 0);
  for (const char* name : {"first", "middle", "last", "unused"}) sheet->setNamedRange(name, 0, 0, 0, 0);
  ASSERT_TRUE(sheet->writeFormula(1, 0, "first+last"));
  ASSERT_TRUE(book->delSheet(1));
  for (const char* name : {"FIRST", "middle", "unused"}) EXPECT_TRUE(sheet->delNamedRange(name));
  EXPECT_FALSE(sheet->delNamedRange("first"));
  // The old "first" is still held by the formula in A2 and lives on under another name. The new
  // one must not be taken for it, and the size counts just "last" and the new "first".
  sheet->setNamedRange("first", 2, 2, 2, 2);
  ASSERT_TRUE(sheet->writeFormula(2, 0, "first"));
  reload();
  EXPECT_EQ(utf8(sheet->readFormula(1, 0)), "_removed_2+last");
  EXPECT_EQ(utf8(sheet->readFormula(2, 0)), "first");
  EXPECT_EQ(sheet->namedRangeSize(), 2);
}

TEST_F(XlsNames, AFormulaSeesTheNamesOfItsOwnSheetBeforeThoseOfTheBook) {
  second->setNamedRange("x", 1, 1, 0, 0, 0);
  second->setNamedRange("x", 0, 0, 0, 0, SCOPE_WORKBOOK);
  second->setNamedRange("y", 0, 0, 0, 0, SCOPE_WORKBOOK);
  second->setNamedRange("y", 1, 1, 0, 0, 1);
  second->setNamedRange("onFirst", 0, 0, 0, 0, 0);
  // The formula is on the second sheet, so x must be the book's, as the other x is the first
  // sheet's, and y must be the second sheet's own.
  ASSERT_TRUE(second->writeFormula(2, 0, "x+y"));
  EXPECT_FALSE(second->writeFormula(3, 0, "onFirst*2"));
  EXPECT_EQ(message(), "incorrect token in formula");
  // These are the two names that the formula must not have taken. Had it held one, it would now
  // read as a removed name, as in the test of deleted names above.
  ASSERT_TRUE(second->delNamedRange("x", 0));
  ASSERT_TRUE(second->delNamedRange("y", SCOPE_WORKBOOK));
  reload();
  // `second` dates from before the reload, so the sheet is fetched from the book again.
  EXPECT_EQ(utf8(book->getSheet(1)->readFormula(2, 0)), "x+y");
}

TEST_F(XlsNames, NamesThatNoFormulaHeldLeaveNoTrace) {
  for (int round = 0; round < 100; ++round) {
    sheet->setPrintArea(0, round, 0, 0);
    sheet->setNamedRange("n", 0, round, 0, 0);
    sheet->clearPrintArea();
    ASSERT_EQ(rangeOf(sheet, "n"), (CellRange{0, round, 0, 0}));
    ASSERT_TRUE(sheet->delNamedRange("n", 0));
  }
  EXPECT_EQ(savedCount(RecordId::Lbl), 0u);
  // Two bytes of count and one entry of six: the 200 definitions all refer to the same sheet and
  // leave a single entry.
  EXPECT_EQ(only(RecordId::ExternSheet, recordsOfFile(savedBytes(*book))).at(0).data.size(), 8u);
}

TEST_F(XlsNames, FollowRowsAndColumns) {
  using Edit = bool (ISheetT<char>::*)(int, int, bool);
  const Edit insertRow = &ISheetT<char>::insertRow, removeRow = &ISheetT<char>::removeRow;
  const Edit insertCol = &ISheetT<char>::insertCol, removeCol = &ISheetT<char>::removeCol;
  // Removing rows 2 to 5 takes two rows from 4..9 and moves the other four up to 2..5. The
  // reversed range 9..4 loses 8 and 9 and stays reversed, as 7..4. A range over all rows or all
  // columns still spans them after an edit in that direction, and one that reaches the last row
  // still ends there. A name whose range has no cell left is gone.
  const std::tuple<CellRange, Edit, int, int, Found> cases[] = {{{4, 9, 0, 1}, insertRow, 2, 3, {{6, 11, 0, 1}}},
                                                                {{4, 9, 0, 1}, insertRow, 5, 5, {{4, 10, 0, 1}}},
                                                                {{4, 9, 0, 1}, removeRow, 2, 5, {{2, 5, 0, 1}}},
                                                                {{9, 4, 0, 1}, removeRow, 8, 20, {{7, 4, 0, 1}}},
                                                                {{4, 9, 0, 1}, removeRow, 4, 9, std::nullopt},
                                                                {{5, 65535, 0, 1}, insertRow, 0, 0, {{6, 65535, 0, 1}}},
                                                                {{65535, 65535, 0, 0}, insertRow, 0, 0, std::nullopt},
                                                                {{0, 65535, 2, 3}, removeRow, 0, 9, {{0, 65535, 2, 3}}},
                                                                {{0, 65535, 2, 3}, insertCol, 0, 1, {{0, 65535, 4, 5}}},
                                                                {{1, 2, 0, 255}, removeCol, 0, 1, {{1, 2, 0, 255}}},
                                                                {{1, 1, 2, 2}, removeCol, 2, 2, std::nullopt}};
  second->setNamedRange("elsewhere", 4, 9, 2, 3);
  for (const auto& [before, edit, first, last, after] : cases) {
    sheet->setNamedRange("n", before.rowFirst, before.rowLast, before.colFirst, before.colLast);
    // The same edit runs twice: with false the name stays where it was, and with true it follows
    // the cells.
    ASSERT_TRUE((sheet->*edit)(first, last, false));
    EXPECT_EQ(rangeOf(sheet, "n"), before);
    ASSERT_TRUE((sheet->*edit)(first, last, true));
    EXPECT_EQ(rangeOf(sheet, "n"), after) << first << ".." << last;
  }
  EXPECT_EQ(rangeOf(second, "elsewhere"), (CellRange{4, 9, 2, 3}));
}

TEST_F(XlsNames, PrintRangesAndFormulasFollowTheirSheet) {
  second->setPrintRepeatRows(0, 1);
  EXPECT_FALSE(second->printRepeatCols(nullptr, nullptr));
  EXPECT_EQ(message(), "not found");
  second->setPrintRepeatCols(2, 3);
  second->setPrintArea(4, 5, 6, 7);
  ASSERT_TRUE(sheet->writeFormula(0, 0, "'My Sheet'!A1"));

  // The copy goes to the front with the print ranges of its source. The move then puts the first
  // sheet last, so `second` is sheet 1, the one deleted below.
  ASSERT_NE(book->insertSheet(0, "Copy", second), nullptr);
  ASSERT_TRUE(book->moveSheet(1, 3));
  second->setName("P&L");
  EXPECT_EQ(utf8(sheet->readFormula(0, 0)), "'P&L'!A1");
  ASSERT_TRUE(book->delSheet(1));
  EXPECT_EQ(utf8(sheet->readFormula(0, 0)), "#REF!A1");
  EXPECT_FALSE(sheet->printArea(nullptr, nullptr, nullptr, nullptr));

  // After the reload `sheet` is the book's first sheet, the copy, whose print ranges must outlive
  // the sheet they were copied from.
  reload();
  CellRange titles;
  EXPECT_TRUE(sheet->printRepeatRows(&titles.rowFirst, &titles.rowLast));
  EXPECT_TRUE(sheet->printRepeatCols(&titles.colFirst, &titles.colLast));
  EXPECT_EQ(titles, (CellRange{0, 1, 2, 3}));
  EXPECT_EQ(rangeOf(sheet, "Print_Area"), (CellRange{4, 5, 6, 7}));
  sheet->clearPrintRepeats();
  EXPECT_FALSE(sheet->printRepeatRows(nullptr, nullptr));
}

}  // namespace
}  // namespace celvo::test
