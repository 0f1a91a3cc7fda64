/*
 * Sets book-wide options, then checks them in the saved workbook part and, after a reload, through
 * the getters. The fixture saves the book afresh each time it hands out that part, so a test can
 * change the book and look again.
 */
#include "support/files.h"
#include "support/packages.h"

namespace celvo::test {
namespace {

class XmlSettings : public XlsxTest {
 protected:
  std::string workbookXml() { return savedParts(*book).at("xl/workbook.xml"); }
};

TEST_F(XmlSettings, TheDefaultsAreNotWritten) {
  book->setDate1904(false);
  book->setCalcMode(CALCMODETYPE_AUTO);
  EXPECT_FALSE(book->isDate1904() || book->refR1C1() || book->isTemplate() || book->isWriteProtected());
  EXPECT_EQ(book->calcMode(), CALCMODETYPE_AUTO);
  EXPECT_FALSE(contains(workbookXml(), "date1904"));
  EXPECT_FALSE(contains(workbookXml(), "calcMode"));
}

TEST_F(XmlSettings, SurviveASave) {
  book->setRefR1C1(true);
  book->setCalcMode(CALCMODETYPE_AUTONOTABLE);
  // The value 3 doesn't replace the mode set before it: the markup below still says autoNoTable.
  book->setCalcMode(static_cast<CalcModeType>(3));
  book->setDate1904(true);
  book->setTemplate(true);
  EXPECT_TRUE(contains(workbookXml(), R"(<calcPr calcId="125725" refMode="R1C1" calcMode="autoNoTable")"));

  reload();
  EXPECT_TRUE(book->isDate1904() && book->refR1C1() && book->isTemplate());
  EXPECT_EQ(book->calcMode(), CALCMODETYPE_AUTONOTABLE);
  // In the 1904 system January 1 is day 0, so January 2 is 1.
  EXPECT_EQ(book->datePack(1904, 1, 2), 1.0);
  // The loaded book carries date1904, so turning it off writes a 0; a new book leaves the
  // attribute out.
  book->setDate1904(false);
  EXPECT_TRUE(contains(workbookXml(), R"(date1904="0")"));
}

TEST_F(XmlSettings, FileSharingMeansWriteProtected) {
  Parts parts = packageWithSheet();
  replaceFirst(parts["xl/workbook.xml"], "<sheets", R"(<fileSharing readOnlyRecommended="1"/><sheets)");
  EXPECT_TRUE(loadedParts(parts)->isWriteProtected());
}

TEST_F(XmlSettings, ABookWithOnlyItsInformationHasNoStyles) {
  const TempDir folder;
  ASSERT_TRUE(book->save((folder / "book.xlsx").c_str()));
  ASSERT_TRUE(book->loadInfo((folder / "book.xlsx").c_str()));
  // loadInfo leaves the book without styles, so calls that need them return null or COLOR_NONE.
  EXPECT_EQ(book->addFormat(), nullptr);
  EXPECT_EQ(book->addRichString(), nullptr);
  EXPECT_EQ(book->defaultFont(nullptr), nullptr);
  EXPECT_EQ(book->colorPack(1, 2, 3), COLOR_NONE);
  EXPECT_EQ(message(), "workbook relationships are not found");
}

}  // namespace
}  // namespace celvo::test
