/*
 * Tests the handling of formulas as text: splitting them into tokens, renaming and deleting
 * sheets, quoting sheet names, converting between A1 and R1C1 references, and escaping characters
 * for XML. The cases are mostly pairs of input and exact output, chosen where one spelling could
 * be read in two ways. Conversions of references take the zero-based row and column of the cell
 * that holds the formula; 4, 2 is C5 throughout. Refused input is checked by the message of its
 * failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "common/formula_scanner.h"
#include "common/str_util.h"
#include "common/xml_formula.h"
#include "support/failures.h"

namespace celvo::test {
namespace {

using TextPair = std::pair<std::string_view, std::string_view>;

/// The tokens other than punctuation, each behind a letter for its kind.
std::string tokensOf(std::string_view formula) {
  std::string described;
  for (const FormulaToken& token : scanFormula(formula)) {
    // The letters follow the order of the token kinds, and the kinds from space onwards are left
    // out. A kind inserted before space shifts this mapping and needs a letter of its own.
    if (token.kind < FormulaToken::space) described += "LSRFNDBE"[token.kind] + ('<' + std::string(token.text) + '>');
  }
  return described;
}

// Context decides the kind: LOG10 has the shape of a cell but is a function before a parenthesis,
// and Jan:Mar is one sheet prefix before an exclamation mark, whereas A1 in A1:Data!B2 stays a
// cell. Inside brackets an apostrophe escapes the closing bracket, and a string without its
// closing quote runs to the end.
TEST(FormulaScanner, TellsThePiecesApart) {
  const TextPair cases[] = {
      {R"(LOG10(A1)&"it's ""A1""")", R"(F<LOG10>R<A1>L<"it's ""A1""">)"},
      {"'Bob''s Q1'!$A$1:b2", "S<'Bob''s Q1'!>R<$A$1>R<b2>"},
      {"Jan:Mar!A:$C+[1]Q1!1:2", "S<Jan:Mar!>R<A:$C>S<[1]Q1!>R<1:2>"},
      {"A1:Data!B2", "R<A1>S<Data!>R<B2>"},
      {"Tab1[[#All],[A1'] x]]*Rate1", "N<Tab1>B<[[#All],[A1'] x]]>N<Rate1>"},
      {"1.5E+10/#DIV/0!/#N/A+Data!#REF!", "D<1.5E+10>E<#DIV/0!>E<#N/A>S<Data!>E<#REF!>"},
      {"_xlfn.IFS(é1,\"open", "F<_xlfn.IFS>N<é1>L<\"open>"},
  };
  for (const auto& [formula, expected] : cases) EXPECT_EQ(tokensOf(formula), expected);
}

TEST(FormulaScanner, RenamesOnlyWholeSheetNames) {
  // Names match without regard to case and only as a whole prefix, so AA, string contents and the
  // external [1]A stay. Either end of a range of sheets can be renamed, and the pair is then
  // quoted as one.
  EXPECT_EQ(renameSheetInFormula(R"(A!$A$1+AA!A1+'a'!B2+"A!B1"+[1]A!A1+A:Z!A1)", "A", "My A"),
            R"('My A'!$A$1+AA!A1+'My A'!B2+"A!B1"+[1]A!A1+'My A:Z'!A1)");
  EXPECT_EQ(renameSheetInFormula("'Bob''s'!A1", "Bob's", "Bob"), "Bob!A1");
  EXPECT_EQ(
      renameSheetInFormula("SUM(Other:Data!A1,'Other:Data'!B1,data!C1)+Data(1)+Data+MyData!A1", "Data", "My Data"),
      "SUM('Other:My Data'!A1,'Other:My Data'!B1,'My Data'!C1)+Data(1)+Data+MyData!A1");
  // The new name would read as a cell, so it gains quotes that the old one did not have.
  EXPECT_EQ(renameSheetInFormula("Data!A1", "Data", "A1"), "'A1'!A1");
  // A location may begin with a number sign, which is kept in front of the result.
  EXPECT_EQ(renameSheetInLocation("#'My Data'!B2", "My Data", "Input"), "#Input!B2");
  EXPECT_EQ(renameSheetInLocation("Data!B2:C3", "Data", "1st"), "'1st'!B2:C3");
}

// A range whose end is deleted moves that end inwards, in whichever direction it was written:
// without Jan, Jan:Mar becomes Feb:Mar and Mar:Jan becomes Mar:Feb. If both ends then meet, one
// name is left. Deleting a sheet in the middle changes nothing, since the ends still stand.
TEST(FormulaScanner, TurnsADeletedSheetIntoRefErrorsAndShrinksRangesOfSheets) {
  const std::vector<std::string> sheets = {"Jan", "Feb", "Mar", "Apr", "My Data"};
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"Jan", R"(Jan!A1*2+SUM('jan'!A1:A2)+"Jan!A1"+[1]Jan!A1+JanX!A1+Jan(1))",
       R"(#REF!A1*2+SUM(#REF!A1:A2)+"Jan!A1"+[1]Jan!A1+JanX!A1+Jan(1))"},
      {"My Data", "'My Data'!$A:$A+'My Data'!Rate", "#REF!$A:$A+#REF!Rate"},
      {"Jan", "SUM(Jan:Mar!A1)+SUM(Mar:Jan!A1)+SUM(Jan:Feb!A1)", "SUM(Feb:Mar!A1)+SUM(Mar:Feb!A1)+SUM(Feb!A1)"},
      {"Mar", "SUM(Jan:Mar!A1)+SUM('Feb:mar'!A1)+SUM(Mar:Apr!A1)", "SUM(Jan:Feb!A1)+SUM(Feb!A1)+SUM(Apr!A1)"},
      {"Feb", "SUM(Jan:Mar!A1)+Feb:Feb!A1+Feb:Gone!A1", "SUM(Jan:Mar!A1)+#REF!A1+#REF!A1"},
      {"Apr", "SUM('Mar:My Data'!A1)+SUM('Apr:My Data'!A1)", "SUM('Mar:My Data'!A1)+SUM('My Data'!A1)"},
  };
  // Builds the flags that run parallel to the sheet names. The name has to be one of them, because
  // its position is used as an index.
  const auto only = [&](std::string_view sheet) {
    std::vector<bool> deleted(sheets.size());
    deleted[static_cast<size_t>(std::ranges::find(sheets, sheet) - sheets.begin())] = true;
    return deleted;
  };
  for (const auto& [deleted, formula, expected] : cases) {
    EXPECT_EQ(deleteSheetsInFormula(formula, sheets, only(deleted)), expected) << formula;
  }
  // The first number sign belongs to the location, the second begins the error value.
  EXPECT_EQ(deleteSheetsInLocation("#'My Data'!B2", sheets, only("My Data")), "##REF!B2");
  EXPECT_EQ(deleteSheetsInLocation("Jan:Feb!B2", sheets, only("Feb")), "Jan!B2");
}

// An end may have to pass several deleted sheets: with Jan, Feb and Mar gone, Feb:Apr shrinks to
// Apr. Jan:Mar has no survivor and becomes an error. A sheet that is not in the list, such as
// Gone, is left alone.
TEST(FormulaScanner, ShrinksRangesOfSheetsPastEverySheetThatGoes) {
  const std::vector<std::string> sheets = {"Jan", "Feb", "Mar", "Apr", "My Data"};
  const std::tuple<std::vector<bool>, std::string_view, std::string_view> cases[] = {
      {{true, false, true, false, false},
       "SUM(Jan:Mar!A1)+SUM(Jan:Apr!A1)+Jan!A1+Feb!A1",
       "SUM(Feb!A1)+SUM(Feb:Apr!A1)+#REF!A1+Feb!A1"},
      {{true, true, true, false, false},
       "SUM(Jan:Mar!A1)+SUM(Mar:Jan!A1)+SUM(Feb:Apr!A1)+SUM(Apr:Feb!A1)",
       "SUM(#REF!A1)+SUM(#REF!A1)+SUM(Apr!A1)+SUM(Apr!A1)"},
      {{false, true, true, false, false},
       "SUM(Jan:Apr!A1)+SUM(Jan:Mar!A1)+Gone!A1",
       "SUM(Jan:Apr!A1)+SUM(Jan!A1)+Gone!A1"},
      {{true, true, true, true, false},
       "SUM('Jan:My Data'!A1)+'My Data'!A1+SUM(Feb:Apr!A1)",
       "SUM('My Data'!A1)+'My Data'!A1+SUM(#REF!A1)"},
  };
  for (const auto& [deleted, formula, expected] : cases) {
    EXPECT_EQ(deleteSheetsInFormula(formula, sheets, deleted), expected) << formula;
  }
  EXPECT_EQ(deleteSheetsInLocation("#Feb!B2", sheets, {true, false, true, true, true}), "#Feb!B2");
  EXPECT_EQ(deleteSheetsInLocation("#Feb!B2", sheets, {true, true, false, false, false}), "##REF!B2");
}

TEST(FormulaScanner, DeletesOnlyWholeSheetNamesFromALocation) {
  // Other is not in this list, so a range from Data to Other has no known sheet to shrink to and
  // becomes an error. Data without an exclamation mark names no sheet.
  const std::string gone[] = {"Data"};
  const TextPair cases[] = {
      {"Data!A1", "#REF!A1"},
      {"#'data'!B2:C3", "##REF!B2:C3"},
      {"Data:Other!A1", "#REF!A1"},
      {"'Other:Data'!A1", "#REF!A1"},
      {"DataX!A1", "DataX!A1"},
      {"[1]Data!A1", "[1]Data!A1"},
      {"Data", "Data"},
  };
  for (const auto& [location, expected] : cases) EXPECT_EQ(deleteSheetsInLocation(location, gone, {true}), expected);
}

// A sheet range needs quotes as soon as one end does: Jan:Mar is bare, but Q1 in Jan:Q1 reads as a
// cell. The edge of the sheet matters too: XFD1048576 is a cell and is quoted, while XFE1 lies one
// column beyond and is not.
TEST(SheetNames, AreQuotedWhenAFormulaWouldMisreadThem) {
  // Letters of any script, with digits (of any script), marks that join a letter, underscores and periods after it.
  const std::string bare[] = {"Sheet1",  "Jan:Mar", "Данные", "a_b.c", "XFE1",   "ABCD1", "Rate",    "_x",
                              "シート1", "数据",    "डेटा",    "ข้อมูล",  "Straße", "é1",    "s\u0663", "\u02BCa"};
  // What reads as a cell, a row or column in either style, or a truth value; what begins with a digit, a period or a
  // mark; and every space, dash, symbol, punctuation or format character.
  const std::string quoted[] = {"P&L",         "2024",     "q1",       "rc",         "R1C1",     ".x",       "My Sheet",
                                "Jan:Q1",      "a（b）",   "A01",      "XFD1048576", "R",        "C",        "R1C",
                                "C1",          "RC1",      "TRUE",     "false",      "1Q",       "\u0663x",  "\u0301a",
                                "Plan\u00A0B", "a\u3000b", "a\u2009b", "x\u2010y",   "x\u2011y", "a\u202Fb", "€",
                                "a–b",         "a×b",      "©",        "§",          "«a»",      "a·b",      "x²",
                                "Ⅻ",           "a\u200Db", "a\u00ADb", "a\u0488",    "Ａ１",     "ＴＲＵＥ", "a-b",
                                "a(b)",        "a,b",      "a;b",      "a!b",        "a#b",      "a@b"};
  for (const std::string& name : bare) EXPECT_EQ(StrUtil::quote(name), name);
  for (const std::string& name : quoted) EXPECT_EQ(StrUtil::quote(name), '\'' + name + '\'') << name;
  EXPECT_EQ(StrUtil::quote("Bob's"), "'Bob''s'");
  // Quotes in the name are doubled and halved again even where the name already holds a doubled
  // one, and a name that needed no quotes passes through unquote unchanged.
  for (const std::string name : {"Bob's", "It''s", "x", "Jan 1:Mar"}) {
    EXPECT_EQ(StrUtil::unquote(StrUtil::quote(name)), name);
  }
}

TEST(ReferenceStyles, ConvertBothWays) {
  // In C5, R[-1]C1 is one row up in a fixed column, so $A4, and R2C[3] is three columns to the
  // right in a fixed row, so F$2. Text in quotes, brackets and sheet names is not converted. The
  // lone space between two ranges is the intersection operator and has to survive.
  const TextPair cases[] = {
      {"SUM(R[-1]C1:R2C[3])", "SUM($A4:F$2)"},
      {R"(RC&"R1C1 it's A1"&R1C1)", R"(C5&"R1C1 it's A1"&$A$1)"},
      {"LOG10(Data1!RC[1])*Rate1", "LOG10(Data1!D5)*Rate1"},
      {"R1C1:R2C2 R2C2:R3C3", "$A$1:$B$2 $B$2:$C$3"},
      {"Table1[Unit Price]+'RC A1'!RC", "Table1[Unit Price]+'RC A1'!C5"},
  };
  for (const auto& [r1c1, a1] : cases) {
    EXPECT_EQ(XMLFormula::toRefA1(r1c1, 4, 2, xmlLimits), a1);
    EXPECT_EQ(XMLFormula::toRefR1C1(a1, 4, 2), r1c1);
  }
  EXPECT_EQ(XMLFormula::toRefR1C1(" LOG10 ( C5 ) + 1", 4, 2), "LOG10(RC)+1");
}

// What R1C1 text that names cells, or no reference at all, becomes in C5, and what A1 text reads as there.
TEST(ReferenceStyles, KeepTheirConversionsOfCellsAndOfWhatIsNoReference) {
  // The two conversions differ in two ways. The verbatim one keeps the spaces, and each wraps at
  // the limits it is given: R[-5]C leads from row index 4 to -1, which becomes the last row,
  // 1048576 or 65536. R0, C0 and R1048577 standing alone are no references and stay as they are.
  const std::tuple<std::string_view, std::string_view, std::string_view> written[] = {
      // R1C1, as stored in an XML sheet, as handed to the binary compiler
      {"RC+rc+R1C1+R[1]C[-1]", "C5+C5+$A$1+B6", "C5+C5+$A$1+B6"},
      {"SUM(R1C:R3C,RC[1]:R[1]C)", "SUM(C$1:C$3,D5:C6)", "SUM(C$1:C$3,D5:C6)"},
      {"R+C+R0+C0+R1048577+C1048577", "R+C+R0+C0+R1048577+C1048577", "R+C+R0+C0+R1048577+C1048577"},
      {"R1(2)+C2(R3C)+Rate1+R1C1R+R2.5+R_1", "R1(2)+C2(C$3)+Rate1+R1C1R+R2.5+R_1",
       "R1(2)+C2(C$3)+Rate1+R1C1R+R2.5+R_1"},
      {"'R1'!RC+R1!RC[1]+R2:C3!R1C1", "'R1'!C5+R1!D5+R2:C3!$A$1", "'R1'!C5+R1!D5+R2:C3!$A$1"},
      {"\"R1:R3\"&\"C1\"&T[R1]&T[[#This Row],[C1]]", "\"R1:R3\"&\"C1\"&T[R1]&T[[#This Row],[C1]]",
       "\"R1:R3\"&\"C1\"&T[R1]&T[[#This Row],[C1]]"},
      {"SUM( R1C1 : R2C2 ) * A1R", "SUM($A$1:$B$2)*A1R", "SUM( $A$1 : $B$2 ) * A1R"},
      {"R[-5]C+RC[-3]", "C1048576+XFD5", "C65536+IV5"},
  };
  for (const auto& [r1c1, xml, binary] : written) {
    EXPECT_EQ(XMLFormula::toRefA1(r1c1, 4, 2, xmlLimits), xml) << r1c1;
    EXPECT_EQ(XMLFormula::toRefA1Verbatim(r1c1, 4, 2, binaryLimits), binary) << r1c1;
  }
  // Distances count from C5: for XFD1048576 they are 1048575 - 4 = 1048571 rows and 16383 - 2 =
  // 16381 columns. XFE1 lies beyond the last column and stays as text.
  const TextPair read[] = {
      {"C5+$A$1:B$2+$XFD$1048576+XFD1048576", "RC+R1C1:R2C[-1]+R1048576C16384+R[1048571]C[16381]"},
      {"LOG10(A1)+XFE1+A1R+\"A1:B2\"+Data!A1+T[A1]", "LOG10(R[-4]C[-2])+XFE1+A1R+\"A1:B2\"+Data!R[-4]C[-2]+T[A1]"},
  };
  for (const auto& [a1, r1c1] : read) EXPECT_EQ(XMLFormula::toRefR1C1(a1, 4, 2), r1c1) << a1;
}

// In R1C1 style a row or a column alone is the whole line. An XML sheet writes it as such; the formula text of a
// binary sheet has no such references, so there it is the area that spans the sheet.
TEST(ReferenceStyles, NameWholeRowsAndColumns) {
  // A relative row r[-4]:R[-2] in C5 gives rows 1 to 3. The binary form spans it with fixed
  // columns, $A1:$IV3, so that the area stays a whole line while its rows remain relative. R2:C3
  // and R1:R3 before an exclamation mark are names of sheets, not lines.
  const std::tuple<std::string_view, std::string_view, std::string_view> written[] = {
      // R1C1 in C5, as stored in an XML sheet, as handed to the binary compiler
      {"SUM(R1:R3)", "SUM($1:$3)", "SUM($A$1:$IV$3)"},
      {"SUM(R1 : R3 )", "SUM($1:$3)", "SUM($A$1:$IV$3 )"},
      {"SUM(C1:C2)+C1", "SUM($A:$B)+$A:$A", "SUM($A$1:$B$65536)+$A$1:$A$65536"},
      {"SUM(R2,r[-4]:R[-2])", "SUM($2:$2,1:3)", "SUM($A$2:$IV$2,$A1:$IV3)"},
      {"C[-2]+c[1]:C5+R[0]", "A:A+D:$E+5:5", "A$1:A$65536+D$1:$E$65536+$A5:$IV5"},
      {"Data!R1:R3+'My Data'!C[1]", "Data!$1:$3+'My Data'!D:D", "Data!$A$1:$IV$3+'My Data'!D$1:D$65536"},
      {"R[-5]+C[-3]", "1048576:1048576+XFD:XFD", "$A65536:$IV65536+IV$1:IV$65536"},
      {"R1048576+C16384", "$1048576:$1048576+$XFD:$XFD", "$A$1048576:$IV$1048576+$XFD$1:$XFD$65536"},
      {"R2:C3!R1C1+R1:R3!RC", "R2:C3!$A$1+R1:R3!C5", "R2:C3!$A$1+R1:R3!C5"},
  };
  for (const auto& [r1c1, xml, binary] : written) {
    EXPECT_EQ(XMLFormula::toRefA1(r1c1, 4, 2, xmlLimits), xml) << r1c1;
    EXPECT_EQ(XMLFormula::toRefA1Verbatim(r1c1, 4, 2, binaryLimits), binary) << r1c1;
  }
  // The space between two lines is an intersection and stays, unlike the spaces around the colon
  // above.
  EXPECT_EQ(XMLFormula::toRefA1("R2 C3", 4, 2, xmlLimits), "$2:$2 $C:$C");
  // A whole line and a cell make no range; a line beyond every sheet is no reference, as ever.
  for (const std::string_view mixed : {"R1:R3C", "R1C1:R3", "SUM(R1:C3)", "R1:R2:R3", "R1C : R3"}) {
    EXPECT_EQ(failureOf([&] { XMLFormula::toRefA1(mixed, 4, 2, xmlLimits); }), "incorrect token in formula") << mixed;
    EXPECT_EQ(failureOf([&] { XMLFormula::toRefA1Verbatim(mixed, 4, 2, binaryLimits); }), "incorrect token in formula")
        << mixed;
  }
  // Only a result below zero is shown to wrap; one past the far edge is refused. Here 4 + 2000000
  // = 2000004 is beyond the last row index, 1048575.
  EXPECT_EQ(failureOf([] { XMLFormula::toRefA1("R[2000000]", 4, 2, xmlLimits); }), "row must be in range 0-1048575");
  EXPECT_EQ(failureOf([] { XMLFormula::toRefA1("C[-1]:C[16384]", 4, 2, xmlLimits); }), "col must be in range 0-16383");
  EXPECT_EQ(failureOf([] { XMLFormula::toRefA1Verbatim("C16385", 4, 2, binaryLimits); }),
            "col must be in range 0-16383");

  // A relative line at distance zero is written with its brackets, C[0] or R[0], because a bare C
  // or R would be left unconverted on the way back. A range from a line to itself shortens to one
  // line, $2:$2 to R2. The loop checks both directions.
  const TextPair read[] = {
      {"SUM($1:$3,1:3)", "SUM(R1:R3,R[-4]:R[-2])"},
      {"$A:$B+A:$C+Data!C:C+5:5+$2:$2", "C1:C2+C[-2]:C3+Data!C[0]+R[0]+R2"},
      {"$XFD:$XFD+1048576:1048576", "C16384+R[1048571]"},
  };
  for (const auto& [a1, r1c1] : read) {
    EXPECT_EQ(XMLFormula::toRefR1C1(a1, 4, 2), r1c1) << a1;
    EXPECT_EQ(XMLFormula::toRefA1(r1c1, 4, 2, xmlLimits), a1) << r1c1;
  }
}

TEST(ReferenceStyles, OffsetsWrapButNeverLeaveTheSheet) {
  // 4 - 10 = -6 wraps to 65536 - 6 = 65530, which is row 65531 when counted from one.
  EXPECT_EQ(XMLFormula::toRefA1("r[-10]c", 4, 2, binaryLimits), "C65531");
  EXPECT_EQ(XMLFormula::toRefA1("R[-10]C", 4, 2, xmlLimits), "C1048571");
  EXPECT_EQ(failureOf([] { XMLFormula::toRefA1("R0C1", 4, 2, xmlLimits); }), "row must be in range 0-1048575");
  // 2 + 2147483647 does not fit a 32-bit int, and the failure must still be the range error.
  EXPECT_EQ(failureOf([] { XMLFormula::toRefA1("RC[2147483647]", 4, 2, xmlLimits); }), "col must be in range 0-16383");
}

TEST(XmlEscapes, ProtectWhatXmlForbidsAndComeBack) {
  // Text that already looks like an escape has its underscore escaped, or it would come back as
  // the letter A. The same holds when the escape only arises by joining: _x0041 followed by the
  // escape of the control character would supply the missing underscore. Without four hex digits,
  // as in _x00G1_, nothing is touched.
  const TextPair cases[] = {
      {"a\x01\t\n", "a_x0001_\t\n"},         {"_x0041_", "_x005f_x0041_"},
      {"_x0041\x01", "_x005f_x0041_x0001_"}, {"_x00G1_ \uFFFD\uFFFF", "_x00G1_ \uFFFD_xffff_"},
      {"\xED\xA0\xBD", "_xd83d_"},
  };
  for (const auto& [plain, escaped] : cases) {
    EXPECT_EQ(StrUtil::xmlEsc(plain), escaped);
    EXPECT_EQ(StrUtil::xmlUnEsc(escaped), plain);
  }
  // Two escaped halves of a surrogate pair have to be joined into one character, and upper-case
  // hex digits are accepted.
  EXPECT_EQ(StrUtil::xmlUnEsc("_xD83D__xDE00_"), "😀");
}

}  // namespace
}  // namespace celvo::test
