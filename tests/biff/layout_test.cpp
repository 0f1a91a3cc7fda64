// Rows, columns and the outline of binary sheets, and how edits move them.

#include <cmath>

#include "biff/sheet_fixture.h"
#include "support/office_art.h"

namespace celvo::test {
namespace {

using enum RecordId;

class XlsLayout : public SheetRecordsTest {
 protected:
  // The edit runs as the argument, before message() is read. A call that passes by mistake gives
  // "succeeded", which matches none of the expected messages.
  std::string failure(bool result) const { return result ? "succeeded" : message(); }
};

TEST_F(XlsLayout, RowsAreSavedInTheOrderTheyWereSet) {
  sheet->setRow(50, 15);
  sheet->setRow(20, 410, book->format(16), true);
  sheet->setRowHidden(7, false);
  sheet->setRowHidden(8, true);
  // Heights are in twentieths of a point, low byte first: 15 points are 300, 0x012C, and 410 are
  // 8200, 0x2008. Row 7 was not hidden, so showing it makes no record.
  expectSaved(Row, {"3200 0000 0000 2C01 0000 0000 4001 0000", "1400 0000 0000 0820 0000 0000 E001 1000",
                    "0800 0000 0000 FF00 0000 0000 2001 0F00"});
  EXPECT_EQ(sheet->rowHeightPx(50), 20);
  for (const double height : {410.05, -1.0, 1e300, double{NAN}}) {
    EXPECT_EQ(failure(sheet->setRow(50, height)), "height is too big");
  }
  EXPECT_EQ(sheet->rowHeight(50), 15);
}

TEST_F(XlsLayout, ALoadedRowHeightIsItsLow15BitsAndIsSavedAsItCame) {
  // Some writers set bit 15 of a row's height: 255, 242 and 0 twips.
  const char* loaded[] = {"0000 0000 0100 FF80 0000 0000 0001 0F00", "0100 0000 0000 F280 0000 0000 4001 0F00",
                          "0200 0000 0000 0080 0000 0000 0001 0F00", "0300 0000 0000 F280 0000 0000 0001 0F00"};
  Records rows;
  for (const char* row : loaded) rows.push_back(hexRecord(Row, row));
  ASSERT_EQ(load(rows), "ok");
  // Without bit 15, 0x80F2 is 242 twentieths, which is 12.1 points, or 16.1 pixels rounded to 16.
  EXPECT_EQ(std::tuple(sheet->rowHeight(0), sheet->rowHeight(1), sheet->rowHeight(2)), std::tuple(12.75, 12.1, 0.0));
  EXPECT_EQ(std::tuple(sheet->rowHeightPx(0), sheet->rowHeightPx(1), sheet->rowHeightPx(2)), std::tuple(17, 16, 0));

  // A picture as high as the first two rows and half the fourth ends there.
  const std::string picture = pngBytes(20, 17 + 16 + 8);
  sheet->setPicture(0, 0, book->addPicture2(picture.data(), static_cast<unsigned>(picture.size())));
  int rowBottom = -1;
  int height = -1;
  sheet->getPicture(0, nullptr, nullptr, &rowBottom, nullptr, nullptr, &height, nullptr, nullptr);
  // 17 + 16 + 0 + 8 = 41 pixels. With bit 15 read as height, the first row alone would hold the
  // picture.
  EXPECT_EQ(std::pair(rowBottom, height), std::pair(3, 41));

  // Hiding, showing and grouping keep the height bytes as they came. Only setRow writes a height
  // of its own: row 1 gets the 12.1 it already had, and F280 becomes F200.
  sheet->setRowHidden(2, true);
  sheet->setRowHidden(2, false);
  sheet->groupRows(3, 3, false);
  sheet->setRow(1, 12.1);
  expectSaved(Row, {"0000 0000 0000 FF80 0000 0000 0001 0F00", "0100 0000 0000 F200 0000 0000 4001 0000",
                    "0200 0000 0000 0080 0000 0000 0001 0F00", "0300 0000 0000 F280 0000 0000 0101 0F00",
                    "0400 0000 0000 FF00 0000 0000 0001 0F00"});
}

TEST_F(XlsLayout, ARowCannotHoldAFormatBeyondTwelveBits) {
  while (book->formatSize() <= 4096) ASSERT_TRUE(book->addFormat());
  EXPECT_EQ(failure(sheet->setRow(0, 20, book->format(4096))), "too many different cell formats");
}

TEST_F(XlsLayout, ColumnsSplitRunsAndKeepTheirOwnFormats) {
  // A width of 10 is saved as 10 * 256 + 183 = 0x0AB7, and 300 is held to 255, 0xFFB7. Columns 3
  // and 4 take the second width but keep the first call's format, so the runs split there.
  sheet->setCol(3, 9, 10, book->format(16));
  sheet->setCol(1, 4, 300);
  EXPECT_EQ(failure(sheet->setCol(9, 9, NAN)), "number must be finite");
  // This splits columns 5 to 9 into 5, 6 and 7 to 9. The width stays in the record of column 6, so
  // showing it brings 10 back.
  sheet->setColHidden(6, true);
  expectSaved(ColInfo,
              {"0100 0200 B7FF 0000 0200 0000", "0300 0400 B7FF 1000 0200 0000", "0500 0500 B70A 1000 0200 0000",
               "0600 0600 B70A 1000 0300 0000", "0700 0900 B70A 1000 0200 0000"});
  EXPECT_EQ(sheet->colWidthPx(6), 0);
  sheet->setColHidden(6, false);
  EXPECT_EQ(sheet->colWidth(6), 10);
  EXPECT_EQ(failure(sheet->setCol(5, 3, 1)), "colLast must be greater than or equal to colFirst");
  EXPECT_EQ(failure(sheet->setCol(0, 256, 1)), "col must be in range 0-255");
}

TEST_F(XlsLayout, ANegativeWidthFitsEachColumnThatHasSomethingToMeasure) {
  sheet->writeStr(0, 0, "12345");
  sheet->writeStr(0, 2, "a text that a merged range holds");
  sheet->setMerge(0, 0, 2, 3);
  // Column 1 is empty and column 2 holds only the text of a merged range, so neither gets a
  // record. Column 0 comes to 44 pixels.
  EXPECT_TRUE(sheet->setCol(0, 2, -1));
  EXPECT_EQ(sheet->colWidthPx(0), 5 * 7 + 4 + 5);
  EXPECT_EQ(only(ColInfo, saved()).size(), 1u);
}

TEST_F(XlsLayout, NewRowsAndColumnsTakeTheSheetsDefaults) {
  // The defaults are 0x0190 = 400 twentieths, or 20 points, and 0x1400 / 256 = 20 characters of 7
  // pixels, or 140. Records made by hiding and grouping must carry them too.
  load({hexRecord(DefaultRowHeight, "0000 9001"), hexRecord(DxGCol, "0014")});
  sheet->writeNum(0, 0, 1);
  sheet->setRowHidden(1, true);
  sheet->groupRows(2, 2, false);
  sheet->groupCols(2, 2, false);
  reload();
  for (int line = 0; line < 5; ++line) {
    EXPECT_EQ(sheet->rowHeight(line), 20);
    EXPECT_EQ(sheet->colWidthPx(line), 140);
  }
  sheet->setDefaultRowHeight(30);
  reload();
  EXPECT_EQ(sheet->defaultRowHeight(), 30);
  EXPECT_EQ(sheet->rowHeight(9), 30);
}

TEST_F(XlsLayout, GroupsOfRowsNestAndMarkTheirSummary) {
  sheet->groupRows(2, 3, false);
  sheet->groupRows(3, 3, true);
  sheet->setRow(2, 15);
  // Row 2 is in a group and row 1 is not, so this range would cross the group's edge.
  EXPECT_EQ(failure(sheet->groupRows(1, 2, false)), "detect overlap");
  EXPECT_EQ(failure(sheet->groupRows(3, 2, false)), "must be rowFirst <= rowLast");
  EXPECT_EQ(failure(sheet->groupRows(3, 65536, false)), "rowLast must be in range 0-65535");
  // From here a summary stands above its group. Row 0 has no row above it, so grouping it adds no
  // record but its own.
  sheet->setGroupSummaryBelow(false);
  sheet->groupRows(0, 0, false);
  expectSaved(Row, {"0200 0000 0000 2C01 0000 0000 4101 0000", "0300 0000 0000 FF00 0000 0000 2201 0F00",
                    "0400 0000 0000 FF00 0000 0000 1001 0F00", "0000 0000 0000 FF00 0000 0000 0101 0F00"});
  // The saved number is the highest level plus one: two levels give 3, and the seven of the
  // columns below give 8.
  expectSaved(Guts, {"0000 0000 0300 0000"});
  expectSaved(WsBool, {"8104"});
}

TEST_F(XlsLayout, GroupsOfColumnsEndAtLevelSeven) {
  sheet->setCol(0, 3, 10);
  sheet->groupCols(3, 4, false);
  for (int level = 2; level <= 7; ++level) sheet->groupCols(4, 4, true);
  EXPECT_EQ(failure(sheet->groupCols(2, 4, false)), "exceeded outline level");
  EXPECT_EQ(failure(sheet->groupCols(-1, 4, false)), "colFirst must be in range 0-255");
  expectSaved(ColInfo, {"0000 0200 B70A 0000 0200 0000", "0300 0300 B70A 0000 0201 0000",
                        "0400 0400 2409 0F00 0107 0000", "0500 0500 2409 0F00 0010 0000"});
  expectSaved(Guts, {"0000 0000 0000 0800"});
}

TEST_F(XlsLayout, SettingsMoveWholeWithTheirLines) {
  load(
      {hexRecord(ColInfo, "0100 0001 B70A 1000 0102 0000"), hexRecord(Row, "0500 0000 0000 2C01 0000 0000 B201 1000")});
  // Row 5 goes to 6. The run of columns 1 to 256 splits round the new columns 2 and 3, and its end
  // is cut to 255.
  sheet->insertRow(1, 1);
  sheet->insertCol(2, 3);
  expectSaved(Row, {"0600 0000 0000 2C01 0000 0000 B201 1000", "0100 0000 0000 FF00 0000 0000 4001 0000"});
  expectSaved(ColInfo,
              {"0100 0100 B70A 1000 0102 0000", "0200 0300 2509 0000 0200 0000", "0400 FF00 B70A 1000 0102 0000"});
  // Row 6 goes to 3, and columns 4 to 255 go to 1 to 252, 0xFC. The clear after it covers every
  // column and yet leaves the column settings.
  sheet->removeRow(0, 2);
  sheet->removeCol(1, 3);
  sheet->clear(0, 2, 0, 255);
  expectSaved(Row, {"0300 0000 0000 2C01 0000 0000 B201 1000"});
  expectSaved(ColInfo, {"0100 FC00 B70A 1000 0102 0000"});
}

TEST_F(XlsLayout, WhatIsPushedOverTheEdgeIsCutOff) {
  sheet->writeNum(65535, 0, 1);
  sheet->writeNum(0, 255, 1);
  sheet->setMerge(65530, 65534, 1, 1);
  sheet->setMerge(65534, 65535, 2, 2);
  sheet->setMerge(2, 2, 250, 255);
  // The new rows part the merge over rows 65530 to 65534: its first two rows stay, and the rest
  // goes to 65534 to 65536, cut to 65535. The merge that starts at 65534 would start at 65536 and
  // is lost. Of columns 250 to 255, the new columns leave 250 to 253.
  sheet->insertRow(65532, 65533);
  sheet->insertCol(254, 255);
  expectSaved(MergeCells, {"0300 FAFF FBFF 0100 0100 0200 0200 FA00 FD00 FEFF FFFF 0100 0100"});
  EXPECT_EQ(sheet->lastFilledRow(), 0);
}

TEST_F(XlsLayout, EditsCheckTheirBlocks) {
  sheet->writeNum(0, 0, 1);
  sheet->setMerge(0, 0, 0, 255);
  EXPECT_EQ(failure(sheet->insertRow(-1, 0)), "rowFirst must be in range 0-65535");
  EXPECT_EQ(failure(sheet->removeCol(0, 256)), "colLast must be in range 0-255");
  EXPECT_EQ(failure(sheet->removeRow(3, 2)), "rowLast must be greater than or equal to rowFirst");
  EXPECT_EQ(failure(sheet->clear(0, 0, 1, 0)), "colLast must be greater than or equal to colFirst");
  // Unlike insertion and removal, clear cuts its block to the sheet. A block wholly above the
  // sheet clears nothing and still succeeds.
  EXPECT_TRUE(sheet->clear(-5, -1, 0, 0));
  EXPECT_EQ(sheet->readNum(0, 0), 1);
  EXPECT_TRUE(sheet->clear(-10, 70000, -1, 300));
  EXPECT_EQ(sheet->lastRow(), 0);
  EXPECT_EQ(sheet->mergeSize(), 1) << "a range over the whole first row stays";
}

}  // namespace
}  // namespace celvo::test
