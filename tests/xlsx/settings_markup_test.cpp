// The markup of an XML sheet's settings: what the operations write, and what they make of loaded markup.

#include "support/packages.h"

namespace celvo::test {
namespace {

class SettingsMarkup : public XlsxTest {
 protected:
  void load(const Parts& parts) {
    book = loadedParts(parts);
    sheet = book->getSheet(0);
  }
  void loadView(const std::string& content) {
    load(packageWithSheet(R"(<sheetViews><sheetView workbookViewId="0">)" + content +
                          "</sheetView></sheetViews><sheetData/>"));
  }
  std::string xml() { return savedParts(*book).at("xl/worksheets/sheet1.xml"); }
};

TEST_F(SettingsMarkup, ReadingAndSettingDefaultsCreateNothing) {
  const std::string before = xml();
  sheet->setDisplayGridlines(true);
  sheet->setPrintGridlines(false);
  sheet->setProtect(false, "secret", ENHANCEDPROTECTION_ALL);
  sheet->removeSelection();
  EXPECT_TRUE(sheet->setHorPageBreak(7, false));
  EXPECT_EQ(sheet->tabColor(), 127);
  EXPECT_EQ(sheet->mergeSize() + sheet->hyperlinkSize() + sheet->tableSize(), 0);
  EXPECT_EQ(xml(), before);
}

TEST_F(SettingsMarkup, AListGoesWithItsLastItem) {
  const std::string before = xml();
  sheet->setMerge(0, 0, 0, 0);
  sheet->setVerPageBreak(3, true);
  sheet->setVerPageBreak(3, true);
  sheet->addHyperlink("Sheet 2!A1", -1, -1, 1, 1);
  EXPECT_TRUE(contains(xml(), R"(<mergeCells count="1"><mergeCell ref="A1:A1"/></mergeCells>)"
                              R"(<hyperlinks><hyperlink ref="B:B" location="Sheet 2!A1"/></hyperlinks>)"
                              R"(<colBreaks count="1" manualBreakCount="1"><brk id="3" max="1048575" man="1"/>)"));
  sheet->delMerge(0, 0);
  sheet->setVerPageBreak(3, false);
  sheet->delHyperlink(0);
  EXPECT_EQ(xml(), before);
}

TEST_F(SettingsMarkup, LoadedPageBreaksKeepTheirOrderAndTheFirstOfTwinsGoesFirst) {
  load(packageWithSheet(R"(<sheetData/><rowBreaks><brk id="9" pt="1"/><brk/><brk id="4"/><brk id="9"/></rowBreaks>)"));
  EXPECT_EQ(sheet->getHorPageBreak(1), -1);
  EXPECT_EQ(message(), "c_CT_Break without id");
  EXPECT_TRUE(sheet->setHorPageBreak(9, false));
  EXPECT_TRUE(sheet->setHorPageBreak(2, true));
  EXPECT_TRUE(sheet->setHorPageBreak(4, false));
  EXPECT_FALSE(sheet->setHorPageBreak(4, false));
  EXPECT_EQ(sheet->getHorPageBreak(2), 2);
  EXPECT_TRUE(
      contains(xml(), R"(count="3" manualBreakCount="3"><brk/><brk id="9"/><brk id="2" max="16383" man="1"/>)"));
}

TEST_F(SettingsMarkup, FittingAnAreaLeavesHiddenColumnsHidden) {
  sheet->writeStr(0, 1, "a text that is wider than a column");
  sheet->setColHidden(1, true);
  sheet->setAutoFitArea(0, 0, -1, -1);
  EXPECT_GT(sheet->colWidth(1), 20);
  EXPECT_TRUE(sheet->colHidden(1));
}

TEST_F(SettingsMarkup, MergingUnderACellWithoutFormatRemovesTheOthersFormats) {
  sheet->writeNum(1, 1, 7, book->addFormat());
  sheet->setMerge(0, 1048575, 0, 16383);
  EXPECT_EQ(sheet->cellFormat(1, 1), book->format(0));
  EXPECT_EQ(sheet->cellType(0, 1), CELLTYPE_EMPTY);
}

TEST_F(SettingsMarkup, MergedRangesFollowInsertionsAndRemovals) {
  sheet->setMerge(1, 5, 1, 3);
  sheet->setMerge(8, 8, 0, 1);
  sheet->setMerge(10, 11, 16382, 16383);
  sheet->writeNum(0, 0, 1);
  EXPECT_FALSE(sheet->insertCol(0, 0));
  EXPECT_EQ(message(), "col must be in range 0-16383");
  EXPECT_EQ(sheet->readNum(0, 0), 1);

  sheet->clear(11, 11, 16383, 16383);
  sheet->insertRow(3, 3);
  sheet->removeRow(9, 9);
  sheet->removeCol(0, 1);
  EXPECT_TRUE(contains(xml(), R"(<mergeCells count="2"><mergeCell ref="A2:B3"/><mergeCell ref="A5:B7"/>)"));
}

TEST_F(SettingsMarkup, TheActiveCellIsKeptAmongTheSelectedRanges) {
  const std::tuple<std::string, int, int, std::string> cases[] = {
      {"", 4, 2, R"(activeCell="C5" sqref="C5"/>)"},
      {R"(activeCell="C5" sqref="C5")", 0, 0, R"(activeCell="A1" sqref="A1"/>)"},
      {R"(activeCell="D3" sqref="A1:B5 D3" activeCellId="1")", 2, 0, R"(activeCell="A3" sqref="A1:B5"/>)"},
      {R"(activeCell="A1" sqref="A1:B2 D4")", 3, 3, R"(activeCell="D4" sqref="A1:B2 D4 D4" activeCellId="2"/>)"},
  };
  for (const auto& [attributes, row, col, expected] : cases) {
    loadView("<selection " + attributes + "/>");
    sheet->setActiveCell(row, col);
    EXPECT_TRUE(contains(xml(), expected));
  }
}

TEST_F(SettingsMarkup, AnAddedRangeReplacesThoseItEnclosesInTheActivePane) {
  loadView(R"(<pane activePane="topRight"/><selection sqref="Z9"/>)"
           R"(<selection pane="topRight" activeCell="C3" sqref="B2 F6 C3"/>)");
  sheet->addSelectionRange("A1:D4");
  sheet->addSelectionRange("B2:C2");
  sheet->addSelectionRange("no range");
  EXPECT_EQ(message(), "general failure");
  EXPECT_TRUE(contains(xml(), R"(sqref="F6 A1:D4" activeCellId="1"/>)"));
  sheet->removeSelection();
  EXPECT_STREQ(sheet->selectionRange(), "C3");

  sheet->split(3, 2);
  sheet->setActiveCell(0, 0);
  EXPECT_EQ(message(), "setActiveCell error");
}

TEST_F(SettingsMarkup, ANewPasswordReplacesAHashedOne) {
  load(packageWithSheet(R"(<sheetData/><sheetProtection algorithmName="SHA-512" hashValue="AA==" saltValue="AA==" )"
                        R"(spinCount="1" formatCells="0"/>)"));
  sheet->setProtect(true, nullptr, ENHANCEDPROTECTION_DEFAULT);
  EXPECT_TRUE(contains(xml(), R"(spinCount="1" formatCells="0" sheet="true" objects="true" scenarios="true"/>)"));
  sheet->setProtect(true, "", static_cast<EnhancedProtection>(0x4801));
  EXPECT_TRUE(contains(xml(), R"(<sheetProtection sheet="true" scenarios="true" password="CE4B" )"
                              R"(selectLockedCells="true" sort="false"/>)"));
}

TEST_F(SettingsMarkup, ALinkIsARelationshipALocationOrBoth) {
  sheet->addHyperlink("book.xlsx#My Sheet!B3", 0, 0, 0, 0);
  sheet->addHyperlink("mailto:a@example.com?subject=Hi!", 1, 2, 0, 0);
  EXPECT_TRUE(contains(xml(), R"(<hyperlink ref="A1" r:id="rId1" location="'My Sheet'!B3"/>)"
                              R"(<hyperlink ref="A2:A3" r:id="rId2"/>)"));
}

TEST_F(SettingsMarkup, APlaceGivenWithItsHashIsALocationWithoutIt) {
  sheet->addHyperlink("#Other!A1", 0, 0, 0, 0);
  sheet->addHyperlink("#Total", 1, 1, 0, 0);
  EXPECT_TRUE(contains(xml(), R"(<hyperlink ref="A1" location="Other!A1"/><hyperlink ref="A2" location="Total"/>)"));

  // What a file holds stays as it is, and is read as it is.
  load(packageWithSheet(R"(<sheetData/><hyperlinks><hyperlink ref="B1" location="#Other!A1"/></hyperlinks>)"));
  EXPECT_EQ(utf8(sheet->hyperlink(0, nullptr, nullptr, nullptr, nullptr)), "#Other!A1");
  sheet->addHyperlink("#Other!B2", 1, 1, 1, 1);
  EXPECT_TRUE(
      contains(xml(), R"(<hyperlink ref="B1" location="#Other!A1"/><hyperlink ref="B2" location="Other!B2"/>)"));
}

TEST_F(SettingsMarkup, AnIndexedTabColourHasItsRgbForm) {
  sheet->setTabColor(COLOR_RED);
  int red = 0, green = 1, blue = 1;
  EXPECT_TRUE(sheet->getTabColor(&red, &green, &blue));
  EXPECT_EQ(std::tuple(red, green, blue), std::tuple(255, 0, 0));
  EXPECT_EQ(sheet->tabColor(), COLOR_RED);
}

TEST_F(SettingsMarkup, TablesAreFoundThroughTheSheetsRelationships) {
  Parts parts = packageWithSheet(
      R"(<sheetData/><tableParts count="3"><tablePart r:id="rId1"/><tablePart r:id="rId2"/></tableParts>)");
  const auto nameOf = [&](int index) {
    const char* name = sheet->table(index, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return name ? name : message();
  };
  load(parts);
  EXPECT_EQ(nameOf(0), "sheet relationships is not found");

  addPart(parts, "xl/tables/table1.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml",
          R"(<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" name="Sales" ref="B2:D9"/>)");
  addRelationship(parts, "xl/worksheets/sheet1.xml", "rId1", "table", "../tables/table1.xml");
  load(parts);
  EXPECT_EQ(sheet->tableSize(), 3);
  std::array<int, 6> out{};
  EXPECT_STREQ(sheet->table(0, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]), "Sales");
  EXPECT_EQ(out, (std::array{1, 8, 1, 3, 1, 0}));
  EXPECT_EQ(nameOf(1), "table is not found");
  EXPECT_EQ(nameOf(2), "index is out of range");
}

}  // namespace
}  // namespace celvo::test
