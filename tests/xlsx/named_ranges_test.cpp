/*
 * Checks how defined names are read, set, refused, listed and carried along when sheets, rows and
 * columns change. One test calls the text update directly with line shifts; the others go through
 * a book that the fixture builds from workbook markup. Their usual path is to load names, edit
 * through a sheet, then compare what the sheet lists with the texts found in a fresh save. Loading
 * replaces both the book and the sheet pointer, so sheets fetched earlier must not be used after
 * it.
 */
#include <regex>

#include "support/packages.h"
#include "xlsx/book/reference_list.h"

namespace celvo::test {
namespace {

using Bounds = std::array<int, 4>;
using Texts = std::vector<std::string>;

// Lines count from 0 and both ends are included. Removing rows 2 to 5 takes the sheet's rows 3 to
// 6, so of $A$5:$A$8 the last two remain and move up by four to $A$3:$A$4. A reference that is
// removed whole or pushed off the sheet leaves the list, and a list with none left becomes "".
TEST(NameUpdate, OnlyListsOfPlainReferencesFollowRowsAndColumns) {
  const auto rows = [](int first, int last, bool insert) {
    return LineShift{Axis::rows, first, last, insert, xmlLimits};
  };
  const auto cols = [](int first, int last, bool insert) {
    return LineShift{Axis::cols, first, last, insert, xmlLimits};
  };
  const std::tuple<std::string, LineShift, std::string> changed[] = {
      {"S!$A$1:$C$10", rows(3, 4, true), "S!$A$1:$C$12"},
      {"'S'!A$1:$C10", rows(0, 1, true), "'S'!A$3:$C12"},
      {"S!$A$5:$A$8", rows(2, 5, false), "S!$A$3:$A$4"},
      {"S!A8:A5", rows(0, 0, false), "S!A7:A4"},
      {"S!$A$1:$C$10", rows(0, 9, false), ""},
      {"S!B2,'a,b'!B2,S!C2", cols(1, 1, false), "'a,b'!B2,S!B2"},
      {"S!$1:$3,S!$A:$B", rows(0, 0, true), "S!$2:$4,S!$A:$B"},
      {"S!$1:$3,S!$A:$B", cols(0, 1, false), "S!$1:$3"},
      {"S!A1048576", rows(0, 0, true), ""},
      {"S!B1:XFD1", cols(0, 0, true), "S!C1:XFD1"},
  };
  for (const auto& [text, shift, expected] : changed) EXPECT_EQ(xlsx::updateDefinedName(text, "S", shift), expected);
  // The shift removes the first row, which would empty a plain S!A1. A range over the full height
  // keeps its text, and so does whatever is not a list of plain references to exactly this sheet;
  // "s" does not count as "S".
  for (const std::string text : {"S!$A$1:$A$1048576", "s!A1", "S2!A1", "S:T!A1", "SUM(S!A1,S!B2)", "S!$A$1*2",
                                 "IF(a,,b)", "\"a,S!A1,b\"", "S!#REF!"}) {
    EXPECT_EQ(xlsx::updateDefinedName(text, "S", rows(0, 0, false)), text);
  }
}

class XmlNames : public XlsxTest {
 protected:
  /// Loads a book whose names "n0", "n1" and so on have these texts.
  void load(const Texts& texts) {
    // The texts go into the XML as they are, so one with an ampersand or angle bracket has to be
    // escaped by the caller.
    std::string names;
    for (size_t i = 0; i < texts.size(); ++i) {
      names += "<definedName name=\"n" + std::to_string(i) + "\">" + texts[i] + "</definedName>";
    }
    loadMarkup(names);
  }

  void loadMarkup(const std::string& names) {
    Parts parts = packageWithSheet();
    replaceFirst(parts["xl/workbook.xml"], "</sheets>", "</sheets><definedNames>" + names + "</definedNames>");
    book = loadedParts(parts);
    sheet = book->getSheet(0);
  }

  Texts savedTexts() {
    // A copy is needed: the parts are a temporary, and the iterators below point into this string.
    const std::string xml = savedParts(*book).at("xl/workbook.xml");
    const std::regex text(">([^<]*)</definedName>");
    return {std::sregex_token_iterator(xml.begin(), xml.end(), text, 1), {}};
  }

  // The call's result is dropped, so a test sees failure through message(). The bounds are first
  // row, last row, first column, last column, and start at -9, which is neither a valid index nor
  // the -1 that stands for a whole line.
  Bounds get(const char* name, int scope = SCOPE_UNDEFINED) {
    Bounds bounds{-9, -9, -9, -9};
    sheet->getNamedRange(name, &bounds[0], &bounds[1], &bounds[2], &bounds[3], scope, nullptr);
    return bounds;
  }

  static Texts listed(ISheetT<char>* of) {
    Texts names;
    for (int i = 0; i < of->namedRangeSize(); ++i) {
      names.push_back(of->namedRange(i, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    }
    return names;
  }
};

// A list gives its first reference, so n3 reads as A1:B2, with a warning for the skipped D4.
// Reading finds "N1" in any case, whereas deleting needs the exact "n1"; deleting also works for
// n0, which is not a range.
TEST_F(XmlNames, OnlyThoseThatBeginWithAPlainReferenceAreRanges) {
  load({"Sheet1!#REF!", "Sheet1!$B:$D", "Sheet1!$A$1*2", "'Sheet1'!$A$1:$B$2,Sheet1!$D$4", "7", "Other!A1"});
  EXPECT_EQ(listed(sheet), (Texts{"n1", "n3"}));
  EXPECT_EQ(get("N1"), (Bounds{0, 1048575, 1, 3}));
  EXPECT_EQ(get("n3"), (Bounds{0, 1, 0, 1}));
  EXPECT_EQ(message(), "warning: some parts were skipped");
  get("n0");
  EXPECT_EQ(message(), "named range is not found");
  EXPECT_TRUE(sheet->delNamedRange("n0", SCOPE_UNDEFINED));
  EXPECT_FALSE(sheet->delNamedRange("N1", SCOPE_UNDEFINED));
  EXPECT_EQ(message(), "named range not found");
}

// Without a scope, setting makes a name local to the sheet, while reading finds the workbook's.
// The later "myrange" therefore replaces only the workbook's name and stays first in the file. A
// pair of -1 for the rows gives whole columns, as in $B:$B.
TEST_F(XmlNames, SettingReplacesTheNameOfThatScopeInAnyCaseAndKeepsItsPlace) {
  ISheetT<char>* other = book->addSheet("My Sheet");
  sheet->setNamedRange("MyRange", 0, 0, 0, 0, SCOPE_WORKBOOK, true);
  other->setNamedRange("second", 1, 1, -1, -1, SCOPE_WORKBOOK, false);
  sheet->setNamedRange("MyRange", 2, 3, 4, 5, SCOPE_UNDEFINED, false);
  EXPECT_EQ(get("myrange"), (Bounds{0, 0, 0, 0}));
  EXPECT_EQ(get("myrange", 0), (Bounds{2, 3, 4, 5}));

  other->setNamedRange("myrange", -1, -1, 1, 1, SCOPE_WORKBOOK, false);
  EXPECT_EQ(listed(other), (Texts{"myrange", "second"}));
  EXPECT_EQ(listed(sheet), (Texts{"MyRange"}));
  EXPECT_EQ(savedTexts(), (Texts{"'My Sheet'!$B:$B", "'My Sheet'!$2:$2", "Sheet1!$E$3:$F$4"}));

  book->delSheet(0);
  EXPECT_TRUE(other->delNamedRange("second", SCOPE_WORKBOOK));
  EXPECT_EQ(listed(other), (Texts{"myrange"}));
}

// With one sheet, scope 1 is already out of range. A single -1 is refused, since only a pair of
// them means whole lines. The final check shows that no refused call left a name behind.
TEST_F(XmlNames, BadDefinitionsAreRefused) {
  const std::tuple<const char*, Bounds, int, std::string> cases[] = {
      {"a b", {}, 0, "space symbol isn't allowed"},
      {"", {}, 0, "general failure"},
      {"a", {}, 1, "index is out of range"},
      {"a", {}, -3, "index is out of range"},
      {"a", {-1, 2, 0, 1}, 0, "row must be in range 0-1048575"},
      {"a", {0, 2, 0, -1}, 0, "col must be in range 0-16383"},
      {"XFD1048576", {}, 0, "name can't be a cell reference"},
      {"abc1", {}, 0, "name can't be a cell reference"},
      {"R1048576C16384", {}, 0, "name can't be a cell reference"},
      {"rc", {}, 0, "name can't be a cell reference"},
      {"1st", {}, 0, "name has an invalid character"},
      {"a-b", {}, 0, "name has an invalid character"},
      {"Sheet1!n", {}, 0, "name has an invalid character"},
  };
  for (const auto& [name, bounds, scope, failure] : cases) {
    EXPECT_FALSE(sheet->setNamedRange(name, bounds[0], bounds[1], bounds[2], bounds[3], scope, false));
    EXPECT_EQ(message(), failure);
  }
  sheet->setPrintRepeatRows(0, 1048576);
  EXPECT_EQ(message(), "row must be in range 0-1048575");
  sheet->setPrintRepeatCols(-1, -1);
  EXPECT_EQ(message(), "col must be in range 0-16383");
  EXPECT_EQ(savedTexts(), Texts{});
}

TEST_F(XmlNames, NamesThatNoFormulaTakesForACellAreTaken) {
  // Several of these miss being a cell by one: XFE follows the last column XFD, row 1048577
  // follows the last row and C16385 the last column in the other notation.
  for (const char* name : {"_n", "\\n", "n.b?", "XFE1", "TITLE1", "A1048577", "R1C16385", "Жёлтый1"}) {
    EXPECT_TRUE(sheet->setNamedRange(name, 0, 0, 0, 0, SCOPE_WORKBOOK, false)) << name << ": " << message();
  }
  EXPECT_EQ(sheet->namedRangeSize(), 8);
}

// As a new name B2 would be refused for looking like a cell, but here it replaces one that was
// loaded.
TEST_F(XmlNames, ANameThatTheFileHoldsCanStillBeSet) {
  loadMarkup(R"(<definedName name="B2">Sheet1!$A$1</definedName>)");
  EXPECT_TRUE(sheet->setNamedRange("B2", 1, 1, 1, 1, SCOPE_WORKBOOK, false)) << message();
  EXPECT_EQ(savedTexts(), Texts{"Sheet1!$B$2"});
}

TEST_F(XmlNames, ANameOfATableIsNotGivenToARange) {
  Parts parts = packageWithSheet(R"(<sheetData/><tableParts count="1"><tablePart r:id="rId1"/></tableParts>)");
  addPart(parts, "xl/tables/table1.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml",
          R"(<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1" name="Sales" )"
          R"(displayName="SalesTable" ref="B2:D9"/>)");
  addRelationship(parts, "xl/worksheets/sheet1.xml", "rId1", "table", "../tables/table1.xml");
  book = loadedParts(parts);
  sheet = book->getSheet(0);

  // Both the table's name and its display name are taken, in any case. Once the table's sheet is
  // deleted, as below, the name is free again.
  for (const char* name : {"Sales", "salestable"}) {
    EXPECT_FALSE(sheet->setNamedRange(name, 0, 0, 0, 0, SCOPE_WORKBOOK, false));
    EXPECT_EQ(message(), "book already contains such table name");
  }
  EXPECT_TRUE(sheet->setNamedRange("Sales2", 0, 0, 0, 0, SCOPE_WORKBOOK, false));
  EXPECT_EQ(savedTexts(), Texts{"Sheet1!$A$1"});

  ISheetT<char>* other = book->addSheet("Other");
  ASSERT_TRUE(book->delSheet(0));
  EXPECT_TRUE(other->setNamedRange("Sales", 0, 0, 0, 0, SCOPE_WORKBOOK, false));
}

// Sheet10 begins with the old name and the last text only quotes it, so neither changes. The new
// name has a space and is written in quotes.
TEST_F(XmlNames, RenamingASheetReplacesOnlyWholeReferencesToIt) {
  load({"Sheet1!$A$1", "SUM(Sheet10!A1,'Sheet1'!A1)", "\"Sheet1!A1\""});
  EXPECT_EQ(listed(sheet), Texts{"n0"});
  sheet->setName("My Data");
  EXPECT_EQ(listed(sheet), Texts{"n0"});
  EXPECT_EQ(savedTexts(), (Texts{"'My Data'!$A$1", "SUM(Sheet10!A1,'My Data'!A1)", "\"Sheet1!A1\""}));
}

// The insertion leaves the texts alone, so the removal of two rows still meets $A$1, which goes
// with its name, and $A$5, which becomes $A$3. Had the insertion counted, it would be $A$4.
TEST_F(XmlNames, TheyFollowEditsUnlessAskedToStay) {
  load({"Sheet1!$A$1", "Sheet1!$A$5"});
  sheet->insertRow(0, 0, false);
  EXPECT_EQ(listed(sheet), (Texts{"n0", "n1"}));
  sheet->removeRow(0, 1, true);
  EXPECT_EQ(listed(sheet), Texts{"n1"});
  EXPECT_EQ(savedTexts(), Texts{"Sheet1!$A$3"});
}

TEST_F(XmlNames, PrintTitlesAreToldApartByTheirShape) {
  loadMarkup(R"(<definedName name="_xlnm.Print_Titles" localSheetId="0">Sheet1!$A:$B,Sheet1!#REF!</definedName>)");
  // The new name contains a dollar sign, a digit and a comma, so splitting the list or telling
  // rows from columns without regard to the quotes would go wrong.
  sheet->setName("$1,2");
  int first = 0, last = 0;
  EXPECT_FALSE(sheet->printRepeatRows(&first, &last));
  EXPECT_EQ(message(), "not found");
  sheet->setPrintRepeatRows(2, 2);
  EXPECT_EQ(savedTexts(), Texts{"'$1,2'!$3:$3,'$1,2'!$A:$B"});
  EXPECT_TRUE(sheet->printRepeatCols(&first, &last));
  EXPECT_EQ(std::pair(first, last), std::pair(0, 1));

  sheet->setPrintArea(0, 9, 0, 3);
  sheet->clearPrintRepeats();
  EXPECT_FALSE(sheet->printRepeatCols(&first, &last));
  EXPECT_EQ(message(), "print repeat columns are not found");
  EXPECT_EQ(savedTexts(), Texts{"'$1,2'!$A$1:$D$10"});
  sheet->clearPrintArea();
  EXPECT_FALSE(sheet->printArea(nullptr, nullptr, nullptr, nullptr));
}

}  // namespace
}  // namespace celvo::test
