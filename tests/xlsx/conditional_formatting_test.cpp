/*
 * Checks the markup that conditional formatting is saved as. Tests give a formatting its ranges
 * and rules, then compare the stretch of the saved sheet that holds them. A rule refers to a
 * format made by the same book, and a formula built for it tests the first cell of the first
 * range. A new rule takes priority 1 and pushes the others down, so priorities run against the
 * order of adding. Bad input shows in the book's message and must leave the markup as it was.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "support/packages.h"

namespace celvo::test {
namespace {

class ConditionalFormatting : public XlsxTest {
 protected:
  /// The saved markup from the first conditional formatting to the last.
  std::string saved(int sheetNumber = 1) {
    const std::string xml = savedParts(*book).at("xl/worksheets/sheet" + std::to_string(sheetNumber) + ".xml");
    const std::string_view endTag = "</conditionalFormatting>";
    // A sheet without any gives an empty string. Otherwise the end is taken from the last closing
    // tag, so several formattings come back together.
    const size_t first = xml.find("<conditionalFormatting");
    return first == std::string::npos ? "" : xml.substr(first, xml.rfind(endTag) + endTag.size() - first);
  }

  // A pair of -1 leaves that direction open: rows -1, -1 with column 1 is saved as B:B, and rows 4
  // to 5 with columns -1, -1 as 5:6.
  IConditionalFormattingT<char>* overRange(int rowFirst, int rowLast, int colFirst, int colLast) {
    IConditionalFormattingT<char>* added = sheet->addConditionalFormatting();
    added->addRange(rowFirst, rowLast, colFirst, colLast);
    return added;
  }

  // It belongs to the book that the fixture starts with. A test that replaces the book has to make
  // another, because a format of a different book is refused.
  IConditionalFormatT<char>* format = book->addConditionalFormat();
};

TEST_F(ConditionalFormatting, TextRulesTestTheFirstCellAndKeepTheTextInsideItsString) {
  IConditionalFormattingT<char>* formatting = overRange(1, 8, 1, 3);
  formatting->addRange(0, 0, 5, 5);
  // Eleven rules are added, so the first one sinks to priority 11, containsBlanks to 10, and
  // uniqueValues, added last, has 1.
  for (int type = CFORMATTYPE_BEGINSWITH; type <= CFORMATTYPE_UNIQUEVALUES; ++type) {
    formatting->addRule(static_cast<CFormatType>(type), format, type == CFORMATTYPE_EXPRESSION ? "$B2<5" : "@\"$");
  }
  const std::string xml = saved();
  // The quote in the text is escaped in two ways: as an entity in the attribute, and doubled
  // inside the string of the formula. Both ranges share one sqref, where a single cell is still
  // written as a pair, and the formulas point at B2, the first corner of the first range.
  for (const char* piece : {
           R"x(<conditionalFormatting sqref="B2:D9 F1:F1">)x",
           R"x("beginsWith" text="@&quot;$"><formula>LEFT(B2,LEN("@""$"))="@""$"</formula>)x",
           R"x("containsBlanks" dxfId="0" priority="10"><formula>LEN(TRIM(B2))=0</formula>)x",
           R"x("containsErrors" dxfId="0" priority="9"><formula>ISERROR(B2)</formula>)x",
           R"x("containsText" text="@&quot;$"><formula>NOT(ISERROR(SEARCH("@""$",B2)))</formula>)x",
           R"x("duplicateValues" dxfId="0" priority="7"/>)x",
           R"x("endsWith" text="@&quot;$"><formula>RIGHT(B2,LEN("@""$"))="@""$"</formula>)x",
           R"x("expression" dxfId="0" priority="5"><formula>$B2&lt;5</formula>)x",
           R"x("notContainsBlanks" dxfId="0" priority="4"><formula>LEN(TRIM(B2))&gt;0</formula>)x",
           R"x("notContainsErrors" dxfId="0" priority="3"><formula>NOT(ISERROR(B2))</formula>)x",
           R"x("notContains" text="@&quot;$"><formula>ISERROR(SEARCH("@""$",B2))</formula>)x",
           R"x("uniqueValues" dxfId="0" priority="1"/>)x",
       }) {
    EXPECT_TRUE(contains(xml, piece));
  }
}

TEST_F(ConditionalFormatting, TheOtherRulesWriteOnlyWhatTheyNeed) {
  IConditionalFormattingT<char>* formatting = overRange(-1, -1, 1, 1);
  formatting->addTopRule(format, 5, true, true);
  // NaN has no number form and becomes #NUM!, while 0.1 is written with 17 digits so that it reads
  // back exactly.
  formatting->addOpNumRule(CFORMATOPERATOR_BETWEEN, format, 0.1, NAN);
  // The operator equal takes one operand, so the second text isn't saved.
  formatting->addOpStrRule(CFORMATOPERATOR_EQUAL, format, "\"a\"", "ignored");
  // Defaults are left out: true for aboveAverage and 0 for stdDev don't appear. In the next rule,
  // which has a stdDev of 2, equalAverage isn't written although it is passed as true.
  formatting->addAboveAverageRule(format, true, true, 0);
  formatting->addAboveAverageRule(format, false, true, 2);
  formatting->addTimePeriodRule(format, CFORMATTIMEPERIOD_YESTERDAY, true);
  // A minimum needs no value, so the 1 is dropped, while the percent keeps its 2.5. A color scale
  // carries its own colors and has no dxfId.
  formatting->add2ColorScaleRule(COLOR_RED, COLOR_BLUE, CFVOTYPE_MIN, 1, CFVOTYPE_PERCENT, 2.5);
  EXPECT_EQ(saved(),
            R"(<conditionalFormatting sqref="B:B">)"
            R"(<cfRule type="top10" dxfId="0" priority="7" percent="true" bottom="true" rank="5"/>)"
            R"(<cfRule type="cellIs" dxfId="0" priority="6" operator="between">)"
            R"(<formula>0.10000000000000001</formula><formula>#NUM!</formula></cfRule>)"
            R"(<cfRule type="cellIs" dxfId="0" priority="5" operator="equal"><formula>"a"</formula></cfRule>)"
            R"(<cfRule type="aboveAverage" dxfId="0" priority="4" equalAverage="true"/>)"
            R"(<cfRule type="aboveAverage" dxfId="0" priority="3" aboveAverage="false" stdDev="2"/>)"
            R"(<cfRule type="timePeriod" dxfId="0" priority="2" stopIfTrue="true" timePeriod="yesterday"/>)"
            R"(<cfRule type="colorScale" priority="1"><colorScale><cfvo type="min"/><cfvo type="percent" val="2.5"/>)"
            R"(<color indexed="10"/><color indexed="12"/></colorScale></cfRule></conditionalFormatting>)");
}

TEST_F(ConditionalFormatting, IsSavedInItsPlaceOnceItHasARangeAndARule) {
  IConditionalFormattingT<char>* early = sheet->addConditionalFormatting();
  early->addRule(CFORMATTYPE_CONTAINSERRORS, format, nullptr);
  IConditionalFormattingT<char>* late = overRange(0, 0, 0, 0);
  // The first formatting has a rule but no range, the second a range but no rule, so neither is
  // saved yet.
  EXPECT_EQ(saved(), "");

  late->addRule(CFORMATTYPE_UNIQUEVALUES, format, nullptr);
  // Completing the first one last doesn't move it: it is saved in the place where it was added.
  // Its rule is the older one and so has priority 2. With whole rows 5 to 6 the formula tests A5.
  early->addRange(4, 5, -1, -1);
  EXPECT_EQ(saved(), R"(<conditionalFormatting sqref="5:6"><cfRule type="containsErrors" dxfId="0" priority="2">)"
                     R"(<formula>ISERROR(A5)</formula></cfRule></conditionalFormatting>)"
                     R"(<conditionalFormatting sqref="A1:A1"><cfRule type="uniqueValues" dxfId="0" priority="1"/>)"
                     R"(</conditionalFormatting>)");
}

TEST_F(ConditionalFormatting, ANewRuleGoesBeforeAllOthersAlsoInACopyOfTheSheet) {
  // The rule in the extension list has another namespace but shares the numbering, so it must be
  // pushed down too: 1 becomes 2 and 2 becomes 3, which frees 1 for the new rule.
  book = loadedParts(packageWithSheet(
      R"(<sheetData/><conditionalFormatting sqref="A1"><cfRule type="uniqueValues" priority="2"/>)"
      R"(</conditionalFormatting><extLst><ext uri="u">)"
      R"(<cfRule xmlns="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main" priority="1"/></ext></extLst>)"));
  sheet = book->getSheet(0);
  overRange(0, 0, 0, 0)->addTopRule(book->addConditionalFormat(), 1, false, false);
  ASSERT_TRUE(book->addSheet("Copy", sheet));

  const std::string xml = saved();
  EXPECT_TRUE(contains(xml, R"("uniqueValues" priority="3")"));
  EXPECT_TRUE(contains(xml, R"("top10" dxfId="0" priority="1")"));
  EXPECT_TRUE(contains(savedParts(*book).at("xl/worksheets/sheet1.xml"), R"(main" priority="2")"));
  // Saving again must not shift the priorities a second time.
  EXPECT_EQ(saved(), xml);
  EXPECT_EQ(saved(2), xml);
}

TEST_F(ConditionalFormatting, BadInputChangesNothing) {
  IConditionalFormattingT<char>* formatting = overRange(0, 1, 0, 1);
  formatting->addTopRule(format, 1, false, false);
  const std::string before = saved();

  // A -1 leaves the rows open only when both ends have it; here the last row is 2, so the range is
  // refused.
  formatting->addRange(-1, 2, 0, 1);
  EXPECT_EQ(message(), "row must be in range 0-1048575");
  formatting->addRange(0, 2, 0, 16384);
  EXPECT_EQ(message(), "col must be in range 0-16383");
  formatting->addTopRule(nullptr, 1, false, false);
  EXPECT_EQ(message(), "specified conditional format not found");
  formatting->addTopRule(newBook(Family::xlsx)->addConditionalFormat(), 1, false, false);
  EXPECT_EQ(message(), "specified conditional format not found");
  formatting->addRule(static_cast<CFormatType>(11), format, "");
  EXPECT_EQ(message(), "index is out of range");
  // These two calls also get enum values out of range. The unchanged markup at the end covers
  // them, as the message is read only after the third call.
  formatting->addOpNumRule(static_cast<CFormatOperator>(-1), format, 1, 2);
  formatting->addTimePeriodRule(format, static_cast<CFormatTimePeriod>(10));
  formatting->add2ColorScaleRule(COLOR_RED, COLOR_BLUE, CFVOTYPE_MIN, 0, static_cast<CFVOType>(6), 0);
  EXPECT_EQ(message(), "index is out of range");
  EXPECT_EQ(saved(), before);
}

TEST_F(ConditionalFormatting, ARangeGivenFromItsLastCornerIsSavedFromItsFirst) {
  // Rows 8 to 1 and columns 3 to 1 are put in order as B2:D9. In the next range only the columns,
  // 6 and 5, are swapped, giving F5:G5. The formula must use the sorted corner B2, not the given
  // D9.
  IConditionalFormattingT<char>* formatting = overRange(8, 1, 3, 1);
  formatting->addRange(4, 4, 6, 5);
  formatting->addRule(CFORMATTYPE_CONTAINSERRORS, format, nullptr);
  EXPECT_EQ(message(), "ok");
  EXPECT_TRUE(contains(saved(), R"(<conditionalFormatting sqref="B2:D9 F5:G5">)"));
  EXPECT_TRUE(contains(saved(), "<formula>ISERROR(B2)</formula>"));
}

TEST_F(ConditionalFormatting, AnEmptyFormulaIsRefused) {
  IConditionalFormattingT<char>* formatting = overRange(0, 1, 0, 1);
  formatting->addTopRule(format, 1, false, false);
  const std::string before = saved();

  // Null and an empty string count alike. A between rule needs both of its operands, so either one
  // missing is enough to refuse it.
  const std::vector<std::function<void()>> emptyFormulas = {
      [&] { formatting->addRule(CFORMATTYPE_EXPRESSION, format, ""); },
      [&] { formatting->addRule(CFORMATTYPE_EXPRESSION, format, nullptr); },
      [&] { formatting->addOpStrRule(CFORMATOPERATOR_EQUAL, format, "", "1"); },
      [&] { formatting->addOpStrRule(CFORMATOPERATOR_GREATERTHAN, format, nullptr, nullptr); },
      [&] { formatting->addOpStrRule(CFORMATOPERATOR_BETWEEN, format, "1", ""); },
      [&] { formatting->addOpStrRule(CFORMATOPERATOR_NOTBETWEEN, format, "", "2"); },
      [&] {
        formatting->add2ColorScaleFormulaRule(COLOR_RED, COLOR_BLUE, CFVOTYPE_FORMULA, "", CFVOTYPE_MAX, nullptr);
      },
      [&] {
        // The minimum may go without a value and the last point has its 9, so it is the missing
        // percentile in the middle that is refused.
        formatting->add3ColorScaleFormulaRule(COLOR_RED, COLOR_BLUE, COLOR_GREEN, CFVOTYPE_MIN, nullptr,
                                              CFVOTYPE_PERCENTILE, nullptr, CFVOTYPE_NUM, "9");
      },
  };
  for (const auto& addRule : emptyFormulas) {
    addRule();
    EXPECT_EQ(message(), "formula can't be empty");
  }
  EXPECT_EQ(saved(), before);

  // Emptiness is fine where no formula is needed: equal doesn't use its second operand, a text
  // rule may search for an empty text, and minimum and maximum take no value.
  formatting->addOpStrRule(CFORMATOPERATOR_EQUAL, format, "1", "");
  formatting->addRule(CFORMATTYPE_CONTAINSTEXT, format, "");
  formatting->add2ColorScaleFormulaRule(COLOR_RED, COLOR_BLUE, CFVOTYPE_MIN, "", CFVOTYPE_MAX, nullptr);
  EXPECT_EQ(message(), "ok");
}

}  // namespace
}  // namespace celvo::test
