// A formula written in R1C1 style is stored in A1 style, and read back in either. A row or a column alone, R2 or
// C[-1], is the whole line. An XML book stores it as such; the formula text of a binary book has no whole rows or
// columns, so there it is the area that spans the sheet, which reads back as that area.

#include <string>
#include <vector>

#include "support/books.h"

namespace celvo::test {
namespace {

using ReferenceStyles = FamilyTest;
FOR_BOTH_FAMILIES(ReferenceStyles);

struct Case {
  const char* r1c1;
  const char* xlsx;      ///< read back in A1 style, then in R1C1 style
  const char* xlsxRead;  ///< nullptr: `r1c1` itself
  const char* xls;
  const char* xlsRead;
};

// Written at F11.
const Case cases[] = {
    {"SUM(R1:R3)", "SUM($1:$3)", nullptr, "SUM($A$1:$IV$3)", "SUM(R1C1:R3C256)"},
    {"SUM(C1:C2)", "SUM($A:$B)", nullptr, "SUM($A$1:$B$65536)", "SUM(R1C1:R65536C2)"},
    {"SUM(C1)", "SUM($A:$A)", nullptr, "SUM($A$1:$A$65536)", "SUM(R1C1:R65536C1)"},
    {"SUM(R2)", "SUM($2:$2)", nullptr, "SUM($A$2:$IV$2)", "SUM(R2C1:R2C256)"},
    {"SUM(R[-10]:R[-8])", "SUM(1:3)", nullptr, "SUM($A1:$IV3)", "SUM(R[-10]C1:R[-8]C256)"},
    {"SUM(C[-5])+SUM(c[0])", "SUM(A:A)+SUM(F:F)", "SUM(C[-5])+SUM(C[0])", "SUM(A$1:A$65536)+SUM(F$1:F$65536)",
     "SUM(R1C[-5]:R65536C[-5])+SUM(R1C:R65536C)"},
    {"SUM(Data!R1:R3)*R[-10]C", "SUM(Data!$1:$3)*F1", nullptr, "SUM(Data!$A$1:$IV$3)*F1",
     "SUM(Data!R1C1:R3C256)*R[-10]C"},
    {"SUM(R1C:R3C)", "SUM(F$1:F$3)", nullptr, "SUM(F$1:F$3)", nullptr},
};

template <class Ch>
std::basic_string<Ch> textOf(const char* ascii) {
  return std::basic_string<Ch>(ascii, ascii + std::char_traits<char>::length(ascii));
}

template <class Ch>
void checkCases(Family family) {
  const BookPtr<Ch> book = newBook<Ch>(family);
  ISheetT<Ch>* sheet = book->addSheet(textOf<Ch>("Sheet1").c_str());
  book->addSheet(textOf<Ch>("Data").c_str());
  book->setRefR1C1(true);
  for (const Case& c : cases) {
    ASSERT_TRUE(sheet->writeFormula(10, 5, textOf<Ch>(c.r1c1).c_str())) << c.r1c1 << ": " << book->errorMessage();
    const BookPtr<Ch> loaded = reloaded(*book);
    ISheetT<Ch>* read = loaded->getSheet(0);
    const bool xls = family == Family::xls;
    const char* r1c1 = (xls ? c.xlsRead : c.xlsxRead) ? (xls ? c.xlsRead : c.xlsxRead) : c.r1c1;
    loaded->setRefR1C1(false);
    EXPECT_EQ(utf8(read->readFormula(10, 5)), xls ? c.xls : c.xlsx) << c.r1c1;
    loaded->setRefR1C1(true);
    EXPECT_EQ(utf8(read->readFormula(10, 5)), r1c1) << c.r1c1;
    // What is read in R1C1 style is written back to the same.
    ASSERT_TRUE(read->writeFormula(10, 5, read->readFormula(10, 5))) << r1c1;
    loaded->setRefR1C1(false);
    EXPECT_EQ(utf8(read->readFormula(10, 5)), xls ? c.xls : c.xlsx) << c.r1c1;
  }
}

TEST_P(ReferenceStyles, WholeRowsAndColumnsOfR1C1TextStayWholeInBothForms) {
  checkCases<char>(family());
  checkCases<wchar_t>(family());
}

TEST_P(ReferenceStyles, ARowOrColumnThatMakesNoRangeOrLeavesTheSheetIsRefused) {
  book->setRefR1C1(true);
  sheet->writeNum(10, 5, 1);
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"SUM(R1:R3C)", "incorrect token in formula"},
      {"SUM(R1C1:C3)", "incorrect token in formula"},
      {"SUM(R1:C3)", "incorrect token in formula"},
      {"SUM(R[2000000])", "row must be in range 0-1048575"},
      {"SUM(C[16384])", "col must be in range 0-16383"},
      {"SUM(C16385)", "col must be in range 0-16383"},
      {"SUM(R70000)", isXls() ? "Row is out of range" : "ok"},
      {"SUM(C300)", isXls() ? "Column is out of range" : "ok"},
      {"SUM(R[65530])", isXls() ? "Row is out of range" : "ok"},
  };
  for (const auto& [formula, failure] : refused) {
    EXPECT_EQ(sheet->writeFormula(10, 5, formula.c_str()), failure == "ok") << formula;
    EXPECT_EQ(message(), failure) << formula;
    if (failure != "ok") {
      EXPECT_EQ(sheet->readNum(10, 5), 1) << formula;
    }
  }
}

}  // namespace
}  // namespace celvo::test
