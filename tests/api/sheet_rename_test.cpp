// A renamed sheet: every reference that names it follows the new name, and nothing else changes.

#include <string>
#include <utility>
#include <vector>

#include "support/books.h"

namespace celvo::test {
namespace {

using Texts = std::vector<std::string>;

// Renames the first sheet, Data, and compares what Other's formulas and links read back with texts
// that spell the new name. DataX has a name that starts with Data, so a rename that replaced bare
// text instead of whole sheet names would show up.
class SheetRename : public FamilyTest {
 protected:
  /// The fixture's sheet becomes "Data", with 5 in A1, before the sheets that refer to it.
  SheetRename() {
    sheet->setName("Data");
    sheet->writeNum(0, 0, 5);
    sheet->writeNum(1, 0, 6);
    other = book->addSheet("Other");
    dataX = book->addSheet("DataX");
    dataX->writeNum(0, 0, 7);
  }

  /// Writes each formula into a row of Other's column A.
  void writeFormulas(const Texts& formulas) {
    // ASSERT_TRUE leaves this helper at the first formula refused, not the test that called it.
    for (size_t row = 0; row < formulas.size(); ++row) {
      ASSERT_TRUE(other->writeFormula(static_cast<int>(row), 0, formulas[row].c_str())) << message();
    }
  }
  Texts formulas(size_t count) {
    Texts texts;
    for (int row = 0; row < static_cast<int>(count); ++row) texts.push_back(utf8(other->readFormula(row, 0)));
    return texts;
  }
  Texts links() {
    Texts texts;
    for (int index = 0; index < other->hyperlinkSize(); ++index) {
      texts.push_back(utf8(other->hyperlink(index, nullptr, nullptr, nullptr, nullptr)));
    }
    return texts;
  }

  ISheetT<char>* other = nullptr;
  ISheetT<char>* dataX = nullptr;
};
FOR_BOTH_FAMILIES(SheetRename);

TEST_P(SheetRename, FormulasFollowOnlyWhereTheyNameTheSheet) {
  // The second case renames one end of a span. The third also has Data!A1 in a string literal,
  // where it is plain text and stays. The last mixes the sheet with DataX.
  const std::pair<std::string, std::string> cases[] = {
      {"Data!A1*2", "Input!A1*2"},
      {"SUM(Data:Other!A1)", "SUM(Input:Other!A1)"},
      {R"(IF(Data!A1>0,"Data!A1",""))", R"(IF(Input!A1>0,"Data!A1",""))"},
      {"DataX!A1+Data!$A$2", "DataX!A1+Input!$A$2"},
  };
  Texts written, renamed;
  for (const auto& [before, after] : cases) {
    written.push_back(before);
    renamed.push_back(after);
  }
  writeFormulas(written);
  // The formulas must read back unchanged first, so that a difference below comes from the rename.
  ASSERT_EQ(formulas(written.size()), written);

  sheet->setName("Input");
  EXPECT_EQ(message(), "ok");
  EXPECT_EQ(formulas(written.size()), renamed);
  EXPECT_STREQ(sheet->name(), "Input");
  reload();
  // Other was added second, so it has index 1 in the reloaded book.
  other = book->getSheet(1);
  EXPECT_EQ(formulas(written.size()), renamed);
}

TEST_P(SheetRename, QuotesAreAddedAndDroppedAsAFormulaNeedsThem) {
  writeFormulas({"Data!A1*2", "SUM(Data:Other!A1)"});
  // A span takes one pair of quotes around both names, and an apostrophe within a name is doubled.
  sheet->setName("My Data");
  EXPECT_EQ(formulas(2), (Texts{"'My Data'!A1*2", "SUM('My Data:Other'!A1)"}));
  sheet->setName("Bob's");
  EXPECT_EQ(formulas(2), (Texts{"'Bob''s'!A1*2", "SUM('Bob''s:Other'!A1)"}));
  sheet->setName("Input");
  EXPECT_EQ(formulas(2), (Texts{"Input!A1*2", "SUM(Input:Other!A1)"}));
}

TEST_P(SheetRename, NamesInAnyScriptAreQuotedUnlessPlainAndReadBack) {
  writeFormulas({"Data!A1*2", "SUM(Data:Other!A1)"});
  other->addHyperlink("#Data!A2", 0, 0, 1, 1);
  const std::string link = links().front();  // a binary book keeps no "#"
  const std::pair<std::string, bool> cases[] = {
      {"Plan\u00A0B", true}, {"a\u3000b", true}, {"x\u2011y", true}, {"€", true},    {"a–b", true},    {"TRUE", true},
      {"RC", true},          {"x😀", true},       {"Данные", false},  {"डेटा", false}, {"数据1", false},
  };
  for (const auto& [name, isQuoted] : cases) {
    sheet->setName(name.c_str());
    ASSERT_EQ(message(), "ok");
    const auto spelled = [quoted = isQuoted](const std::string& text) { return quoted ? '\'' + text + '\'' : text; };
    // The first two formulas follow from the previous case's name, while the third is written
    // afresh in the expected spelling. For a–b they are 'a–b'!A1*2, SUM('a–b:Other'!A1) and
    // 'a–b'!A2*3.
    const Texts expected{spelled(name) + "!A1*2", "SUM(" + spelled(name + ":Other") + "!A1)", spelled(name) + "!A2*3"};
    ASSERT_TRUE(other->writeFormula(2, 0, expected[2].c_str())) << message();
    EXPECT_EQ(formulas(3), expected) << name;
    // The expected link starts from the one read before the loop, and find locates Data with or
    // without a leading #.
    EXPECT_EQ(links(), Texts{std::string(link).replace(link.find("Data"), 4, spelled(name))}) << name;
  }
}

TEST_P(SheetRename, LinksIntoTheBookFollowAndLinksElsewhereStay) {
  for (const char* link : {"#Data!A1", "Data!B2", "#'DataX'!A1", "other.xlsx#Data!A1", "http://example.com/#Data!A1"}) {
    other->addHyperlink(link, 0, 0, 0, 0);
  }
  const Texts before = links();
  ASSERT_EQ(before.size(), 5U);
  sheet->setName("Input");
  Texts expected = before;
  // The first two lead to Data in this book. The others name DataX, another file or a web address.
  for (size_t index : {0, 1}) expected[index].replace(expected[index].find("Data"), 4, "Input");
  EXPECT_EQ(links(), expected);
  reload();
  other = book->getSheet(1);
  EXPECT_EQ(links(), expected);
}

}  // namespace
}  // namespace celvo::test
