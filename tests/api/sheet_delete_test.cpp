// A deleted sheet: what named it refers to no sheet from then on, and a sheet that takes its name later changes
// nothing.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/books.h"
#include "support/files.h"

namespace celvo::test {
namespace {

using Texts = std::vector<std::string>;

class SheetDelete : public FamilyTest {
 protected:
  static constexpr int rows = 4;

  /// A new book of sheets Data, Other and Spare. Data holds 100 and 1 in A1:A2, a print area, print titles and a local
  /// name; the book's name Whole covers A1:A2, and Near, local to Other, A1. Other refers to Data by all of these and
  /// by a link.
  void makeBook() {
    book = newBook(family());
    sheet = book->addSheet("Data");
    sheet->writeNum(0, 0, 100);
    sheet->writeNum(1, 0, 1);
    other = book->addSheet("Other");
    spare = book->addSheet("Spare");
    // A binary formula calls only names of its own sheet's cells, so Other's names get their ranges on Data after
    // Other's formulas call them, as a loaded file may have it.
    EXPECT_TRUE(other->setNamedRange("Whole", 0, 0, 0, 0, SCOPE_WORKBOOK)) << message();
    EXPECT_TRUE(other->setNamedRange("Near", 0, 0, 0, 0, 1)) << message();
    const char* written[rows] = {"Data!A1*2", "SUM(Data!A1:A2)+1", "SUM(Whole)", "Near*2"};
    for (int row = 0; row < rows; ++row) EXPECT_TRUE(other->writeFormula(row, 0, written[row])) << message();
    EXPECT_TRUE(sheet->setNamedRange("Whole", 0, 1, 0, 0, SCOPE_WORKBOOK)) << message();
    EXPECT_TRUE(sheet->setNamedRange("Near", 0, 0, 0, 0, 1)) << message();
    EXPECT_TRUE(sheet->setNamedRange("Mine", 0, 0, 0, 0, 0)) << message();
    sheet->setPrintArea(0, 1, 0, 0);
    sheet->setPrintRepeatRows(0, 0);
    other->addHyperlink("#Data!A1", 0, 0, 1, 1);
  }

  Texts formulas() const {
    Texts texts;
    for (int row = 0; row < rows; ++row) texts.push_back(utf8(other->readFormula(row, 0)));
    texts.push_back(utf8(other->hyperlink(0, nullptr, nullptr, nullptr, nullptr)));
    return texts;
  }

  /// The names that any sheet finds, and whether `data` has a print area or titles.
  Texts namesFound(ISheetT<char>* data) const {
    Texts found = test::namesFound(*book, {"Whole", "Near", "Mine"});
    for (int index = 0; index < book->sheetCount(); ++index) {
      ISheetT<char>* each = book->getSheet(index);
      // The families list the print area and titles in forms of their own, which the last two lines check.
      for (int listed = 0; listed < each->namedRangeSize(); ++listed) {
        const std::string name = utf8(each->namedRange(listed, nullptr, nullptr, nullptr, nullptr));
        if (name.find("Print_") == std::string::npos) found.push_back(utf8(each->name()) + " lists " + name);
      }
    }
    int first = 0, last = 0;
    if (data->printArea(&first, &last, &first, &last)) found.emplace_back("print area");
    if (data->printRepeatRows(&first, &last)) found.emplace_back("print titles");
    return found;
  }

  int index(const std::string& name) const {
    for (int each = 0; each < book->sheetCount(); ++each) {
      if (utf8(book->getSheetName(each)) == name) return each;
    }
    return -1;
  }
  ISheetT<char>* named(const std::string& name) const { return book->getSheet(index(name)); }

  ISheetT<char>* other = nullptr;
  ISheetT<char>* spare = nullptr;
};
FOR_BOTH_FAMILIES(SheetDelete);

TEST_P(SheetDelete, NothingTakesUpTheReferencesOfADeletedSheet) {
  const std::pair<const char*, std::function<ISheetT<char>*()>> routes[] = {
      {"added", [&] { return book->addSheet("Data"); }},
      {"inserted", [&] { return book->insertSheet(0, "Data"); }},
      {"renamed",
       [&] {
         spare->setName("Data");
         return message() == "ok" ? spare : nullptr;
       }},
      {"copied", [&] { return book->insertSheet(1, "Data", spare); }},
  };
  // A binary area on no sheet reads without its rows.
  const Texts deleted = {"#REF!A1*2", isXls() ? "SUM(#REF!A:A)+1" : "SUM(#REF!A1:A2)+1", "SUM(Whole)", "Near*2",
                         "#REF!A1"};
  for (const auto& [route, bringBack] : routes) {
    SCOPED_TRACE(route);
    makeBook();
    ASSERT_EQ(formulas(), (Texts{"Data!A1*2", "SUM(Data!A1:A2)+1", "SUM(Whole)", "Near*2", "Data!A1"}));
    ASSERT_EQ(namesFound(sheet), (Texts{"Data!Whole", "Data!Near", "Data!Mine", "Data lists Whole", "Data lists Near",
                                        "Data lists Mine", "print area", "print titles"}));
    ASSERT_TRUE(book->delSheet(0)) << message();
    EXPECT_EQ(formulas(), deleted);
    EXPECT_EQ(namesFound(other), Texts{});

    ISheetT<char>* data = bringBack();
    ASSERT_TRUE(data) << message();
    data->writeNum(0, 0, 7);
    data->writeNum(1, 0, 8);
    for (const bool saved : {false, true}) {
      SCOPED_TRACE(saved);
      if (saved) {
        reload();
        other = named("Other");
        data = named("Data");
      }
      EXPECT_EQ(formulas(), deleted);
      EXPECT_EQ(namesFound(data), Texts{});
    }
  }
}

TEST_P(SheetDelete, ASpanThatLosesAnEndShrinksToTheSheetsLeft) {
  const std::pair<Texts, const char*> cases[] = {
      {{"Jan"}, "SUM(Feb:Mar!A1)"},
      {{"Mar"}, "SUM(Jan:Feb!A1)"},
      {{"Feb"}, "SUM(Jan:Mar!A1)"},
      {{"Jan", "Mar"}, "SUM(Feb!A1)"},
      {{"Jan", "Feb", "Mar"}, "SUM(#REF!A1)"},
      {{"Mar", "Jan", "Feb"}, "SUM(#REF!A1)"},
  };
  for (const auto& [deleted, expected] : cases) {
    SCOPED_TRACE(expected);
    book = newBook(family());
    for (const char* month : {"Jan", "Feb", "Mar", "Apr"}) book->addSheet(month);
    ISheetT<char>* summary = book->addSheet("Summary");
    ASSERT_TRUE(summary->writeFormula(0, 0, "SUM(Jan:Mar!A1)")) << message();
    for (const std::string& month : deleted) ASSERT_TRUE(book->delSheet(index(month))) << message();
    EXPECT_STREQ(summary->readFormula(0, 0), expected);
    // Sheets that take the deleted names, before and after the span, join nothing.
    for (const std::string& month : deleted) {
      ASSERT_TRUE(book->insertSheet(month == "Jan" ? 0 : index("Apr"), month.c_str())) << message();
    }
    EXPECT_STREQ(summary->readFormula(0, 0), expected);
    reload();
    EXPECT_STREQ(named("Summary")->readFormula(0, 0), expected);
  }
}

TEST_P(SheetDelete, WideBooksReadTheSameFormulas) {
  BookPtr<wchar_t> wide = newBook<wchar_t>(family());
  ISheetT<wchar_t>* data = wide->addSheet(L"Daten\u00e9");
  ISheetT<wchar_t>* other = wide->addSheet(L"Other");
  data->writeNum(0, 0, 100);
  ASSERT_TRUE(other->writeFormula(0, 0, L"Daten\u00e9!A1*2+SUM(Daten\u00e9:Other!B1)"));
  const TempDir folder;
  const std::string file = folder / ("wide." + extensionOf(family()));
  writeFile(file, savedBytes(*wide));
  ASSERT_TRUE(wide->delSheet(0));
  EXPECT_EQ(std::wstring(other->readFormula(0, 0)), L"#REF!A1*2+SUM(Other!B1)");
  EXPECT_EQ(std::wstring(reloaded(*wide)->getSheet(0)->readFormula(0, 0)), L"#REF!A1*2+SUM(Other!B1)");

  // A load that leaves the sheet out reads the same, also once the name comes back.
  ASSERT_TRUE(wide->loadSheet(std::wstring(file.begin(), file.end()).c_str(), 1, nullptr))
      << utf8(wide->errorMessage());
  EXPECT_EQ(std::wstring(wide->getSheet(0)->readFormula(0, 0)), L"#REF!A1*2+SUM(Other!B1)");
  ASSERT_TRUE(wide->addSheet(L"Daten\u00e9"));
  EXPECT_EQ(std::wstring(reloaded(*wide)->getSheet(0)->readFormula(0, 0)), L"#REF!A1*2+SUM(Other!B1)");
}

}  // namespace
}  // namespace celvo::test
