#include <climits>
#include <tuple>

#include "support/books.h"

namespace celvo::test {
namespace {

template <class Ch>
void decorate(IFormatT<Ch>& format) {
  format.setAlignH(ALIGNH_DISTRIBUTED);
  format.setAlignV(ALIGNV_TOP);
  format.setWrap(true);
  format.setRotation(135);
  format.setIndent(3);
  format.setShrinkToFit(true);
  format.setBorder(BORDERSTYLE_THIN);
  format.setBorderRight(BORDERSTYLE_SLANTDASHDOT);
  format.setBorderTop(BORDERSTYLE_DOUBLE);
  format.setBorderBottom(BORDERSTYLE_HAIR);
  format.setBorderColor(COLOR_RED);
  format.setBorderRightColor(COLOR_GOLD);
  format.setBorderTopColor(COLOR_TEAL);
  format.setBorderBottomColor(COLOR_ROSE);
  format.setBorderDiagonal(BORDERDIAGONAL_UP);
  format.setBorderDiagonalStyle(BORDERSTYLE_DASHED);
  format.setBorderDiagonalColor(COLOR_BLUE);
  format.setFillPattern(FILLPATTERN_LIGHTGRID);
  format.setPatternForegroundColor(COLOR_LIME);
  format.setPatternBackgroundColor(COLOR_TAN);
  format.setLocked(false);
  format.setHidden(true);
}

template <class Ch>
void expectDecorated(const IFormatT<Ch>& f) {
  EXPECT_EQ(std::tuple(f.alignH(), f.alignV(), f.wrap(), f.rotation(), f.indent(), f.shrinkToFit()),
            std::tuple(ALIGNH_DISTRIBUTED, ALIGNV_TOP, true, 135, 3, true));
  EXPECT_EQ(std::tuple(f.borderLeft(), f.borderRight(), f.borderTop(), f.borderBottom()),
            std::tuple(BORDERSTYLE_THIN, BORDERSTYLE_SLANTDASHDOT, BORDERSTYLE_DOUBLE, BORDERSTYLE_HAIR));
  EXPECT_EQ(std::tuple(f.borderLeftColor(), f.borderRightColor(), f.borderTopColor(), f.borderBottomColor()),
            std::tuple(COLOR_RED, COLOR_GOLD, COLOR_TEAL, COLOR_ROSE));
  EXPECT_EQ(std::tuple(f.borderDiagonal(), f.borderDiagonalStyle(), f.borderDiagonalColor()),
            std::tuple(BORDERDIAGONAL_UP, BORDERSTYLE_DASHED, COLOR_BLUE));
  EXPECT_EQ(std::tuple(f.fillPattern(), f.patternForegroundColor(), f.patternBackgroundColor()),
            std::tuple(FILLPATTERN_LIGHTGRID, COLOR_LIME, COLOR_TAN));
  EXPECT_EQ(std::tuple(f.locked(), f.hidden()), std::tuple(false, true));
}

void decorate(IFontT<char>& font) {
  font.setSize(14);
  font.setItalic(true);
  font.setStrikeOut(true);
  font.setColor(COLOR_GREEN);
  font.setBold(true);
  font.setScript(SCRIPT_SUBSCRIPT);
  font.setUnderline(UNDERLINE_DOUBLEACCOUNTING);
  font.setName("宋体");
}

void expectDecorated(const IFontT<char>& f) {
  EXPECT_EQ(std::tuple(f.size(), f.italic(), f.strikeOut(), f.color(), f.bold(), f.script(), f.underline()),
            std::tuple(14, true, true, COLOR_GREEN, true, SCRIPT_SUBSCRIPT, UNDERLINE_DOUBLEACCOUNTING));
  EXPECT_STREQ(f.name(), "宋体");
}

using Formats = FamilyTest;
FOR_BOTH_FAMILIES(Formats);

TEST_P(Formats, EveryPropertySurvivesASave) {
  IFormatT<char>* format = book->addFormat();
  IFontT<char>* font = book->addFont();
  decorate(*format);
  decorate(*font);
  ASSERT_TRUE(format->setFont(font));
  format->setNumFormat(book->addCustomNumFormat("0.0 \"€\""));
  EXPECT_EQ(book->format(book->formatSize() - 1), format);
  EXPECT_EQ(book->font(book->fontSize() - 1), font);
  ASSERT_TRUE(sheet->writeNum(0, 0, 1, format));

  reload();
  format = sheet->cellFormat(0, 0);
  expectDecorated(*format);
  expectDecorated(*format->font());
  EXPECT_STREQ(book->customNumFormat(format->numFormat()), "0.0 \"€\"");
}

TEST_P(Formats, AreCopiedFromABookOfEitherFamilyWhateverItsColourMode) {
  for (const Family sourceFamily : {Family::xls, Family::xlsx}) {
    SCOPED_TRACE(extensionOf(sourceFamily));
    BookPtr<> source = newBook(sourceFamily);
    IFormatT<char>* original = source->addFormat();
    decorate(*original);
    original->setFont(source->addFont());
    decorate(*original->font());
    source->addCustomNumFormat("unused");
    original->setNumFormat(source->addCustomNumFormat("0.000"));
    source->setRgbMode(true);
    const bool sourceMode = source->rgbMode();

    IFormatT<char>* copy = book->addFormat(original);
    EXPECT_EQ(message(), "ok");
    EXPECT_EQ(source->rgbMode(), sourceMode);
    EXPECT_FALSE(book->rgbMode());
    source.reset();
    expectDecorated(*copy);
    expectDecorated(*copy->font());
    EXPECT_EQ(copy->numFormat(), book->addCustomNumFormat("0.000"));
  }
}

TEST_P(Formats, AnIndentIsKeptAsTheLargestThatTheFileHolds) {
  const int largest = isXls() ? 15 : 255;
  const std::vector<std::pair<int, int>> cases = {
      {0, 0},        {1, 1},         {15, 15},   {16, std::min(16, largest)},
      {20, 20},      {250, 250},     {255, 255}, {256, 255},
      {100000, 255}, {INT_MAX, 255}, {-1, 0},    {INT_MIN, 0}};
  for (size_t row = 0; row < cases.size(); ++row) {
    IFormatT<char>* format = book->addFormat();
    format->setIndent(cases[row].first);
    sheet->writeNum(static_cast<int>(row), 0, 1, format);
  }
  IFormatT<char>* refused = book->addFormat();
  refused->setIndent(7);
  refused->setIndent(-3);
  sheet->writeNum(static_cast<int>(cases.size()), 0, 1, refused);

  reload();
  for (size_t row = 0; row < cases.size(); ++row) {
    EXPECT_EQ(sheet->cellFormat(static_cast<int>(row), 0)->indent(), std::min(cases[row].second, largest))
        << cases[row].first;
  }
  EXPECT_EQ(sheet->cellFormat(static_cast<int>(cases.size()), 0)->indent(), 7);
}

TEST_P(Formats, ACopiedIndentIsKeptAsTheLargestThatTheFileHolds) {
  for (const Family sourceFamily : {Family::xls, Family::xlsx}) {
    SCOPED_TRACE(extensionOf(sourceFamily));
    BookPtr<> source = newBook(sourceFamily);
    IFormatT<char>* original = source->addFormat();
    original->setIndent(20);
    EXPECT_EQ(book->addFormat(original)->indent(), std::min(original->indent(), isXls() ? 15 : 255));
  }
}

TEST_P(Formats, WorkThroughTheWideInterface) {
  const BookPtr<wchar_t> wide = newBook<wchar_t>(family());
  IFormatT<wchar_t>* format = wide->addFormat();
  decorate(*format);
  format->setFont(wide->addFont());
  format->font()->setName(L"宋体");
  format->setNumFormat(wide->addCustomNumFormat(L"0 \U0001F600"));

  const IFormatT<wchar_t>* copy = wide->addFormat(format);
  expectDecorated(*copy);
  EXPECT_STREQ(copy->font()->name(), L"宋体");
  EXPECT_STREQ(wide->customNumFormat(copy->numFormat()), L"0 \U0001F600");
}

TEST_P(Formats, BadInputIsRefused) {
  EXPECT_EQ(book->format(-1), nullptr);
  EXPECT_EQ(message(), "index is out of range");
  EXPECT_EQ(book->font(book->fontSize()), nullptr);
  EXPECT_EQ(message(), "index is out of range");
  EXPECT_EQ(book->customNumFormat(300), nullptr);
  EXPECT_EQ(message(), "custom number format not found");
  EXPECT_EQ(book->addCustomNumFormat(nullptr), 0);
  EXPECT_EQ(message(), "custom number format not found");

  IFormatT<char>* format = book->addFormat();
  EXPECT_FALSE(format->setFont(nullptr));
  EXPECT_FALSE(format->setFont(newBook(family())->font(0)));
  EXPECT_FALSE(format->setRotation(-1));
  EXPECT_TRUE(format->setRotation(255));
}

TEST_P(Formats, TheDefaultFontIsTheFirst) {
  book->setDefaultFont("Verdana", 9);
  reload();
  int size = 0;
  EXPECT_STREQ(book->defaultFont(&size), "Verdana");
  EXPECT_EQ(size, 9);
  EXPECT_STREQ(book->font(0)->name(), "Verdana");
}

TEST_P(Formats, ARichStringKeepsItsRunsAndTheirFonts) {
  IRichStringT<char>* string = book->addRichString();
  IFontT<char>* font = string->addFont();
  decorate(*font);
  string->addText("Grüße ", font);
  string->addText("😀", string->addFont());
  ASSERT_TRUE(sheet->writeRichStr(0, 0, string));
  sheet->writeStr(1, 0, "Grüße 😀");

  reload();
  EXPECT_STREQ(sheet->readStr(0, 0), "Grüße 😀");
  EXPECT_TRUE(sheet->isRichStr(0, 0));
  EXPECT_FALSE(sheet->isRichStr(1, 0));
  string = sheet->readRichStr(0, 0);
  ASSERT_EQ(string->textSize(), 2);
  EXPECT_STREQ(string->getText(0, &font), "Grüße ");
  expectDecorated(*font);
  EXPECT_STREQ(string->getText(1, &font), "😀");
  EXPECT_FALSE(font->bold());
}

}  // namespace
}  // namespace celvo::test
