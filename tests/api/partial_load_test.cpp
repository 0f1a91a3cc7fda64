// A load of one sheet: what the kept sheet said of the sheets that the load leaves out refers to no sheet, as after a
// deletion, and a sheet that takes such a name later changes nothing.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/books.h"
#include "support/files.h"

namespace celvo::test {
namespace {

using Texts = std::vector<std::string>;

constexpr std::array sheetNames = {"Data", "Mid", "Last"};
constexpr std::array written = {"Data!A1*2",         "SUM(Data:Mid!A1)", "SUM(Mid:Last!A1)",
                                "SUM(Data:Last!A1)", "Last!A1+1",        "SUM(Whole)*2"};
constexpr int rows = static_cast<int>(written.size());

class PartialLoad : public FamilyTest {
 protected:
  /// Sheets Data, Mid and Last hold 100, 10 and 1 in A1, each of them the formulas above and a link to Mid!B2. The
  /// book's name Whole covers Data!A1:A2; Near, local to Mid, Mid!A1; Mine, local to Last, Last!A1.
  PartialLoad() {
    book = newBook(family());
    double value = 100;
    for (const char* name : sheetNames) {
      book->addSheet(name)->writeNum(0, 0, value);
      value /= 10;
    }
    for (int index = 0; index < book->sheetCount(); ++index) {
      ISheetT<char>* each = book->getSheet(index);
      // A binary formula calls only names of its own sheet's cells, so Whole gets its range on Data afterwards, as a
      // loaded file may have it.
      EXPECT_TRUE(each->setNamedRange("Whole", 0, 0, 0, 0, SCOPE_WORKBOOK)) << message();
      for (int row = 0; row < rows; ++row) EXPECT_TRUE(each->writeFormula(row, 1, written[row])) << message();
      each->addHyperlink("#Mid!B2", 0, 0, 2, 2);
    }
    EXPECT_TRUE(book->getSheet(0)->setNamedRange("Whole", 0, 1, 0, 0, SCOPE_WORKBOOK)) << message();
    EXPECT_TRUE(book->getSheet(1)->setNamedRange("Near", 0, 0, 0, 0, 1)) << message();
    EXPECT_TRUE(book->getSheet(2)->setNamedRange("Mine", 0, 0, 0, 0, 2)) << message();
    bytes = savedBytes(*book);
    writeFile(file, bytes);
  }

  /// The formulas of a sheet and its link.
  Texts formulas(ISheetT<char>& loaded) const {
    Texts texts;
    for (int row = 0; row < rows; ++row) texts.push_back(utf8(loaded.readFormula(row, 1)));
    texts.push_back(utf8(loaded.hyperlink(0, nullptr, nullptr, nullptr, nullptr)));
    return texts;
  }

  Texts namesFound() const { return test::namesFound(*book, {"Whole", "Near", "Mine"}); }

  TempDir folder;
  const std::string file = folder / ("book." + extensionOf(family()));
  std::string bytes;
};
FOR_BOTH_FAMILIES(PartialLoad);

using Load = std::function<bool(IBookT<char>&, int sheet)>;

TEST_P(PartialLoad, WhatNamedALeftOutSheetNamesNoSheet) {
  const unsigned size = static_cast<unsigned>(bytes.size());
  const std::pair<const char*, Load> routes[] = {
      {"loadSheet", [&](IBookT<char>& to, int sheet) { return to.loadSheet(file.c_str(), sheet, nullptr); }},
      {"loadPartially",
       [&](IBookT<char>& to, int sheet) { return to.loadPartially(file.c_str(), sheet, 0, rows, nullptr); }},
      {"loadSheetRaw", [&](IBookT<char>& to, int sheet) { return to.loadRaw(bytes.data(), size, sheet, -1, -1); }},
      {"loadPartiallyRaw", [&](IBookT<char>& to, int sheet) { return to.loadRaw(bytes.data(), size, sheet, 0, rows); }},
  };
  const struct {
    int kept;
    Texts formulas;
    Texts names;
  } cases[] = {
      {0,
       {"Data!A1*2", "SUM(Data!A1)", "SUM(#REF!A1)", "SUM(Data!A1)", "#REF!A1+1", "SUM(Whole)*2", "#REF!B2"},
       {"Data!Whole"}},
      {1,
       {"#REF!A1*2", "SUM(Mid!A1)", "SUM(Mid!A1)", "SUM(Mid!A1)", "#REF!A1+1", "SUM(Whole)*2", "Mid!B2"},
       {"Mid!Near"}},
      {2,
       {"#REF!A1*2", "SUM(#REF!A1)", "SUM(Last!A1)", "SUM(Last!A1)", "Last!A1+1", "SUM(Whole)*2", "#REF!B2"},
       {"Last!Mine"}},
  };
  for (const auto& [route, load] : routes) {
    for (const auto& [kept, formulasLeft, namesLeft] : cases) {
      SCOPED_TRACE(testing::Message() << route << ", sheet " << kept);
      ASSERT_TRUE(load(*book, kept)) << message();
      ASSERT_EQ(book->sheetCount(), 1);
      EXPECT_EQ(formulas(*book->getSheet(0)), formulasLeft);
      EXPECT_EQ(namesFound(), namesLeft);

      // Every name that the load left out comes back, and holds a value.
      for (const char* name : sheetNames) {
        if (name == sheetNames[static_cast<size_t>(kept)]) continue;
        ISheetT<char>* added = book->addSheet(name);
        ASSERT_TRUE(added) << message();
        added->writeNum(0, 0, 7);
        added->writeNum(1, 1, 8);
      }
      for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        if (saved) reload();
        EXPECT_EQ(formulas(*book->getSheet(0)), formulasLeft);
        EXPECT_EQ(namesFound(), namesLeft);
      }
    }
  }
}

TEST_P(PartialLoad, ALoadOfEverySheetChangesNothing) {
  const unsigned size = static_cast<unsigned>(bytes.size());
  const struct {
    const char* route;
    std::function<bool()> load;
    int firstRow, lastRow;
  } routes[] = {
      {"load", [&] { return book->load(file.c_str(), nullptr); }, 0, rows},
      {"loadPartially", [&] { return book->loadPartially(file.c_str(), -1, 0, 2, nullptr); }, 0, 2},
      {"loadRaw", [&] { return book->loadRaw(bytes.data(), size, -1, 1, 3); }, 1, 3},
  };
  for (const auto& [route, load, firstRow, lastRow] : routes) {
    SCOPED_TRACE(route);
    ASSERT_TRUE(load()) << message();
    ASSERT_EQ(book->sheetCount(), 3);
    for (int index = 0; index < 3; ++index) {
      ISheetT<char>* loaded = book->getSheet(index);
      for (int row = 0; row < rows; ++row) {
        const bool inWindow = firstRow <= row && row <= lastRow;
        EXPECT_EQ(utf8(loaded->readFormula(row, 1)), inWindow ? written[row] : "(null)") << index << ", " << row;
      }
      EXPECT_EQ(utf8(loaded->hyperlink(0, nullptr, nullptr, nullptr, nullptr)), "Mid!B2");
    }
    EXPECT_EQ(namesFound(), (Texts{"Data!Whole", "Mid!Near", "Last!Mine"}));
  }
}

}  // namespace
}  // namespace celvo::test
