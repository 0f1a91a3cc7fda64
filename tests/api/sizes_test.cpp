// Column widths as both families keep them: no route sets a column wider than the 255 characters that a sheet holds.

#include <limits>
#include <string>

#include "support/books.h"

namespace celvo::test {
namespace {

using Sizes = FamilyTest;
FOR_BOTH_FAMILIES(Sizes);

/// The pixels of a column of 255 characters of the default font, whose digits are 7 pixels wide.
constexpr int widestPx = 255 * 7 + 5;
constexpr int defaultPx = 64;

TEST_P(Sizes, AWidthBeyond255CharactersIsKeptAs255) {
  struct Case {
    double width;
    double chars;
    int px;
  };
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {{infinity, 255, widestPx}, {1e300, 255, widestPx},      {1e10, 255, widestPx},
                        {300, 255, widestPx},      {256, 255, widestPx},        {255.5, 255, widestPx},
                        {255, 255, widestPx},      {254, 254, widestPx - 7},    {0, 0, 0},
                        {-1, 8.43, defaultPx},     {-infinity, 8.43, defaultPx}};
  for (int col = 0; col < static_cast<int>(std::size(cases)); ++col) {
    EXPECT_TRUE(sheet->setCol(col, col, cases[col].width)) << cases[col].width;
  }
  for (const bool loaded : {false, true}) {
    if (loaded) reload();
    for (int col = 0; col < static_cast<int>(std::size(cases)); ++col) {
      EXPECT_EQ(sheet->colWidth(col), cases[col].chars) << cases[col].width << (loaded ? " loaded" : "");
      EXPECT_EQ(sheet->colWidthPx(col), cases[col].px) << cases[col].width << (loaded ? " loaded" : "");
    }
  }
}

TEST_P(Sizes, AColumnFittedToALongTextStopsAt255Characters) {
  const std::string text(4000, 'W');
  sheet->writeStr(0, 0, text.c_str());
  sheet->writeStr(0, 1, text.c_str());
  sheet->writeStr(0, 2, "short");
  EXPECT_TRUE(sheet->setCol(0, 0, -1));
  sheet->setAutoFitArea(0, 1, -1, 2);
  reload();
  EXPECT_EQ(sheet->colWidth(0), 255);
  EXPECT_EQ(sheet->colWidth(1), 255);
  EXPECT_LT(sheet->colWidth(2), 10);
}

}  // namespace
}  // namespace celvo::test
