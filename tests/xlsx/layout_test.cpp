/*
 * Checks column widths, row heights, hiding, grouping, page breaks and print settings, both as the
 * sheet reports them and as the saved XML holds them. The methods count rows and columns from
 * zero, the XML elements for them from one, so column 5 is saved as min='6'. Refused calls are
 * tested by saving the sheet before and after and comparing the two. The last tests load numbers
 * outside the allowed range, which must read as an error or a limit while the sheet is not harmed
 * by them.
 */
#include <climits>
#include <functional>
#include <limits>

#include "sheet_fixture.h"

namespace celvo::test {
namespace {

using XmlLayout = XmlSheetTest;

TEST_F(XmlLayout, Defaults) {
  // The column is beyond the last one, 16383, and still gives the default width.
  EXPECT_EQ(sheet->colWidthPx(20000), 64);
  EXPECT_EQ(sheet->colWidth(0), 8.43);
  EXPECT_EQ(sheet->rowHeight(10), 15);
  EXPECT_EQ(sheet->rowHeightPx(10), 20);
  sheet->setDefaultRowHeight(20);
  // Points become pixels at 96 per 72, so 20 points are 26.67 pixels, cut to 26.
  EXPECT_EQ(sheet->rowHeightPx(10), 26);
  EXPECT_EQ(saved("sheetFormatPr"), "<sheetFormatPr defaultRowHeight='20' customHeight='1'/>");

  load("<sheetFormatPr defaultColWidth='20' defaultRowHeight='15'/><sheetData/>");
  // A width in the file already includes the padding, so 20 characters of 7 pixels make 140.
  EXPECT_EQ(sheet->colWidthPx(0), 140);
}

TEST_F(XmlLayout, SettingColumnsCutsRangesAndFillsHoles) {
  load("<cols><col min='1' max='10' width='5' bestFit='1'/></cols><sheetData/>");
  // Column 6 is cut out of the range 1 to 10, which leaves three ranges with the old attributes.
  // The saved width adds 5 pixels of padding to 20 characters: 5/7 cut down to 256ths is
  // 0.7109375.
  sheet->setCol(5, 5, 20, nullptr, false);
  EXPECT_EQ(saved("cols"),
            "<col min='1' max='5' width='5' bestFit='1'/>"
            "<col min='6' max='6' width='20.7109375' bestFit='1' customWidth='1'/>"
            "<col min='7' max='10' width='5' bestFit='1'/>");
  EXPECT_EQ(sheet->colWidth(5), 20);

  load("<cols><col min='7' max='7'/><col min='4' max='5'/></cols><sheetData/>");
  sheet->setCol(2, 7, 0, book->format(2), true);
  std::string expected;
  // Existing ranges are changed where they stand, and the holes at 3, 6 and 8 are filled by new
  // ranges after them. A width of 0 gets no padding.
  for (const char* bounds : {"7' max='7", "4' max='5", "3' max='3", "6' max='6", "8' max='8"}) {
    expected += "<col min='" + std::string(bounds) + "' width='0' style='2' hidden='1' customWidth='1'/>";
  }
  EXPECT_EQ(saved("cols"), expected);
  // This cuts column 4 out of the range 4 to 5, so its neighbour has to stay hidden.
  sheet->setColHidden(3, false);
  EXPECT_FALSE(sheet->colHidden(3));
  EXPECT_TRUE(sheet->colHidden(4));
}

TEST_F(XmlLayout, FirstOfOverlappingRangesDecides) {
  load("<cols><col min='3' max='3' width='10'/><col min='1' max='9' width='20'/><col min='2' max='2'/></cols>");
  // Column 3 lies in two ranges, and the one that comes first in the file gives 10 times 7 pixels.
  // Column 6 is just in the wide range.
  EXPECT_EQ(sheet->colWidthPx(2), 70);
  EXPECT_EQ(sheet->colWidthPx(5), 140);
  // The new width has to land in the range that decides, or the reload would show another one.
  sheet->setCol(2, 2, 30, nullptr, false);
  reload();
  EXPECT_EQ(sheet->colWidth(2), 30);
}

TEST_F(XmlLayout, NegativeWidthFitsEachColumn) {
  sheet->writeStr(0, 0, "a rather long text in the first column", nullptr, CELLTYPE_STRING);
  sheet->writeNum(0, 1, 5, nullptr);
  // A negative width fits each column to its own content. The third is empty and keeps the
  // default.
  ASSERT_TRUE(sheet->setCol(0, 2, -1, nullptr, false));
  EXPECT_GT(sheet->colWidth(0), 25);
  EXPECT_LT(sheet->colWidth(1), 3);
  EXPECT_EQ(sheet->colWidth(2), 8.43);
}

TEST_F(XmlLayout, RowSettings) {
  sheet->setRow(3, 25.5, book->format(0), true);
  // Height 0 and a null format leave the earlier ones in place, so this call merely shows the row
  // again.
  sheet->setRow(3, 0, nullptr, false);
  // Showing a row that does not exist yet still creates an empty element for it.
  sheet->setRowHidden(7, false);
  sheet->setRowHidden(8, true);
  EXPECT_EQ(saved(),
            "<row r='4' s='0' customFormat='1' ht='25.5' customHeight='1'/><row r='8'/><row r='9' hidden='1'/>");
  EXPECT_EQ(sheet->rowHeightPx(3), 34);
  EXPECT_TRUE(sheet->rowHidden(8));
}

TEST_F(XmlLayout, CollapsedGroupMarksItsSummarySide) {
  // The row below a collapsed group carries the mark, here row 4. The second call nests row 2 one
  // level deeper.
  sheet->groupRows(1, 2, true);
  sheet->groupRows(1, 1, false);
  // Nothing lies below the last row, so this group is saved without a mark.
  sheet->groupRows(1048575, 1048575, true);
  sheet->setGroupSummaryBelow(false);
  // With the summary above, the mark goes to row 6. The mark made earlier on row 4 does not move.
  sheet->groupRows(6, 6, true);
  EXPECT_EQ(saved(),
            "<row r='2' hidden='1' outlineLevel='2'/><row r='3' hidden='1' outlineLevel='1'/><row r='4' collapsed='1'/>"
            "<row r='6' collapsed='1'/><row r='7' hidden='1' outlineLevel='1'/>"
            "<row r='1048576' hidden='1' outlineLevel='1'/>");
  EXPECT_EQ(saved("sheetPr"), "<outlinePr summaryBelow='0'/>");

  load("<cols><col min='1' max='4' width='5'/></cols><sheetData/>");
  // The summary column 3 is cut out of the range 1 to 4, so that the mark applies to it alone.
  sheet->groupCols(0, 1, true);
  EXPECT_EQ(saved("cols"),
            "<col min='1' max='2' width='5' hidden='1' outlineLevel='1'/><col min='3' max='3' width='5' collapsed='1'/>"
            "<col min='4' max='4' width='5'/>");
}

TEST_F(XmlLayout, RefusalsChangeNothing) {
  // Seven levels are the most that a row or column can have, so the next call at the same place is
  // refused.
  for (int level = 0; level < 7; ++level) {
    ASSERT_TRUE(sheet->groupRows(1, 1, false));
    ASSERT_TRUE(sheet->groupCols(1, 1, false));
  }
  const std::string before = saved("worksheet");
  const auto other = newBook(Family::xlsx);
  EXPECT_EQ(refusal(sheet->groupRows(1, 1, true)), "exceeded outline level");
  EXPECT_EQ(refusal(sheet->groupCols(1, 1, true)), "exceeded outline level");
  // The range encloses the existing group on row 1 instead of lying within it.
  EXPECT_EQ(refusal(sheet->groupRows(0, 1, false)), "detect overlap");
  EXPECT_EQ(refusal(sheet->groupCols(1, 3, false)), "detect overlap");
  EXPECT_EQ(refusal(sheet->groupRows(3, 2, false)), "must be rowFirst <= rowLast");
  EXPECT_EQ(refusal(sheet->groupCols(3, 2, false)), "must be colFirst <= colLast");
  // The upper bound is checked before rows are touched, so even a huge number is refused at once.
  EXPECT_EQ(refusal(sheet->groupRows(5, 2000000000, false)), badRow);
  EXPECT_EQ(refusal(sheet->groupCols(-1, 0, false)), badCol);
  EXPECT_EQ(refusal(sheet->setRow(-1, 20, nullptr, false)), badRow);
  EXPECT_EQ(refusal(sheet->setRowHidden(1048576, true)), badRow);
  // The range is both off the sheet and reversed; the column check comes first and decides the
  // message.
  EXPECT_EQ(refusal(sheet->setCol(16384, 0, 5, nullptr, false)), badCol);
  EXPECT_EQ(refusal(sheet->setCol(5, 4, 5, nullptr, false)), "colLast must be greater than or equal to colFirst");
  // A format of another book is refused, also with a width of -1, and no column may be fitted
  // before that is noticed.
  EXPECT_FALSE(sheet->setCol(4, 5, -1, other->addFormat(nullptr), false));
  EXPECT_FALSE(sheet->setRow(4, 20, other->addFormat(nullptr), false));
  EXPECT_EQ(saved("worksheet"), before);
}

TEST_F(XmlLayout, BadNumbersFailAndChangeNothing) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string zoom = "zoom must be in range 10-400";
  const std::string notFinite = "number must be finite";
  const std::string margin = "margin must be at least 0 and less than 49";
  // These settings give the comparison at the end something to lose, should a refused call reset
  // the print fit or drop a page break.
  sheet->setPrintFit(2, 3);
  sheet->setHorPageBreak(4, true);
  const std::string before = saved("worksheet");
  // The cases cover values just outside a limit, such as 9 and 401 for the zoom or 32768 pages,
  // and values far off. Removing a break at a bad row is refused like adding one. A given format
  // or hidden flag must not be applied when the number beside it is bad.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { sheet->setHorPageBreak(-5, true); }, badRow},
      {[&] { sheet->setHorPageBreak(-5, false); }, badRow},
      {[&] { sheet->setHorPageBreak(1048576, true); }, badRow},
      {[&] { sheet->setVerPageBreak(-1, true); }, badCol},
      {[&] { sheet->setVerPageBreak(16384, true); }, badCol},
      {[&] { sheet->setZoom(0); }, zoom},
      {[&] { sheet->setZoom(-50); }, zoom},
      {[&] { sheet->setZoom(9); }, zoom},
      {[&] { sheet->setZoom(401); }, zoom},
      {[&] { sheet->setPrintZoom(0); }, zoom},
      {[&] { sheet->setPrintZoom(-50); }, zoom},
      {[&] { sheet->setPrintZoom(401); }, zoom},
      {[&] { sheet->setPrintFit(-1, 1); }, "pages must be in range 0-32767"},
      {[&] { sheet->setPrintFit(1, -1); }, "pages must be in range 0-32767"},
      {[&] { sheet->setPrintFit(70000, 1); }, "pages must be in range 0-32767"},
      {[&] { sheet->setPrintFit(1, 32768); }, "pages must be in range 0-32767"},
      {[&] { sheet->setPaper(static_cast<Paper>(-1)); }, "paper must not be negative"},
      {[&] { sheet->setCol(1, 2, nan, nullptr, true); }, notFinite},
      {[&] { sheet->setCol(1, 2, nan, book->format(2), true); }, notFinite},
      {[&] { sheet->setRow(1, inf, nullptr, true); }, notFinite},
      {[&] { sheet->setRow(1, -inf, nullptr, false); }, notFinite},
      {[&] { sheet->setRow(1, nan, book->format(2), false); }, notFinite},
      {[&] { sheet->setDefaultRowHeight(inf); }, notFinite},
      {[&] { sheet->setDefaultRowHeight(nan); }, notFinite},
      {[&] { sheet->setMarginLeft(nan); }, notFinite},
      {[&] { sheet->setMarginBottom(-inf); }, notFinite},
      {[&] { sheet->setHeader("&C page", inf); }, notFinite},
      {[&] { sheet->setFooter("&C page", nan); }, notFinite},
      {[&] { sheet->setMarginLeft(-0.01); }, margin},
      {[&] { sheet->setMarginRight(49); }, margin},
      {[&] { sheet->setMarginTop(1e10); }, margin},
      {[&] { sheet->setMarginBottom(-5); }, margin},
      {[&] { sheet->setHeader("&C page", -5); }, margin},
      {[&] { sheet->setFooter("&C page", 49); }, margin},
  };
  for (const auto& [call, failure] : cases) {
    call();
    // These setters are judged by the message they leave, since the calls in the table pass no
    // result on.
    EXPECT_EQ(message(), failure) << &failure - &cases[0].second;
  }
  EXPECT_EQ(saved("worksheet"), before);

  sheet->setZoom(10);
  sheet->setPrintZoom(400);
  // Both ends of the zoom range are allowed, and a call that succeeds sets the message back to
  // "ok".
  EXPECT_EQ(std::tuple(sheet->zoom(), sheet->printZoom(), message()), std::tuple(10, 400, "ok"));
  // A negative number is allowed here, unlike one that is not finite.
  EXPECT_TRUE(sheet->setRow(1, -1, nullptr, false) && sheet->setCol(1, 1, -1, nullptr, false));
  sheet->setPrintFit(0, 0);
  EXPECT_EQ(message(), "ok");
}

TEST_F(XmlLayout, LoadedPageBreaksOutsideTheSheetAreNotReadAsOthers) {
  load(
      "<sheetData/><rowBreaks><brk id='4294967291'/><brk id='7'/></rowBreaks>"
      "<colBreaks><brk id='16384'/></colBreaks>");
  // Forced into 32 bits the id would read as -5. It gives -1 with a message instead, and still
  // counts as break 0, so the valid one keeps index 1.
  EXPECT_EQ(sheet->getHorPageBreak(0), -1);
  EXPECT_EQ(message(), badRow);
  EXPECT_EQ(sheet->getHorPageBreak(1), 7);
  EXPECT_EQ(sheet->getVerPageBreak(0), -1);
  EXPECT_EQ(message(), badCol);
}

TEST_F(XmlLayout, LoadedWidthsBeyond255CharactersReadAs255AndAreSavedAsTheyCame) {
  const std::string cols = "<col min='1' max='1' width='1e300'/><col min='2' max='2' width='300' customWidth='1'/>";
  for (const char* defaults : {"defaultColWidth='1e300'", "baseColWidth='4000000000'", "baseColWidth='300'"}) {
    load("<sheetFormatPr " + std::string(defaults) + "/><cols>" + cols + "</cols><sheetData/>");
    // The three columns take their widths from a range, a range marked as custom and the sheet's
    // default. All are read as 255 at most.
    EXPECT_EQ(std::tuple(sheet->colWidth(0), sheet->colWidth(1), sheet->colWidth(5)), std::tuple(255, 255, 255))
        << defaults;
    // A width of 255 characters is 1785 pixels, plus 5 of padding.
    EXPECT_EQ(sheet->colWidthPx(5), 255 * 7 + 5) << defaults;
    // The limit applies to reading; the stored widths are not rewritten.
    EXPECT_EQ(saved("cols"), cols) << defaults;
  }
  // A range made for a column that had none takes the width that the column shows.
  load("<sheetFormatPr defaultColWidth='1e300'/><sheetData/>");
  EXPECT_TRUE(sheet->groupCols(5, 5, false));
  // The new range cannot repeat 1e300, so it gets the limited 255 plus the padding of 0.7109375,
  // while the default itself is saved as it came.
  EXPECT_EQ(saved("cols"), "<col min='6' max='6' width='255.7109375' outlineLevel='1'/>");
  EXPECT_EQ(saved("sheetFormatPr"), "<sheetFormatPr defaultColWidth='1e300' defaultRowHeight='15'/>");
}

TEST_F(XmlLayout, LoadedSettingsBeyondAnIntAreNotReadAsNegative) {
  load(
      "<sheetViews><sheetView workbookViewId='0' zoomScale='4294967295'/></sheetViews><sheetData/>"
      "<pageSetup paperSize='4294967295' scale='4294967286' fitToWidth='4294967295' fitToHeight='3'/>");
  int wide = 0;
  int high = 0;
  sheet->getPrintFit(&wide, &high);
  // As 32-bit signed numbers 4294967295 would be -1 and the scale 4294967286 would be -10. They
  // read as the largest int, and the ordinary height of 3 pages is not affected.
  EXPECT_EQ(std::tuple(sheet->zoom(), sheet->printZoom(), static_cast<int>(sheet->paper()), wide, high),
            std::tuple(INT_MAX, INT_MAX, INT_MAX, INT_MAX, 3));
}

}  // namespace
}  // namespace celvo::test
