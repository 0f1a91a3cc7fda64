/*
 * Checks that formats, fonts, number formats and rich strings keep their values through a save and
 * load, a copy from another book and the wide interface, for binary and XML books alike. The
 * decorate functions set the values that the expectDecorated functions compare, so a change to one
 * needs the same change to its partner. Pointers into a book are fetched anew after reload(). Font
 * sizes with a fraction cannot be set by a call, so a helper patches them into a saved file and
 * loads that.
 */
#include <climits>
#include <regex>
#include <tuple>

#include "support/books.h"
#include "support/packages.h"
#include "support/records.h"

namespace celvo::test {
namespace {

// The border styles and the colours all differ from one another, so a value that lands in the
// wrong property fails the comparison.
template <class Ch>
void decorate(IFormatT<Ch>& format) {
  format.setAlignH(ALIGNH_DISTRIBUTED);
  format.setAlignV(ALIGNV_TOP);
  format.setWrap(true);
  format.setRotation(135);
  format.setIndent(3);
  format.setShrinkToFit(true);
  // This sets all four sides, so it has to come before the calls for single sides, which override
  // it. The left side gets no call of its own and must end up thin; setBorderColor works the same
  // way.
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

// Grouping the values into tuples reports a whole group at once. The left border checks that the
// call for all sides reached it.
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

// The name is compared apart from the tuple, where two C strings would be compared by address and
// not by content.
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
  // A new format or font goes to the end of the book's list, and the index must give back the very
  // same object.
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
    // This takes up a custom code first, so "0.000" gets a later code here than in the target. A
    // copy that carried the bare number over would then name the wrong format.
    source->addCustomNumFormat("unused");
    original->setNumFormat(source->addCustomNumFormat("0.000"));
    source->setRgbMode(true);
    // The mode is read back instead of being taken as true, so the later check holds whether or
    // not this family accepted the call.
    const bool sourceMode = source->rgbMode();

    IFormatT<char>* copy = book->addFormat(original);
    EXPECT_EQ(message(), "ok");
    EXPECT_EQ(source->rgbMode(), sourceMode);
    EXPECT_FALSE(book->rgbMode());
    // The source goes away before the copy is examined, so the copy must own all that it refers
    // to, its font included.
    source.reset();
    expectDecorated(*copy);
    expectDecorated(*copy->font());
    // Adding a format text that the book already has returns its existing code, which shows that
    // the copy brought the text along.
    EXPECT_EQ(copy->numFormat(), book->addCustomNumFormat("0.000"));
  }
}

TEST_P(Formats, AnIndentIsKeptAsTheLargestThatTheFileHolds) {
  const int largest = isXls() ? 15 : 255;
  // Each pair holds the indent that is set and the one expected under a limit of 255; the check
  // then applies the family's own limit. Thus 20 reads back as 15 from a binary file and as 20
  // from an XML one, and 256 as 15 or 255.
  const std::vector<std::pair<int, int>> cases = {
      {0, 0},        {1, 1},         {15, 15},   {16, std::min(16, largest)},
      {20, 20},      {250, 250},     {255, 255}, {256, 255},
      {100000, 255}, {INT_MAX, 255}, {-1, 0},    {INT_MIN, 0}};
  for (size_t row = 0; row < cases.size(); ++row) {
    IFormatT<char>* format = book->addFormat();
    format->setIndent(cases[row].first);
    sheet->writeNum(static_cast<int>(row), 0, 1, format);
  }
  // A negative indent is ignored and not cut to zero: after 7 and then -3 the format still has 7.
  // The new formats in the table cannot show this, since they expect 0 either way.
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
    // The expectation starts from what the source reports, as its own limit may already have
    // applied. A reported 20 becomes 15 in a binary target and stays 20 in an XML one.
    EXPECT_EQ(book->addFormat(original)->indent(), std::min(original->indent(), isXls() ? 15 : 255));
  }
}

/// Sizes that a file can give a font, though `setSize` takes whole points: in points for an XML book, and in
/// twentieths of a point for a binary one.
struct FractionalSize {
  std::string points;
  uint16_t twips;
};
// Twentieths are the points times 20, rounded: 8.5 gives 170, while 8.33 gives 166.6 and so 167,
// which no longer converts back to 8.33.
const std::vector<FractionalSize> fractionalSizes = {{"8.5", 170},     {"11.95", 239}, {"10.25", 205},
                                                     {"409.55", 8191}, {"8.33", 167},  {"1.05", 21}};

/// A book whose last fonts have the sizes above, each used by a format that comes last too.
BookPtr<> bookWithFractionalSizes(Family family) {
  BookPtr<> book = newBook(family);
  book->addSheet("Sheet1");
  // Whole sizes that stand in for the fractional ones until the file is changed.
  const auto marker = [](size_t index) { return 300 + static_cast<int>(index); };
  // Fonts and formats are added in the order of the table, so callers can find entry i by counting
  // back from the end of either list.
  for (size_t index = 0; index < fractionalSizes.size(); ++index) {
    IFontT<char>* font = book->addFont();
    font->setSize(marker(index));
    book->addFormat()->setFont(font);
  }
  if (family == Family::xlsx) {
    Parts parts = savedParts(*book);
    for (size_t index = 0; index < fractionalSizes.size(); ++index) {
      // The marker sizes start at 300, so the search text matches only the font meant and leaves
      // the default font alone.
      replaceFirst(parts["xl/styles.xml"], "<sz val=\"" + std::to_string(marker(index)) + "\"/>",
                   "<sz val=\"" + fractionalSizes[index].points + "\"/>");
    }
    return loadedBook(family, zipped(parts));
  }
  Records records = recordsOfFile(savedBytes(*book));
  for (Biff& record : records) {
    if (record.id != RecordId::Font) continue;
    // The record starts with the height in twentieths of a point, low byte first. Marker 301 is
    // stored as 6020, and 6020 / 20 - 300 gives index 1, whose 239 is then written back as the
    // bytes EF 00.
    const int height = record.data[0] | record.data[1] << 8;
    const int index = height / 20 - marker(0);
    // Fonts that are not markers are left as they are; a 10 point font, for example, gives 200 /
    // 20 - 300 = -290.
    if (height % 20 != 0 || index < 0 || index >= std::ssize(fractionalSizes)) continue;
    record.data[0] = static_cast<uint8_t>(fractionalSizes[static_cast<size_t>(index)].twips);
    record.data[1] = static_cast<uint8_t>(fractionalSizes[static_cast<size_t>(index)].twips >> 8);
  }
  return loadedBook(family, fileOfRecords(records));
}

/// The sizes of the last `count` fonts that a book saves, in points as an XML book writes them or in twentieths of a
/// point as a binary book does.
std::vector<std::string> savedFontSizes(IBookT<char>& book, Family family, size_t count) {
  std::vector<std::string> sizes;
  if (family == Family::xlsx) {
    const std::string styles = savedParts(book)["xl/styles.xml"];
    // Only the fonts section is searched, because other parts of the style sheet, such as
    // differential formats, can hold sizes too.
    const std::string fonts = styles.substr(styles.find("<fonts"), styles.find("</fonts>") - styles.find("<fonts"));
    const std::regex sz(R"re(<sz val="([^"]*)"/>)re");
    for (auto match = std::sregex_iterator(fonts.begin(), fonts.end(), sz); match != std::sregex_iterator(); ++match) {
      sizes.push_back((*match)[1]);
    }
  } else {
    for (const Biff& font : only(RecordId::Font, recordsOfFile(savedBytes(book)))) {
      sizes.push_back(std::to_string(font.data[0] | font.data[1] << 8));
    }
  }
  // The book must have saved at least `count` fonts, or the start of this range would lie before
  // the vector.
  return std::vector<std::string>(sizes.end() - static_cast<std::ptrdiff_t>(count), sizes.end());
}

// Each size is copied twice, once as a bare font and once through a format that brings its font
// along, so two equal entries are expected per size. Fonts from the first source family stay in
// the target, which is why only the last ones are compared.
TEST_P(Formats, ACopiedFontKeepsTheFractionOfItsSize) {
  for (const Family sourceFamily : {Family::xls, Family::xlsx}) {
    SCOPED_TRACE(extensionOf(sourceFamily));
    const BookPtr<> source = bookWithFractionalSizes(sourceFamily);
    const size_t count = fractionalSizes.size();
    std::vector<std::string> expected;
    for (size_t index = 0; index < count; ++index) {
      const FractionalSize& size = fractionalSizes[index];
      // With six sizes, index 0 is the sixth entry from the end and index 5 the last one.
      IFontT<char>* font = source->font(source->fontSize() - static_cast<int>(count - index));
      IFormatT<char>* format = source->format(source->formatSize() - static_cast<int>(count - index));
      ASSERT_EQ(font, format->font());
      // The getter gives whole points and drops the fraction, so 11.95 reads as 11 though the file
      // keeps it all.
      EXPECT_EQ(font->size(), std::stoi(size.points));
      book->addFont(font);
      book->addFormat(format);
      std::string twentieths = std::to_string(size.twips / 20.0);
      // std::to_string writes six decimals, so 167 / 20 comes out as "8.350000" and is trimmed to
      // "8.35".
      twentieths.erase(twentieths.find_last_not_of('0') + 1);
      if (twentieths.back() == '.') twentieths.pop_back();
      // An XML source passes its exact text on, such as 8.33. A binary source knows only 167
      // twentieths, so an XML target must write 8.35.
      const std::string points = sourceFamily == Family::xlsx ? size.points : twentieths;
      expected.push_back(isXls() ? std::to_string(size.twips) : points);
      expected.push_back(expected.back());
    }
    EXPECT_EQ(savedFontSizes(*book, family(), 2 * count), expected);
    EXPECT_EQ(book->font(book->fontSize() - 1)->size(), std::stoi(fractionalSizes.back().points));
  }
}

TEST_P(Formats, WorkThroughTheWideInterface) {
  const BookPtr<wchar_t> wide = newBook<wchar_t>(family());
  IFormatT<wchar_t>* format = wide->addFormat();
  decorate(*format);
  format->setFont(wide->addFont());
  format->font()->setName(L"宋体");
  // This character lies outside the basic plane and takes two units where wchar_t has 16 bits, so
  // a conversion unit by unit would damage it.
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
  // The temporary book lives until the end of the full expression, so the font is still valid
  // during the call and is refused for belonging to another book.
  EXPECT_FALSE(format->setFont(newBook(family())->font(0)));
  EXPECT_FALSE(format->setRotation(-1));
  EXPECT_TRUE(format->setRotation(255));
}

// The default font is the entry at index 0, so the setter must show through both getters after a
// load.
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
  // The same text as a plain string must stay a separate entry from the rich one, or one of the
  // two cells would change its kind after the load.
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
  // The second run has a font of its own, so the bold of the first must not spill over.
  EXPECT_FALSE(font->bold());
}

}  // namespace
}  // namespace celvo::test
