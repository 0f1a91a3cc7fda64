// Adding, copying, moving and deleting the sheets of XML books.

#include <gtest/gtest.h>

#include "support/packages.h"
#include "xlsx/package/content_types.h"

namespace celvo::test {
namespace {

namespace content_type = xlsx::content_type;

const std::string workbook = "xl/workbook.xml";
const std::string sheet1 = "xl/worksheets/sheet1.xml";

std::string local(int sheet, const std::string& text) {
  return R"(<definedName name="n" localSheetId=")" + std::to_string(sheet) + "\">" + text + "</definedName>";
}

std::string global(const std::string& text) { return R"(<definedName name="n">)" + text + "</definedName>"; }

class XmlSheetList : public XlsxTest {
 protected:
  /// Replaces the book by one with the sheets A, B, C and D and these defined names.
  void loadFourSheets(const std::string& names, std::string_view view = R"(activeTab="0")") {
    book = newBook(Family::xlsx);
    for (const char* name : {"A", "B", "C", "D"}) book->addSheet(name);
    Parts parts = savedParts(*book);
    replaceFirst(parts[workbook], "</sheets>", "</sheets><definedNames>" + names + "</definedNames>");
    replaceFirst(parts[workbook], R"(activeTab="0")", view);
    book = loadedParts(parts);
  }

  std::string savedOrder() {
    const BookPtr<> saved = reloaded(*book);
    std::string order;
    for (int index = 0; index < saved->sheetCount(); ++index) order += saved->getSheetName(index);
    return order;
  }

  testing::AssertionResult namesAre(const std::string& names) {
    return contains(savedParts(*book)[workbook], "<definedNames>" + names + "</definedNames>");
  }
};

TEST_F(XmlSheetList, RefusedInsertionsChangeNothing) {
  const BookPtr<> otherXml = newBook(Family::xlsx);
  const BookPtr<> binary = newBook(Family::xls);
  const struct {
    int index;
    const char* name;
    ISheetT<char>* source;
    std::string message;
  } cases[] = {
      {2, nullptr, nullptr, "index is out of range"},
      {-1, "a", nullptr, "index is out of range"},
      {0, nullptr, nullptr, "sheet name can't be 0"},
      {0, "SHEET1", nullptr, "book already contains such sheet name"},
      {0, "", nullptr, "sheet name can't be empty"},
      {0, "a'", nullptr, "sheet name has an invalid character"},
      {0, "a", otherXml->addSheet("a"), "sheet not found"},
      {0, "a", binary->addSheet("a"), "sheet not found"},
  };
  const Parts before = savedParts(*book);
  for (const auto& each : cases) {
    EXPECT_FALSE(book->insertSheet(each.index, each.name, each.source));
    EXPECT_EQ(message(), each.message);
  }
  EXPECT_EQ(savedParts(*book), before);
}

TEST_F(XmlSheetList, AnInsertionCutsTheNameAndKeepsTheActiveSheet) {
  ASSERT_TRUE(book->insertSheet(0, (std::string(30, 'a') + "éé").c_str()));
  EXPECT_EQ(message(), "warning: sheet's name is cut to 31 characters");
  EXPECT_EQ(savedOrder(), std::string(30, 'a') + "éSheet1");
  EXPECT_EQ(book->activeSheet(), 1);
  EXPECT_EQ(book->getSheet(1), sheet);
}

TEST_F(XmlSheetList, NewNumbersFollowTheLargestUnlessThatOverflows) {
  const struct {
    std::string partNumber, sheetId, newPart, newSheetId;
  } cases[] = {{"7", "9", "sheet8.xml", "10"}, {"2147483647", "4294967295", "sheet2.xml", "1"}};
  for (const auto& each : cases) {
    Parts parts = packageWithSheet();
    addRelationship(parts, workbook, "rId2", "worksheet", "worksheets/sheet" + each.partNumber + ".xml");
    replaceFirst(parts[workbook], R"(sheetId="1")", "sheetId=\"" + each.sheetId + "\"");
    book = loadedParts(parts);
    book->addSheet("New");
    Parts saved = savedParts(*book);
    EXPECT_TRUE(saved.contains("xl/worksheets/" + each.newPart));
    EXPECT_TRUE(contains(saved[workbook], R"(name="New" sheetId=")" + each.newSheetId + "\""));
  }
}

TEST_F(XmlSheetList, ACopyGetsTheLocalNamesOfItsSource) {
  loadFourSheets(local(0, R"(A!$A$1,'A'!A2,"A!")") + local(1, "B!A1") + global("A!A1"));
  ASSERT_TRUE(book->insertSheet(0, "My Data", book->getSheet(0)));
  EXPECT_TRUE(namesAre(local(1, R"(A!$A$1,'A'!A2,"A!")") + local(2, "B!A1") + global("A!A1") +
                       local(0, R"('My Data'!$A$1,'My Data'!A2,"A!")")));
}

TEST_F(XmlSheetList, AMoveTakesHandlesAndLocalNamesAlong) {
  loadFourSheets(local(0, "a") + local(2, "c") + local(3, "d") + local(9, "stray"));
  ISheetT<char>* first = book->getSheet(0);
  ASSERT_TRUE(book->moveSheet(0, 3));
  EXPECT_EQ(savedOrder(), "BCAD");
  EXPECT_EQ(utf8(first->name()), "A");
  EXPECT_TRUE(namesAre(local(2, "a") + local(1, "c") + local(3, "d") + local(9, "stray")));
  ASSERT_TRUE(book->moveSheet(3, 0));
  ASSERT_TRUE(book->moveSheet(1, 4));
  EXPECT_EQ(savedOrder(), "DCAB");
  EXPECT_TRUE(namesAre(local(2, "a") + local(1, "c") + local(0, "d") + local(9, "stray")));

  const std::tuple<int, int, std::string> refusals[] = {
      {4, 0, "srcIndex is out of range"},
      {0, 5, "dstIndex is out of range"},
      {1, 1, "there is no sense: srcIndex is equal to dstIndex"},
      {1, 2, "there is no sense: srcIndex is equal to dstIndex - 1"},
  };
  for (const auto& [from, to, expected] : refusals) {
    EXPECT_FALSE(book->moveSheet(from, to));
    EXPECT_EQ(message(), expected);
  }
}

TEST_F(XmlSheetList, ADeletionTakesTheSheetsNamesAndKeepsTheViewsInRange) {
  loadFourSheets(global("'B'!A1") + global("SUM(B!A1)") + local(1, "A!A1") + local(2, "c"),
                 R"(firstSheet="3" activeTab="3"/><workbookView activeTab="3")");
  ISheetT<char>* last = book->getSheet(3);
  ASSERT_TRUE(book->delSheet(1));
  EXPECT_EQ(savedOrder(), "ACD");
  EXPECT_EQ(utf8(last->name()), "D");
  EXPECT_TRUE(namesAre(global("#REF!A1") + global("SUM(#REF!A1)") + local(1, "c")));

  Parts saved = savedParts(*book);
  EXPECT_TRUE(contains(saved[workbook], R"(firstSheet="2" activeTab="2"/><workbookView activeTab="2")"));
  EXPECT_FALSE(saved.contains("xl/worksheets/sheet2.xml"));
  EXPECT_FALSE(contains(saved["[Content_Types].xml"] + saved["xl/_rels/workbook.xml.rels"], "sheet2.xml"));

  EXPECT_TRUE(book->addSheet("b"));
  while (book->delSheet(0)) continue;
  EXPECT_EQ(message(), "can't remove the last sheet in workbook");
}

TEST_F(XmlSheetList, TheActiveTabIsNeverAHiddenSheet) {
  book = newBook(Family::xlsx);
  for (const char* name : {"A", "B", "C", "D"}) book->addSheet(name);
  for (const int hidden : {1, 3}) ASSERT_TRUE(book->getSheet(hidden)->setHidden(SHEETSTATE_HIDDEN));
  const auto activeName = [&] { return std::string(book->getSheetName(book->activeSheet())); };

  book->setActiveSheet(2);
  book->setActiveSheet(1);
  EXPECT_EQ(message(), "a hidden sheet can't be the active one");
  EXPECT_EQ(activeName(), "C");

  ASSERT_TRUE(book->delSheet(2));
  EXPECT_EQ(activeName(), "A");
  book->setActiveSheet(0);
  ASSERT_TRUE(book->moveSheet(1, 0));
  EXPECT_EQ(activeName(), "A");
  EXPECT_EQ(savedOrder(), "BAD");
}

TEST_F(XmlSheetList, AVisibleChartSheetCanTakeTheActiveTab) {
  Parts parts = packageWithSheet();
  addPart(parts, "xl/chart.xml", content_type::chartSheet, "<chartsheet/>");
  addRelationship(parts, workbook, "rId2", "chartsheet", "chart.xml");
  replaceFirst(parts[workbook], "</sheets>", R"(<sheet name="Nothing"/><sheet name="Chart" r:id="rId2"/></sheets>)");
  book = loadedParts(parts);
  ASSERT_TRUE(book->getSheet(0)->setHidden(SHEETSTATE_HIDDEN));
  EXPECT_EQ(book->activeSheet(), 2);
}

TEST_F(XmlSheetList, EntriesThatAreNoWorksheetsAreHarmless) {
  Parts parts = packageWithSheet();
  addPart(parts, "xl/chart.xml", content_type::chartSheet, "<chartsheet/>");
  addRelationship(parts, workbook, "rId2", "chartsheet", "chart.xml");
  addRelationship(parts, workbook, "rId3", "worksheet", "workbook.xml");
  addRelationship(parts, workbook, "rId4", "worksheet", "worksheets/sheet1.xml");
  replaceFirst(parts[workbook], "</sheets>",
               R"(<sheet name="Chart" r:id="rId2"/><sheet name="Book" r:id="rId3"/><sheet name="Twin" r:id="rId4"/>)"
               R"(<sheet name="Nothing"/></sheets>)");
  book = loadedParts(parts);
  EXPECT_EQ(book->sheetType(1), SHEETTYPE_CHART);
  EXPECT_EQ(book->sheetType(2), SHEETTYPE_UNKNOWN);
  EXPECT_EQ(message(), "ok");
  EXPECT_FALSE(book->getSheet(1));
  for (const int index : {3, 4}) {
    EXPECT_FALSE(book->delSheet(index));
    EXPECT_EQ(message(), "sheet not found");
  }
  EXPECT_TRUE(book->delSheet(2));
  EXPECT_TRUE(book->delSheet(1));
  EXPECT_EQ(savedOrder(), "Sheet1TwinNothing");
}

TEST_F(XmlSheetList, ACopyGetsItsOwnDrawingChartsTablesAndControls) {
  Parts parts = packageWithSheet();
  const auto add = [&](const std::string& source, const char* id, const char* kind, const std::string& name,
                       std::string_view type, const std::string& bytes) {
    addPart(parts, "xl/" + name, type, bytes);
    addRelationship(parts, source, id, kind, "../" + name);
  };
  add(sheet1, "a", "drawing", "drawings/drawing1.xml", content_type::drawing,
      "<wsDr xmlns='http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing'/>");
  add(sheet1, "b", "table", "tables/table1.xml", content_type::table,
      "<table xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' id='4' name='T_2' displayName='T'/>");
  add(sheet1, "c", "ctrlProp", "ctrlProps/ctrlProp1.xml", content_type::controlProperties,
      "<formControlPr xmlns='http://schemas.microsoft.com/office/spreadsheetml/2009/9/main'/>");
  add(sheet1, "d", "printerSettings", "printer/settings1.bin", "application/x-printer", "settings");
  add("xl/drawings/drawing1.xml", "a", "chart", "charts/chart1.xml", "application/x-chart", "<chart/>");
  add("xl/charts/chart1.xml", "a", "chartUserShapes", "drawings/drawing2.xml", content_type::chartShapes, "<shapes/>");
  add("xl/drawings/drawing2.xml", "a", "image", "media/image1.png", "image/png", "bytes");
  addRelationship(parts, "xl/drawings/drawing1.xml", "b", "image", "../media/image1.png");

  for (const Parts& flavoured : {parts, inStrictFlavour(parts)}) {
    book = loadedParts(flavoured);
    ASSERT_TRUE(book->addSheet("Copy", book->getSheet(0))) << message();
    EXPECT_EQ(book->pictureSize(), 1);
    Parts saved = savedParts(*book);
    const std::pair<const char*, const char*> expected[] = {
        {"xl/worksheets/_rels/sheet1.xml.rels", "../drawings/drawing1.xml"},
        {"xl/worksheets/_rels/sheet2.xml.rels", "../drawings/drawing3.xml"},
        {"xl/worksheets/_rels/sheet2.xml.rels", "../tables/table2.xml"},
        {"xl/worksheets/_rels/sheet2.xml.rels", "../ctrlProps/ctrlProp2.xml"},
        {"xl/worksheets/_rels/sheet2.xml.rels", "../printer/settings1.bin"},
        {"xl/drawings/_rels/drawing3.xml.rels", "../charts/chart2.xml"},
        {"xl/drawings/_rels/drawing3.xml.rels", "../media/image1.png"},
        {"xl/charts/_rels/chart2.xml.rels", "../drawings/drawing4.xml"},
        {"xl/drawings/_rels/drawing4.xml.rels", "../media/image1.png"},
        {"xl/tables/table2.xml", R"(id="5" name="T_3" displayName="T_3")"},
        {"[Content_Types].xml", R"(/xl/charts/chart2.xml" ContentType="application/x-chart")"},
    };
    for (const auto& [name, piece] : expected) EXPECT_TRUE(contains(saved[name], piece)) << name;
  }
}

}  // namespace
}  // namespace celvo::test
