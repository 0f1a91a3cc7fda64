#include <cmath>

#include "sheet_fixture.h"

namespace celvo::test {
namespace {

class XmlFormulas : public XmlSheetTest {
 protected:
  /// A1:A3 share `master`.
  void loadGroup(const std::string& master = "B1*2") {
    loadRows("<row><c><f t='shared' ref='A1:A3' si='0'>" + master +
             "</f></c></row><row><c><f t='shared' si='0'/></c></row><row><c><f t='shared' si='0'/></c></row>");
  }
};

TEST_F(XmlFormulas, TextIsNormalisedForTheFileAndBack) {
  book->setLocale("UTF-8.semicolon");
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
    ASSERT_TRUE(sheet->writeFormula(2, 1, written, nullptr));
    EXPECT_EQ(saved(), "<row r='3'><c r='B3'>" + std::string(stored) + "</f></c></row>");
    EXPECT_EQ(formula(2, 1), read);
  }
}

// A formula is an escaped string of the file, ECMA-376 22.9.2.19: what XML cannot hold goes in as _xHHHH_, and a text
// that looks like such an escape is protected, so that both read back as they were written.
TEST_F(XmlFormulas, TextThatXmlCannotHoldIsEscapedAndReadBack) {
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
  EXPECT_FALSE(sheet->writeFormula(2, 1, "R9999999C1", nullptr));
  EXPECT_TRUE(contains(saved(), "<f>B2+$A$1</f>"));
  EXPECT_EQ(formula(2, 1), "R[-1]C+R1C1");
}

TEST_F(XmlFormulas, ResultsAreCached) {
  sheet->writeFormulaNum(0, 0, "X", 2.5, nullptr);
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
  EXPECT_EQ(formula(2, 0), "B3+$B$1+B$1+'Q1'!C3+DATA1!C3:D4+LOG10(T[Q1])+my_A1+SUM(A:A,3:$9)&\"A1\"");
}

TEST_F(XmlFormulas, OnlyASharedFormulaIsAMaster) {
  loadRows("<row><c><f t='array' ref='A1'>Z9</f></c><c><f t='shared' si='0'/></c></row>");
  EXPECT_EQ(formula(0, 1), "");
  EXPECT_EQ(message(), "ok");
}

TEST_F(XmlFormulas, OverwrittenMasterHandsOver) {
  loadGroup();
  sheet->setCellFormat(0, 0, book->format(1));
  EXPECT_TRUE(contains(saved(), "<c r='A2'><f t='shared' si='0'/></c>"));

  sheet->writeNum(0, 0, 1, nullptr);
  EXPECT_TRUE(contains(saved(), "<c r='A2'><f t='shared' ref='A1:A3' si='0'>B2*2</f></c>"));
  EXPECT_EQ(formula(2, 0), "B3*2");
  sheet->writeFormula(1, 0, "Z1", nullptr);
  reload();
  EXPECT_EQ(formula(2, 0), "B3*2");
}

TEST_F(XmlFormulas, HandOverThatLeavesTheSheetChangesNothing) {
  loadGroup("B1048576");
  const std::string before = saved();
  EXPECT_EQ(refusal(sheet->writeNum(0, 0, 1, nullptr)), badRow);
  EXPECT_EQ(saved(), before);
}

TEST_F(XmlFormulas, ClearedMasterHandsOverToACellThatStays) {
  loadGroup();
  sheet->clear(0, 1, 0, 0);
  EXPECT_EQ(saved(), "<row r='3'><c r='A3'><f t='shared' ref='A1:A3' si='0'>B3*2</f></c></row>");
}

TEST_F(XmlFormulas, MovedGroupsBecomePlainFormulas) {
  loadGroup();
  sheet->insertRow(3, 3, true);
  EXPECT_TRUE(contains(saved(), "t='shared'"));
  sheet->removeRow(0, 0, true);
  EXPECT_EQ(saved(), "<row r='1'><c r='A1'><f>B2*2</f></c></row><row r='2'><c r='A2'><f>B3*2</f></c></row>");

  loadGroup();
  sheet->insertCol(0, 1, true);
  EXPECT_EQ(formula(2, 2), "B3*2");
}

TEST_F(XmlFormulas, CopiesOfSharedFormulasArePlain) {
  loadGroup();
  sheet->copyCell(0, 0, 5, 2);
  sheet->copyCell(1, 0, 5, 3);
  EXPECT_TRUE(contains(saved(), "<c r='C6'><f>B1*2</f></c><c r='D6'><f>E6*2</f></c>"));
  sheet->copyCell(2, 0, 0, 0);
  EXPECT_EQ(formula(0, 0), "B1*2");
  EXPECT_EQ(formula(2, 0), "B3*2");
}

TEST_F(XmlFormulas, ArrayRangeFollowsItsCell) {
  loadRows("<row r='2'><c r='B2'><f t='array' ref='B2:B3'>X1:X2</f></c></row>");
  sheet->insertRow(0, 1, true);
  sheet->removeCol(0, 0, true);
  sheet->copyCell(3, 0, 3, 4);
  EXPECT_EQ(saved(),
            "<row r='4'><c r='A4'><f t='array' ref='A4:A5'>X1:X2</f></c>"
            "<c r='E4'><f t='array' ref='E4'>X1:X2</f></c></row>");
}

}  // namespace
}  // namespace celvo::test
