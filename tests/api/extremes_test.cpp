// Legal calls and files whose cost must follow the content, not the size of the sheet.

#include "support/books.h"
#include "support/sample_book.h"

namespace celvo::test {
namespace {

// Each limit is a zero-based index, so 65535 and 1048575 name the last of 65536 and 1048576 rows.
class Extremes : public FamilyTest {
 protected:
  const int lastRow = isXls() ? 65535 : 1048575;
  const int lastCol = isXls() ? 255 : 16383;
};
FOR_BOTH_FAMILIES(Extremes);

// The unformatted cell at (9, 9) must take the format of the top left cell, while (5, 5) stays
// empty. Creating a cell for each position of an XML sheet would mean about 17 billion of them.
TEST_P(Extremes, MergingTheWholeSheetFormatsOnlyTheCellsThatExist) {
  IFormatT<char>* format = book->addFormat();
  format->setWrap(true);
  sheet->writeNum(0, 0, 1, format);
  sheet->writeNum(9, 9, 2);
  ASSERT_TRUE(sheet->setMerge(0, lastRow, 0, lastCol)) << message();
  EXPECT_EQ(sheet->cellFormat(9, 9), format);
  EXPECT_EQ(sheet->cellType(5, 5), CELLTYPE_EMPTY);
}

TEST_P(Extremes, FitsColumnsOfASheetWithCellsInTheFarCorners) {
  sheet->writeStr(0, 0, "a text that is wider than a column");
  sheet->writeStr(lastRow, lastCol, "a text that is wider than a column");
  sheet->setAutoFitArea(0, 0, 5, -1);
  EXPECT_GT(sheet->colWidth(0), 20);
  EXPECT_EQ(sheet->colWidth(lastCol), sheet->colWidth(0));
}

// One row of another height rules out a plain product of rows and height. The thousand XML reads
// would make a walk over all rows on each call show up as time.
TEST_P(Extremes, MeasuresAPictureAsTallAsTheSheet) {
  sheet->setRow(100, 90);
  const int picture = book->addPicture2(samplePng().data(), static_cast<unsigned>(samplePng().size()));
  sheet->setPicture2(1, 0, picture, 10, lastRow * 10);
  int height = 0;
  for (int i = 0; i < (isXls() ? 1 : 1000); ++i) {
    sheet->getPicture(0, nullptr, nullptr, nullptr, nullptr, nullptr, &height, nullptr, nullptr);
  }
  EXPECT_NEAR(height, lastRow * 10, 1);
}

}  // namespace
}  // namespace celvo::test
