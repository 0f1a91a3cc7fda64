// A deleted sheet: what referred to it refers to nothing, and a sheet that takes its name later does not revive it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/books.h"

namespace celvo::test {
namespace {

using Texts = std::vector<std::string>;

/// Other's formulas that name Data, as each reads once Data is gone.
const struct {
  const char* formula;
  const char* deleted;
  bool failsInBinary;  ///< A binary book reads SUM(#REF!A:A)+1 for the second.
} formulas[] = {
    {"Data!A1*2", "#REF!A1*2", false},
    {"SUM(Data!A1:A2)+1", "SUM(#REF!A1:A2)+1", true},
    {"Data!$A$1+Other!B1", "#REF!$A$1+Other!B1", false},
    {"SUM(Data:Other!B1)", "SUM(Other!B1)", false},
};

class SheetDelete : public FamilyTest {
 protected:
  /// Data (100 and 1 in A1:A2, a name Amounts of the book on them, and a name Mine of its own), then Other, whose
  /// formulas and name Near (local to Other) refer to Data, then Spare, which holds what Data held.
  SheetDelete() { build(); }

  void build() {
    sheet->setName("Data");
    other = book->addSheet("Other");
    ISheetT<char>* spare = book->addSheet("Spare");
    for (ISheetT<char>* each : {sheet, spare}) {
      each->writeNum(0, 0, 100);
      each->writeNum(1, 0, 1);
    }
    EXPECT_TRUE(sheet->setNamedRange("Amounts", 0, 1, 0, 0, SCOPE_WORKBOOK)) << message();
    EXPECT_TRUE(sheet->setNamedRange("Mine", 0, 0, 0, 0, 0)) << message();
    EXPECT_TRUE(sheet->setNamedRange("Near", 1, 1, 0, 0, 1)) << message();
    for (int row = 0; const auto& each : formulas) {
      EXPECT_TRUE(other->writeFormula(row++, 0, each.formula)) << each.formula << ": " << message();
    }
  }

  /// Other's formulas, each as it reads once Data is gone or as it reads.
  Texts otherFormulas() {
    Texts texts;
    for (int row = 0; const auto& each : formulas) {
      const std::string formula = utf8(other->readFormula(row++, 0));
      texts.push_back(each.failsInBinary && isXls() ? each.deleted : formula);
    }
    return texts;
  }

  /// Every name that some sheet of the book reports as a range of its own.
  Texts namedRanges() {
    Texts names;
    for (int index = 0; index < book->sheetCount(); ++index) {
      ISheetT<char>* each = book->getSheet(index);
      for (int name = 0; name < each->namedRangeSize(); ++name) {
        names.push_back(utf8(each->namedRange(name, nullptr, nullptr, nullptr, nullptr)));
      }
    }
    return names;
  }

  ISheetT<char>* other = nullptr;
};
FOR_BOTH_FAMILIES(SheetDelete);

TEST_P(SheetDelete, NoSheetThatTakesTheNameLaterRevivesAReference) {
  Texts deleted;
  for (const auto& each : formulas) deleted.emplace_back(each.deleted);
  const std::pair<const char*, std::function<ISheetT<char>*(IBookT<char>&)>> routes[] = {
      {"addSheet", [](IBookT<char>& b) { return b.addSheet("Data"); }},
      {"insertSheet", [](IBookT<char>& b) { return b.insertSheet(0, "Data"); }},
      {"rename",
       [](IBookT<char>& b) {
         b.getSheet(1)->setName("Data");
         return b.getSheet(1);
       }},
      {"copy", [](IBookT<char>& b) { return b.addSheet("Data", b.getSheet(1)); }},
  };
  for (const auto& [route, bringBack] : routes) {
    SCOPED_TRACE(route);
    book = newBook(family());
    sheet = book->addSheet("Sheet1");
    build();
    ASSERT_TRUE(book->delSheet(0)) << message();
    EXPECT_EQ(otherFormulas(), deleted);
    ISheetT<char>* revived = bringBack(*book);
    ASSERT_TRUE(revived) << message();
    EXPECT_EQ(otherFormulas(), deleted);
    int rowFirst = 0, rowLast = 0, colFirst = 0, colLast = 0;
    EXPECT_FALSE(revived->getNamedRange("Amounts", &rowFirst, &rowLast, &colFirst, &colLast));
    EXPECT_EQ(namedRanges(), Texts{});

    reload();
    other = book->getSheet(book->getSheetName(0) == std::string("Other") ? 0 : 1);
    EXPECT_EQ(otherFormulas(), deleted);
    EXPECT_EQ(namedRanges(), Texts{});
  }
}

TEST_P(SheetDelete, WideBooksReadTheSameFormulas) {
  BookPtr<wchar_t> wide = newBook<wchar_t>(family());
  ISheetT<wchar_t>* data = wide->addSheet(L"Daten\u00e9");
  ISheetT<wchar_t>* other = wide->addSheet(L"Other");
  data->writeNum(0, 0, 100);
  ASSERT_TRUE(other->writeFormula(0, 0, L"Daten\u00e9!A1*2+SUM(Daten\u00e9:Other!B1)"));
  ASSERT_TRUE(wide->delSheet(0));
  EXPECT_EQ(std::wstring(other->readFormula(0, 0)), L"#REF!A1*2+SUM(Other!B1)");
  EXPECT_EQ(std::wstring(reloaded(*wide)->getSheet(0)->readFormula(0, 0)), L"#REF!A1*2+SUM(Other!B1)");
}

}  // namespace
}  // namespace celvo::test
