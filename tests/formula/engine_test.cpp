/*
 * Checks the formula engine in both directions: text compiled to tokens, and tokens printed as
 * text. `FakeBook` stands in for the workbook and answers for sheets, names and external-sheet
 * numbers; `Engine` wraps the two directions so that the tests can be tables of text and hex. A
 * failure while printing is returned as if it were the text, so good and bad tokens go through the
 * same table. Since compiling can add entries to the book's sheet list, the numbers in the
 * expected tokens depend on the order of the formulas within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/unicode.h"
#include "formula/func_map.h"
#include "formula/parsed_formula.h"
#include "support/failures.h"
#include "support/files.h"

namespace celvo::formula {
namespace {

using test::failureOf;
using test::fromHex;

/// A book of five sheets and a few names whose external-sheet list grows as a real one does.
class FakeBook final : public Context {
 public:
  // Far above the numbers that `makeXti` hands out in these tests, so it cannot collide with one
  // of them.
  static constexpr uint16_t otherBookXti = 0x70;

  std::optional<int> findSheet(std::string_view name) const override { return positionOf(sheets_, name); }
  std::string_view sheetName(int sheet) const override { return sheets_.at(static_cast<size_t>(sheet)); }

  // Gives the same number to the same span each time and appends new ones, so numbers follow the
  // order of first use.
  uint16_t makeXti(SheetSpan sheets) override {
    if (std::ranges::count(xtis, sheets) == 0) xtis.push_back(sheets);
    return static_cast<uint16_t>(std::ranges::find(xtis, sheets) - xtis.begin());
  }
  SheetTarget sheetTarget(uint16_t ixti) const override {
    if (ixti == otherBookXti) return {SheetTarget::Kind::otherBook, {}};
    // An unknown number gives the default target and no exception; the printing tests show it as
    // #REF!.
    return ixti < xtis.size() ? SheetTarget{SheetTarget::Kind::ownSheets, xtis[ixti]} : SheetTarget{};
  }

  std::optional<uint32_t> useName(std::string_view name, int) override {
    const auto position = positionOf(names_, name);
    // Names are numbered from 1 in tokens: "Data" is 1 and "A1R" is 4.
    return position ? std::optional(static_cast<uint32_t>(*position + 1)) : std::nullopt;
  }
  std::optional<std::string> nameText(uint32_t number) const override {
    // Number 0 needs no check of its own: the unsigned subtraction wraps to the largest value,
    // which fails the comparison.
    return number - 1 < names_.size() ? std::optional(names_[number - 1]) : std::nullopt;
  }

  std::vector<SheetSpan> xtis;

 private:
  static std::optional<int> positionOf(const std::vector<std::string>& texts, std::string_view text) {
    // Ignores case, which is why `sheet2!B3` and `(data)` compile in the tests.
    const auto found = std::ranges::find_if(texts, [&](const std::string& each) { return sicmp(each, text); });
    return found == texts.end() ? std::nullopt : std::optional(static_cast<int>(found - texts.begin()));
  }

  // The positions are part of the expected tokens, so new entries belong at the end. Several names
  // look like a reference, or begin with one, to test where the engine draws the line.
  std::vector<std::string> sheets_{"Sheet1", "Sheet2", "My data", "Bob's", "Now!"};
  std::vector<std::string> names_{"Data",  "Data_1", "TARIFF", "A1R",    "B2R",  "R2C3x",
                                  "TRUE1", "A1.B",   "XFD1A",  "title1", "XFD1", "A65537"};
};

CellParsedFormula stored(std::string_view tokens) {
  Bytes body;
  // The holder reads its tokens from a stream in which a 16-bit length comes first, so bare tokens
  // get that prefix here.
  ByteWriter(body).u16(static_cast<uint16_t>(tokens.size())).bytes(asBytes(tokens));
  Cursor in(body, "short");
  CellParsedFormula formula;
  formula.read(in);
  return formula;
}

std::string repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

class Engine : public testing::Test {
 protected:
  std::string compiled(std::string_view text) {
    CellParsedFormula formula;
    // Uses the book of the fixture, so sheets used by one call keep their numbers in later calls
    // of the same test.
    formula.set(text, book, 0);
    return std::string(asChars(formula.rgce()));
  }

  /// The text as cell C5 shows it, or the failure.
  std::string printed(std::string_view tokens, TextStyle style = {}) const {
    std::string text;
    // Row 4 and column 2, counted from 0, are the cell C5. Relative references in R1C1 style are
    // measured from there.
    const std::string failure = failureOf([&] { text = stored(tokens).get(book, style, 4, 2); });
    return failure == "ok" ? text : failure;
  }

  void expectTokens(Cases cases) {
    for (const auto& [text, hex] : cases) EXPECT_EQ(compiled(text), fromHex(hex)) << text;
  }

  void expectTexts(Cases cases) const {
    for (const auto& [hex, text] : cases) EXPECT_EQ(printed(fromHex(hex)), text) << hex;
  }

  FakeBook book;
};

TEST(FuncMap, NamesAndNumbersAgree) {
  int count = 0;
  for (uint16_t code = 0; code < 1000; ++code) {
    const Function* function = FuncMap::find(code);
    if (function == nullptr) continue;
    ++count;
    const Function* byName = FuncMap::find(function->name);
    // The user-defined function has a code but cannot be found by its name, so a failed lookup is
    // accepted for that code and no other.
    EXPECT_EQ(byName != nullptr ? byName->code : FuncMap::userDefined, code);
  }
  EXPECT_EQ(count, 373);
  EXPECT_EQ(FuncMap::find("USERDEFINED"), nullptr);
}

TEST_F(Engine, CompilesConstants) {
  // Whole numbers up to 65535 take the short token 1E, others the 8-byte 1F. 007 stays short, but
  // 000001 with its six digits becomes a double. Strings count UTF-16 units, so the one emoji has
  // length 2.
  expectTokens({{"", ""},
                {" = ", ""},
                {"65535", "1E FFFF"},
                {"007", "1E 0700"},
                {"65536", "1F 000000000000F040"},
                {"000001", "1F 000000000000F03F"},
                {".5", "1F 000000000000E03F"},
                {"5.", "1F 0000000000001440"},
                {"0." + std::string(400, '0') + "1", "1F 0000000000000000"},
                {"TRUE=FALSE()", "1D01 42002300 0B"},
                {"#DIV/0!", "1C07"},
                {"=#REF!", "1C17"},
                {" = #N/A", "1C2A"},
                {R"("a"" b")", "17 0401 6100 2200 2000 6200"},
                {R"("")", "17 0001"},
                {"\"\U0001F600\"", "17 0201 3DD8 00DE"},
                {R"(CHOOSE(1,"Q1"))", "1E0100 17 0201 5100 3100 42026400"}});
}

TEST_F(Engine, CompilesOperatorsByPriority) {
  // Operands come first and operators after them, so the hex shows the priorities. In `-2^+2%` the
  // minus (13) is applied before the power (07), as in (-2)^(2%). A closing parenthesis that is
  // missing at the end, as in `2*(1`, is supplied.
  expectTokens({{"= 1 + 2 * 3", "1E0100 1E0200 1E0300 05 03"},
                {"1-2-3", "1E0100 1E0200 04 1E0300 04"},
                {"-2^+2%", "1E0200 13 1E0200 14 12 07"},
                {"1&2=3", "1E0100 1E0200 08 1E0300 0B"},
                {"1=2<3", "1E0100 1E0200 0B 1E0300 09"},
                {"1&2+3", "1E0100 1E0200 1E0300 03 08"},
                {"(1+2)%", "1E0100 1E0200 03 15 14"},
                {"2*(1", "1E0200 1E0100 15 05"}});
}

TEST_F(Engine, CompilesReferences) {
  // The top bits of the column tell what is relative: 0x4000 the column and 0x8000 the row, so A$1
  // has 0x4000, $A1 has 0x8000 and A1 has both. The corners of an area stay in the order in which
  // they were typed.
  expectTokens({{"a1", "44 0000 00C0"},
                {"A$1+$A1", "44 0000 0040 44 0000 0080 03"},
                {"IV65536", "44 FFFF FFC0"},
                {"B2:$A$1", "25 0100 0000 01C0 0000"},
                {"sheet2!B3", "5A 0000 0200 01C0"},
                {"Sheet1!A1:B2", "3B 0100 0000 0100 00C0 01C0"},
                {"Sheet1!A1:Sheet2!B2", "29 0F00 3A 0100 0000 00C0 3A 0000 0100 01C0 11"},
                {"Sheet2:Sheet1!A1", "5A 0200 0000 00C0"}});
  // In order of first use. `Sheet2:Sheet1` was turned around to the span from 0 to 1.
  EXPECT_EQ(book.xtis, (std::vector<SheetSpan>{{1, 1}, {0, 0}, {0, 1}}));
}

TEST_F(Engine, CompilesCallsWithTheClassesThatTheyNeed) {
  // The same operand has a different token for each class: A1 is 24 as a reference and 44 as a
  // value, and an area is 25 as a reference and 65 as an array. Neighbours matter too: in
  // SUMPRODUCT, A1:B3 beside C1:C3 is 65, but A1:A3 beside the single cell B1 is 25. An argument
  // left out is 16.
  expectTokens({{"TODAY()", "19010000 41 DD00"},
                {"OFFSET(A1;A1;0)", "24 000000C0 44 000000C0 1E0000 22 03 4E00"},
                {"COUNT(ABS(A1),(Sheet1!A1))", "44 000000C0 42011800 3A 0000 000000C0 15 42020000"},
                {"IF(,1,)", "16 1E0100 16 42030100"},
                {"SUM(Data,(data),Data*2)", "2301000000 2301000000 15 4301000000 1E0200 05 42030400"},
                {"ROWS(Data_1)+TARIFF", "2302000000 42014C00 4303000000 03"},
                {"SUMPRODUCT(A1:B3,C1:C3)", "65 0000020000C001C0 65 0000020002C002C0 4202E400"},
                {"SUMPRODUCT(A1:A3,B1)", "25 0000020000C000C0 44 000001C0 4202E400"},
                {"SUMPRODUCT(SUM(A1:A3)*B1:B3)", "25 0000020000C000C0 42010400 65 0000020001C001C0 05 4201E400"}});
}

TEST_F(Engine, SpacesMayStandBetweenTokensAndAroundTheColonOfAnArea) {
  for (const auto& [spaced, compact] :
       Cases{{" = SUM( A1 , B1 ) ", "SUM(A1,B1)"},
             {"SUM (1) + - 2 %", "SUM(1)+-2%"},
             {"1 <= 2 <> 3", "1<=2<>3"},
             {"A1 : B2 & Sheet2!A1 :B2 & Sheet2!A1: Sheet2!B2", "A1:B2&Sheet2!A1:B2&Sheet2!A1:Sheet2!B2"},
             {"IF( A1 , , 2 )", "IF(A1,,2)"},
             {"'My data'!A1 &\" a  b \"", "'My data'!A1&\" a  b \""},
             {"#N/A + #DIV/0! ", "#N/A+#DIV/0!"}}) {
    // Comparing tokens works although the first call may add sheets to the book, because the
    // second one finds them there under the same numbers.
    EXPECT_EQ(compiled(spaced), compiled(compact)) << spaced;
  }
}

TEST_F(Engine, ANameIsNeverTakenForAReference) {
  // A1R must become the name number 4, not the cell A1 with something left over.
  expectTokens({{"SUM(A1R)", "2304000000 42010400"},
                {"OFFSET(B2R,1,1)", "2305000000 1E0100 1E0100 22034E00"},
                {"XFD1A+title1", "4309000000 430A000000 03"}});
  // XFD1 and A65537 have the form of a reference but lie beyond IV65536, the last cell, so they
  // are looked up as names.
  for (const std::string& text : std::vector<std::string>{"A1R*B2R", "R2C3x", "TRUE1", "A1.B&XFD1", "A65537"}) {
    EXPECT_EQ(printed(compiled(text)), text);
  }
}

TEST_F(Engine, CompilesEveryErrorConstantWhereAConstantMayStand) {
  for (const std::string error : {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"}) {
    // Error constants contain characters that mean something else in a formula, such as the slash
    // in #N/A. They are tried as an argument, below operators and on both sides of one.
    for (const std::string& text : {"IF(A1>0,A1," + error + ")", "ISNA(" + error + ")", "ERROR.TYPE(" + error + ")",
                                    "-" + error + "%", error + "&" + error}) {
      EXPECT_EQ(printed(compiled(text)), text);
      EXPECT_EQ(printed(compiled("=" + text)), text);
    }
  }
  expectTokens({{"ISNA(#N/A)", "1C2A 42010200"}, {"ERROR.TYPE(#DIV/0!)", "1C07 42010501"}});
}

TEST_F(Engine, RefusesWhatIsNoFormulaAndChangesNothing) {
  // Grouped by message. Several rows sit just past a limit whose last good value
  // `PrintsWhatItCompiled` uses: 31 arguments against 30, and 8203 bytes of tokens, from 2050
  // additions at 4 bytes and a first operand of 3, against 8202. A string may have 255 units, so
  // 128 emoji with 2 units each are too many.
  const std::pair<const char*, std::vector<std::string>> refusals[] = {
      {"error in formula",
       {"1 2",
        "A 1",
        "$A $1",
        "S U M(1)",
        "SUM(1 2)",
        "A1 B1",
        "1< =2",
        "1> =2",
        "1< >2",
        "Sheet1 !A1",
        "'My data' !A1",
        "\"a\" \"b\"",
        "#N/AB",
        "1.2.3",
        "..",
        ".5.",
        ".",
        "ROUND(1,2,3)",
        "ABS(1,2)",
        "ABS(1,)",
        "PI(1)",
        "NOW(,)",
        "TRUE(1)",
        "NOT()",
        "LEN()",
        "IF()",
        "IF(1)",
        "IF(1,2,3,4)",
        "MID(\"abc\",1)",
        "AND()",
        "CHOOSE(1)",
        "OFFSET(A1,1)",
        "VLOOKUP(1,A1:B2)",
        "SUM(ABS(1,2),1)",
        "SUM(1" + repeated(",1", 30) + ")",
        "1+",
        "*5",
        "==1",
        "(1,2)",
        "1,2+",
        "()",
        "(",
        "SUM1",
        "TODAY(1)",
        "A1)",
        "1+%2",
        "SUM(1+,2)",
        "SUM((A1,B1))",
        "2(3)",
        "PI()1",
        "Sheet2!A1+",
        "1" + repeated("+1", 2050),
        std::string(400, '9'),
        std::string(200'000, '(') + "1"}},
      {"incorrect token in formula",
       {"sum(A1)", "IFERROR(1,2)", "A:A", "{1,2}", "1E+5", "1E5", "true", "MISS", "!A1", "\"open", "nothing+", "A1RR",
        "Sheet1!A1R", "#n/a"}},
      {"error: function name without open parenthesis", {"N+1", "SUM(N+1)"}},
      {"error: function parentheses not found", {"SUM", "SUM(A1", "SUM(N+1", "SUM(\")"}},
      {"Column is out of range", {"IW1", "CRXQ1", "Tax2020", "x:ABC123", "Sheet1!A1:IW2"}},
      {"Row is out of range", {"A0", "A65538"}},
      {"can't convert string to int", {"A99999999999", "ATAN(1,2)"}},
      {"sheet is not found", {"Sheet1!A1+Nope!A1", "Sheet1:Nope!A1"}},
      {"ShortXLUnicodeString: string is too long",
       {'"' + std::string(256, 'x') + '"', '"' + repeated("\U0001F600", 128) + '"'}}};
  CellParsedFormula formula;
  // Gives the formula a content that a failed `set` could spoil; it is checked after all the
  // refusals.
  formula.set("7", book, 0);
  for (const auto& [message, texts] : refusals) {
    for (const std::string& text : texts) {
      // The label is cut because one of the texts has 200,001 characters.
      EXPECT_EQ(failureOf([&] { formula.set(text, book, 0); }), message) << text.substr(0, 40);
    }
  }
  EXPECT_EQ(formula.get(book, {}, 0, 0), "7");
  // Some of the refused texts begin with a good sheet reference, as `Sheet2!A1+` does. The book
  // may be told of a sheet only once the whole formula is accepted.
  EXPECT_TRUE(book.xtis.empty());
}

TEST_F(Engine, PrintsWhatItCompiled) {
  for (const std::string& text : std::vector<std::string>{
           "(1+2)*-3%<>+A1&\"x\"", "IF(A1>=0,,TRUE)", "LOG10(ATAN2(1,2))/DAYS360(1,2)", "TODAY()-PI()", "1234.56",
           "0.000000000000001", "$A$1:B2", "'My data'!A1+'Bob''s'!$B$2:C3+'Now!'!A1", "'Sheet1:My data'!A1",
           "Sheet1:Sheet2!A1:B2", "Sheet1!A1:Sheet1!B2", "TARIFF*Data_1", "\"it's \"\"\U0001F600\"\"\"&'My data'!A1",
           "CHOOSE(1,\"Done!Step1: go\")", "SUM(1" + repeated(",1", 29) + ")", "1" + repeated("+1", 2049) + "%%%",
           repeated("(", 8000) + "1" + repeated(")", 8000)}) {
    EXPECT_EQ(printed(compiled(text)), text);
  }
  // The input mixes both separators. Printing uses the chosen one between arguments and leaves the
  // comma inside the string alone.
  EXPECT_EQ(printed(compiled("IF(1,2;\",\")"), {.listSeparator = ';'}), "IF(1;2;\",\")");
}

TEST_F(Engine, PrintsTheTokensOfOtherWriters) {
  // Tokens that steer calculation or hold spaces, such as the jumps in CHOOSE, leave no trace in
  // the text. What cannot be resolved still prints: name 0 and name 99 of a book with 12 names
  // become "?", the unlisted sheet number 9 becomes #REF!, and an unknown error code becomes ERR.
  expectTexts({{"25 0000010000C001C0 19100000", "SUM(A1:B2)"},
               {"19010000 19400002 1E0100 1904 0100 06000A00 1E0200 19080300 42026400", "CHOOSE(1,2)"},
               {"1E0100 1E0200 1E0300 41 2900", "DSUM(1,2,3)"},
               {"1E0100 1E0200 61 A500", "MMULT(1,2)"},
               {"2301000000 1E0100 42 82 FF00", "Data(1)"},
               {"39 0000 01000000 1E0100 42 02 FF00", "?(1)"},
               {"41 CA00", "?()"},
               {"17 0200 E922", "\"é\"\"\""},
               {"1F 555555555555D5BF", "-0.3333333333333333"},
               {"1C2A 1C05 08 1CFF 08 1D05 08", "#N/A&ERR&ERR&TRUE"},
               {"4300000000 4363000000 03", "?+?"},
               {"2A00000000 4A00000000 03", "#REF!+ERR"},
               {"3A 0900 00000000", "#REF!$A$1"},
               {"3B 0900 0000050000000200", "#REF!$A:$C"},
               {"3A 7000 00000000", "?"}});
  const CodePage cyrillic = CodePage::of(1251);
  // A BIFF5 string has no flag byte after its length, and each character is one byte of the code
  // page: F0 is the Cyrillic р in 1251.
  EXPECT_EQ(printed(fromHex("17 02 F02E"), {.biff5 = &cyrillic}), "\"р.\"");
}

TEST_F(Engine, RefusesTokensThatMakeNoText) {
  // The tokens are all recognized before text is built: `03 1A` is refused for the unknown 1A, not
  // for the operands that 03 lacks. Other rows promise more than there is, such as a string of 3
  // characters with one present.
  expectTexts({{"", "can't build infix formula string"},
               {"1E0100 1E0200 10", "can't build infix formula string"},
               {"03 1A", "can't recognize formula block: unknown ptg"},
               {"A4 00000000", "can't recognize formula block: unknown ptg"},
               {"18 04 00000000", "unknown Ptg 0x18"},
               {"19 03 0000", "unknown Ptg 0x19"},
               {"17 0301 6100", "GetFormula move1 error"},
               {"19 04 01", "ByteStream::popInt16() error"},
               {"13", "toInfix error: incorrect unary minus expression"},
               {"15", "toInfix error: incorrect brackets"},
               {"1E0100 11", "toInfix error: incorrect ptgRange expression"},
               {"1E0100 03", "toInfix error: expected two operands for binary operator"},
               {"1E0100 42030100", "toInfix error: incorrect function expression"},
               {"1E0100 4202FF00", "toInfix error: incorrect function expression"}});
}

TEST_F(Engine, PrintsEveryReferenceInR1C1Style) {
  // Seen from C5, A1 is four rows up and two columns left, and an offset of 0 prints no brackets,
  // so C5 itself is RC. The "A1" in the string and the function LOG10 must not be converted.
  EXPECT_EQ(printed(compiled("SUM(A1:$B$2,Sheet2!C5,Sheet2!C$4:D5)&\"A1\"&LOG10(Data_1)"), {.r1c1 = true}),
            "SUM(R[-4]C[-2]:R2C2,Sheet2!RC,Sheet2!R4C:RC[1])&\"A1\"&LOG10(Data_1)");
}

TEST_F(Engine, ASharedFormulaIsSeenFromItsCell) {
  // The stored tokens refer to sheet number 0, which must exist first; as the first span made it
  // means Sheet2.
  book.makeXti({1, 1});
  // Relative parts are offsets from the cell that uses the formula. Seen from D6, row 5 and column
  // 3, FFFF and FF are -1 and give C5; the second corner adds 1 to both and gives E7, while its
  // absolute first corner stays $A$1.
  const CellParsedFormula shared = stored(fromHex("4C FFFF FFC0  2D 0000 0100 0000 01C0  03  5A 0000 0100 0080  03"));
  EXPECT_EQ(shared.getShared(book, {}, 5, 3), "C5+$A$1:E7+Sheet2!$A7");
  EXPECT_EQ(shared.getShared(book, {.r1c1 = true}, 5, 3), "R[-1]C[-1]+R1C1:R[1]C[1]+Sheet2!R[1]C1");
  // Unsharing must give the very tokens that typing the formula into that cell would give.
  EXPECT_EQ(asChars(shared.unshared(5, 3).rgce()), compiled("C5+$A$1:E7+Sheet2!$A7"));
}

TEST_F(Engine, AHolderKeepsItsExtraDataAndCopiesShareNothing) {
  // Five bytes of tokens that point to row 3 and column 1, followed by 3 or 40 bytes of extra data
  // that the length does not include but the holder must keep.
  for (const std::string& body :
       {fromHex("0500 0103000100 AABBCC"), fromHex("0500 0103000100") + std::string(40, 'x')}) {
    Cursor in(asBytes(body), "Formula size is incorrect");
    CellParsedFormula formula;
    formula.read(in);
    // Taken before the original is overwritten: the copy must still have the old tokens and extra
    // data afterwards. The new size of 5 is the 2-byte length plus the 3 bytes of the constant 1.
    const CellParsedFormula copy = formula;
    formula.set("1", book, 0);
    EXPECT_EQ(formula.size(), 5u);
    EXPECT_EQ(formula.master(), std::nullopt);
    EXPECT_EQ(copy.master(), (CellPosition{3, 1}));
    Bytes written;
    ByteWriter out(written);
    copy.write(out);
    EXPECT_EQ(asChars(written), body);
  }
  // Promises 4 bytes and has 3, so the cursor fails with the message it was given.
  const std::string overlong = fromHex("0400 1E0100");
  Cursor in(asBytes(overlong), "Formula size is incorrect");
  EXPECT_EQ(failureOf([&] { CellParsedFormula().read(in); }), "Formula size is incorrect");
}

TEST_F(Engine, WhateverCompilesPrintsAndCompilesToTheSameTokens) {
  const std::vector<std::string> pieces{"1", "A1", "B2:C3", "Data", "\"",      "'", "(",  ")",    ")",
                                        ",", "+",  "-",     "*",    "%",       "<", ">",  "=",    "&",
                                        ":", "!",  "SUM(",  "IF(",  "Sheet2!", " ", ".5", "#N/A", "A1R"};
  // The seed is fixed and the generator is defined by the standard, so a failing round comes back
  // on each run.
  std::mt19937 random(5);
  int accepted = 0;
  for (int round = 0; round < 20'000; ++round) {
    std::string text;
    for (size_t count = random() % 7 + 1; count > 0; --count) text += pieces[random() % pieces.size()];
    std::string tokens;
    // Most random strings are no formula; they are passed over, as are those that compile to
    // nothing.
    if (failureOf([&] { tokens = compiled(text); }) != "ok" || tokens.empty()) continue;
    ++accepted;
    // The printed text may differ from the typed one, for instance in spaces, so the tokens are
    // compared. If printing failed, its message would be compiled here in place of a formula and
    // end the test.
    ASSERT_EQ(compiled(printed(tokens)), tokens) << text;
  }
  // Keeps the test from passing without testing much, should the compiler begin to refuse nearly
  // everything.
  EXPECT_GT(accepted, 500);
}

}  // namespace
}  // namespace celvo::formula
