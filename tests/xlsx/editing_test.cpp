/*
 * Checks that inserting, removing, clearing and copying leave the right sheet XML. Each test loads
 * or writes cells through the shared fixture, edits the sheet, and compares the saved XML or the
 * occupied bounds. The edits within a test build on one another, so their order matters. Row and
 * column arguments count from 0 and include both ends, while the XML counts from 1.
 */
#include <climits>

#include "sheet_fixture.h"

namespace celvo::test {
namespace {

using XmlEditing = XmlSheetTest;
using Bounds = std::vector<int>;

TEST_F(XmlEditing, RowsMoveWithTheirSettingsAndFormulasStayAsTheyAre) {
  loadRows(
      "<row r='1'><c r='A1'><f>A3</f></c></row><row r='2'/><row r='3' ht='30'><c r='A3'><v>3</v></c></row>"
      "<row r='1048576' hidden='1'/>");
  // Row 3 moves down by three to row 6, then up by two to row 4, taking its height along. The
  // hidden last row has no cells, so it drops off the sheet without blocking the insert.
  ASSERT_TRUE(sheet->insertRow(2, 4, true));
  ASSERT_TRUE(sheet->removeRow(1, 2, true));
  EXPECT_EQ(saved(), "<row r='1'><c r='A1'><f>A3</f></c></row><row r='4' ht='30'><c r='A4'><v>3</v></c></row>");
  ASSERT_TRUE(sheet->removeRow(1, INT_MAX, true));
  EXPECT_EQ(usedRange(), Bounds({0, 1, 0, 1}));
}

TEST_F(XmlEditing, ColumnRangesAreSplitShrunkAndDropped) {
  load("<cols><col min='1' max='5' style='1'/><col min='16380' max='16382'/><col min='16384' max='16384'/></cols>");
  // Columns 2-5 move to 5-8 while column 1 stays; 16380-16382 becomes 16383-16385 and is cut at
  // 16384.
  sheet->insertCol(1, 3, true);
  EXPECT_EQ(saved("cols"),
            "<col min='1' max='1' style='1'/><col min='16383' max='16384'/><col min='5' max='8' style='1'/>");
  sheet->writeNum(0, 1, 1, nullptr);
  sheet->writeNum(0, 7, 2, nullptr);
  sheet->removeCol(0, 4, true);
  EXPECT_EQ(saved("cols"), "<col min='16378' max='16379'/><col min='1' max='3' style='1'/>");
  EXPECT_EQ(saved(), "<row r='1'><c r='C1' s='1'><v>2</v></c></row>");
  sheet->removeCol(0, INT_MAX, true);
  EXPECT_EQ(saved("cols"), "(none)");
  EXPECT_EQ(saved(), "<row r='1'/>");
}

TEST_F(XmlEditing, RefusalsChangeNothing) {
  sheet->writeNum(1048570, 16380, 1, nullptr);
  const std::string before = saved();
  // Six new rows would push the cell from index 1048570 to 1048576, one past the last; the five
  // inserted at the end just fit.
  EXPECT_EQ(refusal(sheet->insertRow(0, 5, true)), badRow);
  EXPECT_EQ(refusal(sheet->insertCol(0, 3, true)), badCol);
  EXPECT_EQ(refusal(sheet->insertRow(0, INT_MAX, true)), badRow);
  EXPECT_EQ(refusal(sheet->removeRow(INT_MIN, 0, true)), badRow);
  EXPECT_EQ(refusal(sheet->removeCol(16384, 16384, true)), badCol);
  EXPECT_EQ(refusal(sheet->insertRow(2, 1, true)), "rowLast must be greater than or equal to rowFirst");
  EXPECT_EQ(refusal(sheet->clear(0, 0, 2, 1)), "colLast must be greater than or equal to colFirst");
  EXPECT_EQ(refusal(sheet->copyCell(0, 0, 0, -1)), badCol);
  EXPECT_EQ(saved(), before);
  EXPECT_TRUE(sheet->insertRow(0, 4, true));
  EXPECT_EQ(sheet->readNum(1048575, 16380, nullptr), 1);
}

TEST_F(XmlEditing, ClearDropsRowsThatAreLeftWithoutCells) {
  loadRows("<row r='1' ht='30'><c r='A1'/></row><row r='2' ht='30'><c r='A2'/><c r='C2'/></row><row r='9' ht='30'/>");
  ASSERT_TRUE(sheet->clear(INT_MIN, 5, INT_MIN, 1));
  EXPECT_EQ(saved(), "<row r='2' ht='30'><c r='C2'/></row><row r='9' ht='30'/>");
  EXPECT_EQ(usedRange(), Bounds({1, 9, 2, 3}));
  ASSERT_TRUE(sheet->clear(0, 1048575, 0, 16383));
  EXPECT_EQ(saved(), "<sheetData/>");
  EXPECT_EQ(usedRange(), Bounds({0, 0, 0, 0}));
}

TEST_F(XmlEditing, CopyCell) {
  loadRows("<row r='1'><c r='A1' s='1' vm='1'><v>5</v></c><c r='B1' s='2'><v>6</v></c></row>");
  sheet->copyCell(0, 0, 0, 0);
  sheet->copyCell(0, 0, 2, 3);
  // A source outside the sheet acts as an empty cell: B1 loses its value but keeps its style.
  sheet->copyCell(-7, 9, 0, 1);
  EXPECT_EQ(saved(),
            "<row r='1'><c r='A1' s='1' vm='1'><v>5</v></c><c r='B1' s='2'/></row>"
            "<row r='3'><c r='D3' s='1' vm='1'><v>5</v></c></row>");
  EXPECT_EQ(filledRange(), Bounds({0, 3, 0, 4}));
}

}  // namespace
}  // namespace celvo::test
