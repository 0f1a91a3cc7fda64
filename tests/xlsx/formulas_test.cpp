/*
 * Checks how formulas pass between the caller's text and the stored XML, and how shared formulas,
 * arrays and data tables hold together when cells are overwritten, moved, copied or partly loaded.
 * In a shared group the master cell holds the text and the members just a group number, so a
 * member's formula is the master's text shifted by the distance between them. Most tests load
 * rows, act on the sheet and compare the saved XML, in which double quotes appear as single ones.
 * The windowed tests repeat this for three ways of loading a range of rows.
 */
#include <array>
#include <cmath>

#include "common/cell_range.h"
#include "sheet_fixture.h"
#include "support/files.h"

namespace celvo::test {
namespace {

class XmlFormulas : public XmlSheetTest {
 protected:
  /// A1:A3 share `master`.
  void loadGroup(const std::string& master = "B1*2") {
    // The cells carry no addresses, so their order puts them in A1, A2 and A3. With the default
    // text A3 reads as B3*2, two rows below the master.
    loadRows("<row><c><f t='shared' ref='A1:A3' si='0'>" + master +
             "</f></c></row><row><c><f t='shared' si='0'/></c></row><row><c><f t='shared' si='0'/></c></row>");
  }
};

TEST_F(XmlFormulas, TextIsNormalisedForTheFileAndBack) {
  // With this locale the caller's text separates arguments by semicolons, while the file uses
  // commas.
  book->setLocale("UTF-8.semicolon");
  // Separators change between arguments but not inside strings, quoted sheet names, column names
  // in brackets or array constants. A comma is accepted on writing too, and reads back as a
  // semicolon. The prefix _xlfn. is added where the function needs it, is not doubled when given,
  // and is dropped on reading. Braces make an array formula only with "=" right after the first
  // one: {=SUM(A1;B1)} is one, {1;2} is a constant.
  const struct {
    const char* written;
    const char* stored;
    const char* read;
  } cases[] = {
      {"=SUM(A1:A3)", "<f>SUM(A1:A3)", "SUM(A1:A3)"},
      {"IFS(A1;ACOT(1),2)", "<f>_xlfn.IFS(A1,_xlfn.ACOT(1),2)", "IFS(A1;ACOT(1);2)"},
      {"_xlfn.IFS(MY_DAYS(1))", "<f>_xlfn.IFS(MY_DAYS(1))", "IFS(MY_DAYS(1))"},
      {"F(\"_xlfn.XOR(;,\";'a;,b'!A1;{1,2;3,4})", "<f>F('_xlfn.XOR(;,','a;,b'!A1,{1,2;3,4})",
       "F(\"_xlfn.XOR(;,\";'a;,b'!A1;{1,2;3,4})"},
      {"T[[#Totals];[a,b;c]]", "<f>T[[#Totals],[a,b;c]]", "T[[#Totals];[a,b;c]]"},
      {"{=SUM(A1;B1)}", "<f t='array' ref='B3'>SUM(A1,B1)", "SUM(A1;B1)"},
      {"{1,2}+{3,4}", "<f>{1,2}+{3,4}", "{1,2}+{3,4}"},
      {"={1,2;3}", "<f>{1,2;3}", "{1,2;3}"},
      {"{1;2}", "<f>{1;2}", "{1;2}"},
  };
  for (const auto& [written, stored, read] : cases) {
    // Row 2 and column 1 count from zero and mean B3. Each case writes over the one before, so the
    // saved sheet holds a single cell.
    ASSERT_TRUE(sheet->writeFormula(2, 1, written, nullptr));
    EXPECT_EQ(saved(), "<row r='3'><c r='B3'>" + std::string(stored) + "</f></c></row>");
    EXPECT_EQ(formula(2, 1), read);
  }
}

// A formula is an escaped string of the file, ECMA-376 22.9.2.19: what XML cannot hold goes in as _xHHHH_, and a text
// that looks like such an escape is protected, so that both read back as they were written.
TEST_F(XmlFormulas, TextThatXmlCannotHoldIsEscapedAndReadBack) {
  // The first literal is split after \x01 because the b that follows would otherwise count as one
  // more hex digit. The text _x_ has no four digits and needs no protection.
  const std::pair<std::string, std::string> cases[] = {
      {"LEN(\"a\x01"
       "b\x1F\")",
       "<f>LEN('a_x0001_b_x001f_')"},
      {"LEN(\"_x0041_\")", "<f>LEN('_x005f_x0041_')"},
      {"LEN(\"_x_\")", "<f>LEN('_x_')"},
  };
  for (const auto& [written, stored] : cases) {
    ASSERT_TRUE(sheet->writeFormula(2, 1, written.c_str(), nullptr));
    EXPECT_EQ(saved(), "<row r='3'><c r='B3'>" + stored + "</f></c></row>");
    reload();
    EXPECT_EQ(formula(2, 1), written);
  }
  loadRows("<row><c><f>LEN(\"_x0002_\")</f></c></row>");
  EXPECT_EQ(formula(0, 0), "LEN(\"\x02\")");
}

TEST_F(XmlFormulas, R1C1IsStoredAsA1) {
  book->setRefR1C1(true);
  ASSERT_TRUE(sheet->writeFormula(2, 1, "R[-1]C+R1C1", nullptr));
  // The row lies beyond the sheet, so the call fails and the formula written before it stays in
  // the cell.
  EXPECT_FALSE(sheet->writeFormula(2, 1, "R9999999C1", nullptr));
  // Seen from B3, R[-1]C is the cell above, B2, and R1C1 is the absolute $A$1.
  EXPECT_TRUE(contains(saved(), "<f>B2+$A$1</f>"));
  EXPECT_EQ(formula(2, 1), "R[-1]C+R1C1");
}

TEST_F(XmlFormulas, ResultsAreCached) {
  sheet->writeFormulaNum(0, 0, "X", 2.5, nullptr);
  // A NaN result cannot be stored as a number and is saved as the error #NUM!.
  sheet->writeFormulaNum(0, 1, "X", std::nan(""), nullptr);
  sheet->writeFormulaStr(0, 2, "X", "\x01_x0041_", nullptr);
  sheet->writeFormulaBool(0, 3, "X", true, nullptr);
  EXPECT_EQ(saved(),
            "<row r='1'><c r='A1'><f>X</f><v>2.5</v></c><c r='B1' t='e'><f>X</f><v>#NUM!</v></c>"
            "<c r='C1' t='str'><f>X</f><v>_x0001__x005f_x0041_</v></c><c r='D1' t='b'><f>X</f><v>1</v></c></row>");
  EXPECT_EQ(text(0, 2), "\x01_x0041_");
}

TEST_F(XmlFormulas, DependentsShiftWholeRelativeReferencesOnly) {
  loadGroup("B1+$B$1+B$1+'Q1'!C1+DATA1!C1:D2+LOG10(T[Q1])+my_A1+SUM(A:A,1:$9)&amp;\"A1\"");
  // A3 is two rows below the master, so B1 becomes B3 and the row range 1:$9 becomes 3:$9. Parts
  // fixed by $ stay, and so does whatever merely looks like a cell: the sheet name 'Q1', the
  // function LOG10, the column Q1 of a table, the name my_A1 and the string "A1".
  EXPECT_EQ(formula(2, 0), "B3+$B$1+B$1+'Q1'!C3+DATA1!C3:D4+LOG10(T[Q1])+my_A1+SUM(A:A,3:$9)&\"A1\"");
}

TEST_F(XmlFormulas, OnlyASharedFormulaIsAMaster) {
  // A member whose group has no master has no formula to give, and keeps its value.
  loadRows("<row><c><f t='array' ref='A1'>Z9</f></c><c><f t='shared' si='0'/><v>4</v></c></row>");
  // The array formula in A1 does not serve as the master, so B1 is no formula and is saved as a
  // plain value.
  EXPECT_FALSE(sheet->isFormula(0, 1));
  EXPECT_EQ(sheet->readNum(0, 1, nullptr), 4);
  EXPECT_EQ(saved(), "<row r='1'><c r='A1'><f t='array' ref='A1'>Z9</f></c><c r='B1'><v>4</v></c></row>");
}

TEST_F(XmlFormulas, OverwrittenMasterHandsOver) {
  loadGroup();
  // A new format does not touch the formula, so the group keeps its master.
  sheet->setCellFormat(0, 0, book->format(1));
  EXPECT_TRUE(contains(saved(), "<c r='A2'><f t='shared' si='0'/></c>"));

  sheet->writeNum(0, 0, 1, nullptr);
  // A2 takes over with the text shifted to its own place, B2*2 instead of B1*2. The range still
  // names A1:A3, although A1 has left the group.
  EXPECT_TRUE(contains(saved(), "<c r='A2'><f t='shared' ref='A1:A3' si='0'>B2*2</f></c>"));
  EXPECT_EQ(formula(2, 0), "B3*2");
  // This overwrites the new master in turn, so A3 has to inherit once more.
  sheet->writeFormula(1, 0, "Z1", nullptr);
  reload();
  EXPECT_EQ(formula(2, 0), "B3*2");
}

TEST_F(XmlFormulas, HandOverThatLeavesTheSheetChangesNothing) {
  // The reference is in the sheet's last row. Handing over to A2 would need row 1048577, so the
  // write to A1 is refused as a whole.
  loadGroup("B1048576");
  const std::string before = saved();
  EXPECT_EQ(refusal(sheet->writeNum(0, 0, 1, nullptr)), badRow);
  EXPECT_EQ(saved(), before);
}

TEST_F(XmlFormulas, ClearedMasterHandsOverToACellThatStays) {
  loadGroup();
  // Rows 0 to 1 of column A go, which takes the master and the next member together. The formula
  // must pass to A3, not to A2, which is cleared in the same call.
  sheet->clear(0, 1, 0, 0);
  EXPECT_EQ(saved(), "<row r='3'><c r='A3'><f t='shared' ref='A1:A3' si='0'>B3*2</f></c></row>");
}

TEST_F(XmlFormulas, MovedGroupsBecomePlainFormulas) {
  loadGroup();
  // The rows go in below the group, which therefore stays shared.
  sheet->insertRow(3, 3, true);
  EXPECT_TRUE(contains(saved(), "t='shared'"));
  sheet->removeRow(0, 0, true);
  // The cells move up a row but their texts stay: B2*2 from A2 now stands in A1. If they were
  // still shared, the shift would be worked out from the new places and give other references.
  EXPECT_EQ(saved(), "<row r='1'><c r='A1'><f>B2*2</f></c></row><row r='2'><c r='A2'><f>B3*2</f></c></row>");

  loadGroup();
  sheet->insertCol(0, 1, true);
  EXPECT_EQ(formula(2, 2), "B3*2");
}

TEST_F(XmlFormulas, CopiesOfSharedFormulasArePlain) {
  loadGroup();
  sheet->copyCell(0, 0, 5, 2);
  sheet->copyCell(1, 0, 5, 3);
  // The copy of the master keeps its text. The copy of a member takes the master's text shifted to
  // its target: from A1 to D6 is five rows and three columns, so B1 becomes E6.
  EXPECT_TRUE(contains(saved(), "<c r='C6'><f>B1*2</f></c><c r='D6'><f>E6*2</f></c>"));
  // Here a member is copied over its own master. The shift to A1 is zero, which gives B1*2, and
  // the source must still read B3*2 although the master was overwritten.
  sheet->copyCell(2, 0, 0, 0);
  EXPECT_EQ(formula(0, 0), "B1*2");
  EXPECT_EQ(formula(2, 0), "B3*2");
}

TEST_F(XmlFormulas, ArrayRangeFollowsItsCell) {
  loadRows("<row r='2'><c r='B2'><f t='array' ref='B2:B3'>X1:X2</f></c></row>");
  sheet->insertRow(0, 1, true);
  sheet->removeCol(0, 0, true);
  sheet->copyCell(3, 0, 3, 4);
  // Two rows inserted and a column removed take B2:B3 to A4:A5. The copy covers just its own cell
  // E4, and the text X1:X2 stays as it is in both.
  EXPECT_EQ(saved(),
            "<row r='4'><c r='A4'><f t='array' ref='A4:A5'>X1:X2</f></c>"
            "<c r='E4'><f t='array' ref='E4'>X1:X2</f></c></row>");
}

/// A sheet loaded through a row window, by each route that takes one.
class XmlWindows : public XmlSheetTest, public testing::WithParamInterface<int> {
 protected:
  // Route 0 loads from memory, 1 from a file and 2 from a file with a temporary one. The rows
  // count from zero and both ends are included, so 3 to 6 means rows 4 to 7 of the file.
  void loadWindow(const std::string& rows, int firstRow, int lastRow) {
    Parts parts = packageWithSheet("<sheetData>" + rows + "</sheetData>");
    const std::string bytes = zipped(parts);
    if (GetParam() == 0) {
      ASSERT_TRUE(book->loadRaw(bytes.data(), static_cast<unsigned>(bytes.size()), 0, firstRow, lastRow)) << message();
    } else {
      writeFile(folder / "book.xlsx", bytes);
      const std::string temporary = folder / "temporary";
      ASSERT_TRUE(book->loadPartially((folder / "book.xlsx").c_str(), 0, firstRow, lastRow,
                                      GetParam() == 2 ? temporary.c_str() : nullptr))
          << message();
    }
    // The load replaced the sheets, so the pointer is taken anew.
    sheet = book->getSheet(0);
  }

  /// The formulas and numbers of column A, rows `first` to `last`, as "formula=value".
  std::vector<std::string> columnA(int first, int last) {
    std::vector<std::string> cells;
    for (int row = first; row <= last; ++row) {
      // A cell without a formula gives an empty text before the "=", and an empty cell gives "=0".
      const std::string text = sheet->isFormula(row, 0) ? formula(row, 0) : "";
      cells.push_back(text + "=" + std::to_string(static_cast<int>(sheet->readNum(row, 0, nullptr))));
    }
    return cells;
  }

  TempDir folder;
};

/// Rows 1 to 10 with `formula` in column A of the first, `member` in the others, and the row number as the value.
std::string rowsOf(const std::string& first, const std::string& member, int count = 10) {
  std::string rows;
  for (int row = 1; row <= count; ++row) {
    const std::string r = std::to_string(row);
    rows += "<row r='" + r + "'><c r='A" + r + "'>" + (row == 1 ? first : member) + "<v>" + r + "</v></c></row>";
  }
  return rows;
}

const std::string sharedColumn = rowsOf("<f t='shared' ref='A1:A10' si='0'>B1*2</f>", "<f t='shared' si='0'/>");

TEST_P(XmlWindows, MembersWhoseMasterIsLeftOutGetTheirOwnFormulas) {
  loadWindow(sharedColumn, 3, 6);
  // The master in A1 is outside the window. A4 is three rows below it, so B1*2 becomes B4*2. The
  // rows just outside the window are read as well, to show that they are empty.
  EXPECT_EQ(columnA(2, 7), (std::vector<std::string>{"=0", "B4*2=4", "B5*2=5", "B6*2=6", "B7*2=7", "=0"}));
  EXPECT_EQ(saved(),
            "<row r='4'><c r='A4'><f>B4*2</f><v>4</v></c></row><row r='5'><c r='A5'><f>B5*2</f><v>5</v></c></row>"
            "<row r='6'><c r='A6'><f>B6*2</f><v>6</v></c></row><row r='7'><c r='A7'><f>B7*2</f><v>7</v></c></row>");
}

TEST_P(XmlWindows, AGroupCutByTheWindowNamesOnlyTheLoadedCells) {
  // The range of the block is cut to the loaded rows, but the operand B1:B10 is not. The data
  // table loses rows and keeps both columns. A block whose top cell is left out turns into plain
  // values, hence the empty text.
  const struct {
    const char* name;
    std::string rows;
    RowWindow window;
    std::string first;
  } cases[] = {
      {"a shared formula", sharedColumn, {0, 3}, "<f t='shared' ref='A1:A4' si='0'>B1*2</f>"},
      {"an array formula",
       rowsOf("<f t='array' ref='A1:A10'>B1:B10*2</f>", ""),
       {0, 3},
       "<f t='array' ref='A1:A4'>B1:B10*2</f>"},
      {"a data table",
       rowsOf("<f t='dataTable' ref='A1:B10' dt2D='0' dtr='0' r1='C1'/>", ""),
       {0, 3},
       "<f t='dataTable' ref='A1:B4' dt2D='0' dtr='0' r1='C1'/>"},
      {"a block whose top is left out", rowsOf("<f t='array' ref='A1:A10'>B1:B10*2</f>", ""), {3, 6}, ""},
  };
  for (const auto& [name, rows, window, first] : cases) {
    loadWindow(rows, window.firstRow, window.lastRow);
    const int row = window.firstRow + 1;
    const std::string r = std::to_string(row);
    EXPECT_TRUE(contains(saved(), "<row r='" + r + "'><c r='A" + r + "'>" + first + "<v>" + r + "</v>")) << name;
    // No text used here holds "A10" except as the end of a block's range, so finding it would mean
    // an uncut range.
    EXPECT_FALSE(contains(saved(), "A10")) << name;
    // The block is as large as the window left it: the cell below it takes a value.
    EXPECT_TRUE(sheet->writeNum(window.lastRow + 1, 0, 9, nullptr)) << name << ": " << message();
  }
}

TEST_P(XmlWindows, AMasterLaterInTheFileStillGivesItsText) {
  // The master comes last, and below its members.
  std::string rows;
  for (int row = 1; row <= 4; ++row) {
    const std::string r = std::to_string(row);
    rows += "<row r='" + r + "'><c r='A" + r + "'><f t='shared' si='0'/><v>" + r + "</v></c></row>";
  }
  rows += "<row r='5'><c r='A5'><f t='shared' ref='A1:A5' si='0'>B5*2</f><v>5</v></c></row>";
  // The master's text is known only after the window's last row, so reading has to go on to row 5.
  // The shift also runs upwards: from A5 to A2 is three rows, and B5 becomes B2.
  loadWindow(rows, 1, 2);
  EXPECT_EQ(columnA(1, 2), (std::vector<std::string>{"B2*2=2", "B3*2=3"}));
  EXPECT_FALSE(contains(saved(), "shared"));
}

TEST_P(XmlWindows, AMasterLeftOutStandsWhereItsRowPutsIt) {
  // Cells without an address follow the cell before them, also in a row that the window leaves out.
  std::string rows =
      "<row r='1'><c r='A1'><v>1</v></c><c><v>2</v></c><c><f t='shared' ref='C1:C4' si='0'>A1*2</f></c>"
      "<c><f t='shared' ref='D1:D4' si='1'>A1*3</f></c></row>";
  for (const std::string r : {"2", "3", "4"}) {
    rows += "<row r='" + r + "'><c r='C" + r + "'><f t='shared' si='0'/></c><c r='D" + r +
            "'><f t='shared' si='1'/></c></row>";
  }
  // Counting the cells without addresses puts the masters in C1 and D1. A wrong column there would
  // shift the references sideways: C3 must read A3*2, still in column A.
  loadWindow(rows, 2, 3);
  EXPECT_EQ(formula(2, 2), "A3*2");
  EXPECT_EQ(formula(3, 3), "A4*3");
}

TEST_P(XmlWindows, AMemberWithoutAFormulaOfItsOwnKeepsItsValue) {
  std::string replaced = sharedColumn;
  // The first row gets a second A1 with a plain value, which replaces the master read just before
  // it.
  replaceFirst(replaced, "</c></row>", "</c><c r='A1'><v>1</v></c></row>");
  const struct {
    const char* name;
    std::string rows;
    RowWindow window = {3, 6};
  } cases[] = {
      {"no master anywhere", rowsOf("<f t='shared' si='1'/>", "<f t='shared' si='1'/>")},
      {"no master anywhere, loaded whole", rowsOf("<f t='shared' si='1'/>", "<f t='shared' si='1'/>"), {}},
      {"a master that a later cell replaced", replaced, {}},
      {"a reference that the shift takes off the sheet",
       rowsOf("<f t='shared' si='0'/>", "<f t='shared' si='0'/>", 9) +
           "<row r='10'><c r='A10'><f t='shared' ref='A1:A10' si='0'>B1*2</f><v>10</v></c></row>"},
  };
  for (const auto& [name, rows, window] : cases) {
    loadWindow(rows, window.firstRow, window.lastRow);
    EXPECT_EQ(columnA(3, 6), (std::vector<std::string>{"=4", "=5", "=6", "=7"})) << name;
    EXPECT_FALSE(contains(saved(), "si=")) << name;
  }
}

TEST_P(XmlWindows, AGroupNumberGivenTwiceLeavesEachMemberWithItsOwnMaster) {
  const std::string rows =
      "<row r='1'><c r='A1'><f t='shared' ref='A1:A2' si='0'>B1*2</f></c></row>"
      "<row r='2'><c r='A2'><f t='shared' si='0'/></c></row>"
      "<row r='5'><c r='C5'><f t='shared' ref='C5:C7' si='0'>D5+1</f></c></row>"
      "<row r='6'><c r='C6'><f t='shared' si='0'/></c></row><row r='7'><c r='C7'><f t='shared' si='0'/></c></row>";
  // The first window takes in both masters, the second, rows 6 and 7, neither of them. C6 must
  // follow C5 either way and not the earlier master in A1.
  for (const RowWindow window : {RowWindow{0, 7}, RowWindow{5, 6}}) {
    loadWindow(rows, window.firstRow, window.lastRow);
    EXPECT_EQ(formula(5, 2), "D6+1");
    EXPECT_EQ(formula(6, 2), "D7+1");
    EXPECT_TRUE(contains(saved(), "<c r='C6'><f>D6+1</f></c>"));
  }
  loadWindow(rows, 0, 7);
  EXPECT_EQ(formula(1, 0), "B2*2");
  // The first group keeps the number, and the members of the second are saved as plain formulas,
  // so the number means one group in the saved file.
  EXPECT_TRUE(contains(saved(), "<c r='A2'><f t='shared' si='0'/></c>"));
}

// The names are in the order of the numbers that `loadWindow` branches on.
INSTANTIATE_TEST_SUITE_P(Routes, XmlWindows, testing::Values(0, 1, 2), [](const auto& info) {
  return std::string(std::array{"loadRaw", "loadPartially", "temporaryFile"}[info.param]);
});

}  // namespace
}  // namespace celvo::test
