// What is particular to the fonts, formats and colours of binary books.

#include <ranges>

#include "support/crafted_book.h"

namespace celvo::test {
namespace {

using enum RecordId;

class XlsStyles : public CraftedBookTest {
 protected:
  // The red, green and blue of a palette entry as 0xRRGGBB. If colorUnpack leaves its outputs
  // alone, the three -1 combine to -1, which no colour gives.
  int rgbOf(int color) {
    int red = -1, green = -1, blue = -1;
    book->colorUnpack(Color{color}, &red, &green, &blue);
    return red << 16 | green << 8 | blue;
  }
};

// The fields differ in how they treat a value that is too wide. Indent 17 is limited to 15, the
// most its 4 bits hold (0F). Alignment -1 keeps its low 3 bits, 7, and pattern 65 its low 6 bits,
// 1. The border colour fills its 7 bits with 7F while its neighbour in the same word stays 0x40.
// Font 4 is saved as 5, because font index 4 is not used in binary files.
TEST_F(XlsStyles, AValueTooWideForItsFieldChangesNoOtherProperty) {
  IFormatT<char>* format = book->addFormat();
  format->setBorderLeftColor(COLOR_AUTOMATIC);
  format->setIndent(17);
  format->setAlignH(AlignH{-1});
  format->setFillPattern(FillPattern{65});
  format->setFont(book->font(4));
  EXPECT_EQ(hexOf(only(XF, savedGlobals()).back()), "05000000010027000F7800007F2040200004C020");
}

TEST_F(XlsStyles, ABookLoadedWithoutTheDefaultCellFormatGetsIt) {
  Records records = recordsOfFile(savedBytes(*book));
  const auto xfs = std::ranges::find(records, XF, &Biff::id);
  // Of the 21 formats only the first three stay. The STYLE records go too, as they refer to
  // formats by index.
  records.erase(xfs + 3, xfs + 21);
  std::erase_if(records, [](const Biff& record) { return record.id == Style; });
  ASSERT_EQ(load(fileOfRecords(records)), "ok");
  const int loaded = book->formatSize();
  // Cells written without a format use format 15, so the load has to fill the list up to that
  // index: 3 loaded and 13 added.
  ASSERT_EQ(loaded, 16);
  sheet->writeNum(0, 0, 1);
  sheet->writeStr(1, 0, "text");
  sheet->writeBool(2, 0, true);
  for (int row = 0; row < 3; ++row) EXPECT_NE(sheet->cellFormat(row, 0), nullptr) << row;
  EXPECT_EQ(message(), "ok");

  reload();
  const Records globals = savedGlobals();
  EXPECT_EQ(only(XF, globals).size(), 16U);
  EXPECT_EQ(hexOf(only(XF, globals)[15]), "000000000100200000000000402040200000C020");
  IFormatT<char>* format = nullptr;
  EXPECT_EQ(sheet->readNum(0, 0, &format), 1);
  EXPECT_EQ(format, book->format(15));
  EXPECT_STREQ(sheet->readStr(1, 0), "text");
  EXPECT_TRUE(sheet->readBool(2, 0));
}

TEST_F(XlsStyles, AFormatOfAnotherBookIsRefusedWhereverItStands) {
  const BookPtr<> other = newBook(Family::xls);
  // Both books now have an added format at the same index, percent here and date there. A check of
  // the index alone would take the foreign format for this book's own.
  book->addFormat()->setNumFormat(NUMFORMAT_PERCENT);
  IFormatT<char>* foreign = other->addFormat();
  foreign->setNumFormat(NUMFORMAT_DATE);
  sheet->writeNum(1, 0, 2);
  const std::string before = savedBytes(*book);
  const std::function<bool()> calls[] = {
      [&] { return sheet->writeNum(0, 0, 1, foreign); },
      [&] { return sheet->writeStr(0, 0, "x", foreign); },
      [&] { return sheet->writeBlank(0, 0, foreign); },
      [&] { return sheet->setCol(0, 0, 10, foreign); },
      [&] { return sheet->setRow(0, 20, foreign); },
      [&] {
        // setCellFormat reports only through message(), so the lambda turns that into a result
        // like those of the other calls.
        sheet->setCellFormat(1, 0, foreign);
        return message() == "ok";
      },
  };
  for (const auto& call : calls) {
    EXPECT_FALSE(call());
    EXPECT_EQ(message(), "format not found");
  }
  // A refused call must leave nothing behind, not even an empty cell or a row height, so the whole
  // file is compared.
  EXPECT_TRUE(savedBytes(*book) == before);
}

TEST_F(XlsStyles, StylesAndParentsThatNameFormatsTheBookLacksNameNoneThatIsAddedLater) {
  // A new book has 21 formats. The built-in style Currency [0] is given format 60, a user-defined style with a STYLEEXT
  // format 62; the default cell format's parent becomes 61, a style format's 63. [MS-XLS] 2.4.269, 2.4.353.
  Records records = recordsOfFile(savedBytes(*book));
  const auto firstXf = std::ranges::find(records, XF, &Biff::id);
  // Writes a 16-bit value with its low byte first, as the records store it.
  const auto setWord = [](Biff& record, size_t offset, uint16_t value) {
    record.data[offset] = static_cast<uint8_t>(value);
    record.data[offset + 1] = static_cast<uint8_t>(value >> 8);
  };
  // In this word the parent's index starts at bit 4, bit 0 means locked and bit 2 marks a style
  // format. So 61 << 4 | 0x1 is a locked cell format with parent 61, and the 0x5 below makes a
  // style format.
  setWord(firstXf[15], 4, 61 << 4 | 0x1);
  setWord(firstXf[16], 4, 63 << 4 | 0x5);
  // The built-in style with id 07 is Currency [0]. Bit 15 of the first word, set again below,
  // marks a style as built-in.
  const auto wholeCurrency = std::ranges::find_if(
      records, [](const Biff& record) { return record.id == Style && hexOf(record).ends_with("07FF"); });
  setWord(*wholeCurrency, 0, 0x8000 | 60);
  const auto afterStyles =
      std::find_if(records.rbegin(), records.rend(), [](const Biff& record) { return record.id == Style; }).base();
  // The insertion invalidates the iterators into `records`, so the changes through firstXf and
  // wholeCurrency have to come first. STYLEEXT has to stand directly behind its STYLE; 3E00 is
  // format 62.
  records.insert(afterStyles, {hexRecord(Style, "3E00 0400 00 4D696E65"),
                               hexRecord(StyleExt, "9208 0000 0000000000000000 00 00 FFFF 0000")});
  ASSERT_EQ(load(fileOfRecords(records)), "ok");
  // The 21 formats grow to 71, so indexes 60 to 63 come into being. A reference kept from the file
  // would now point to one of these unrelated formats.
  for (int added = 0; added < 50; ++added) ASSERT_NE(book->addFormat(), nullptr) << message();

  const Records globals = savedGlobals();
  std::vector<std::string> styles;
  for (const Biff& style : only(Style, globals)) styles.push_back(hexOf(style));
  EXPECT_EQ(styles, (std::vector<std::string>{"108004FF", "008000FF", "128005FF", "138003FF", "148006FF"}));
  EXPECT_TRUE(only(StyleExt, globals).empty());
  const Records xfs = only(XF, globals);
  ASSERT_EQ(xfs.size(), 71U);
  EXPECT_EQ(hexOf(xfs[15]).substr(8, 4), "0100");  // a cell format whose parent is Normal's
  EXPECT_EQ(hexOf(xfs[16]).substr(8, 4), "F5FF");  // a style format, which has none
}

TEST_F(XlsStyles, FontSizesAndNamesHaveTheLimitsOfTheRecord) {
  IFontT<char>* font = book->addFont();
  // Heights are stored in twentieths of a point, up to 8191: 409 points are 8180, or 1FF4, while
  // 410 would be 8200 and is held at 1FFF. Negative sizes get the same maximum, and INT32_MAX must
  // not overflow when multiplied.
  for (const auto& [points, twips] : {std::pair{409, "F41F"}, {410, "FF1F"}, {-1, "FF1F"}, {INT32_MAX, "FF1F"}}) {
    font->setSize(points);
    EXPECT_EQ(hexOf(only(Font, savedGlobals()).back()).substr(0, 4), twips);
  }
  // The name's length is stored in one byte, so 256 characters don't fit. The call changes nothing
  // at all: the size stays 10 too.
  book->setDefaultFont(std::string(256, 'x').c_str(), 20);
  EXPECT_EQ(message(), "ShortXLUnicodeString: string is too long");
  int size = 0;
  EXPECT_STREQ(book->defaultFont(&size), "Arial");
  EXPECT_EQ(size, 10);
}

TEST_F(XlsStyles, ACopiedFontKeepsWhatTheInterfaceDoesNotShow) {
  // Among other things the record has the weight 600, flags 0x30, family 2 and character set CC. A
  // font rebuilt from its visible properties could lose some of them, so the copy has to take over
  // the record itself.
  const Biff font = hexRecord(Font, "D200 3000 0800 5802 0000 00 02 CC 00 0100 41");
  ASSERT_EQ(load(fileWith(Font, {font})), "ok");
  book->addFormat(book->format(15));
  EXPECT_EQ(hexOf(only(Font, savedGlobals()).back()), hexOf(font));
}

TEST_F(XlsStyles, ACopyIsMadeEvenWhenItsFontOrNumberFormatHasNoRoom) {
  const BookPtr<> other = newBook(Family::xls);
  IFormatT<char>* foreign = other->addFormat();
  foreign->setNumFormat(other->addCustomNumFormat("0.000"));
  // Custom ids run from 164 to 392, so these 229 formats use up all of them. The copy below is
  // still made, with number format 0 in place of the foreign one.
  for (int id = 164; id <= 392; ++id) ASSERT_EQ(book->addCustomNumFormat(std::to_string(id).c_str()), id);
  IFormatT<char>* copy = book->addFormat(foreign);
  EXPECT_EQ(message(), "maximum number of custom formats is exceeded");
  EXPECT_EQ(copy->numFormat(), 0);

  while (book->fontSize() < 510) copy->setFont(book->addFont());
  EXPECT_EQ(book->addFont(), nullptr);
  EXPECT_EQ(message(), "too many different fonts");
  // A copy within the book can share the font of its source when no new one can be added, so
  // nothing is lost and the message is "ok". A font of another book can't be shared, so the copy
  // of a foreign format below is made but reports the limit.
  IFormatT<char>* sharing = book->addFormat(copy);
  EXPECT_EQ(message(), "ok");
  EXPECT_EQ(sharing->font(), book->font(509));
  EXPECT_NE(book->addFormat(other->format(15)), nullptr);
  EXPECT_EQ(message(), "too many different fonts");

  while (book->formatSize() < 65490) ASSERT_NE(book->addFormat(), nullptr);
  EXPECT_EQ(book->addFormat(), nullptr);
  EXPECT_EQ(message(), "too many different cell formats");
}

TEST_F(XlsStyles, NumberFormatsTakeTheLowestFreeIdAndMustFitTheirRecord) {
  // The file has ids 164, 166 and 5, which leaves 165 as the lowest free custom id.
  ASSERT_EQ(load(fileWithMore({hexRecord(Format, "A400 0100 00 41"), hexRecord(Format, "A600 0100 00 42"),
                               hexRecord(Format, "0500 0100 00 43")})),
            "ok");
  // The limit counts two bytes for each character, even for plain digits: with 5 bytes before the
  // text, 4109 characters make 8223 bytes and fit the 8224 of a record, while 4110 make 8225.
  EXPECT_EQ(book->addCustomNumFormat(std::string(4109, '0').c_str()), 165);
  EXPECT_EQ(book->addCustomNumFormat(std::string(4110, '0').c_str()), 0);
  EXPECT_EQ(message(), "string is too long");
  EXPECT_EQ(book->addCustomNumFormat(nullptr), 0);
  // A text the book already has gives its existing id, even one below 164.
  EXPECT_EQ(book->addCustomNumFormat("C"), 5);
  EXPECT_EQ(message(), "custom number format not found");
  // The three loaded formats and the new 165; the refused calls added none.
  EXPECT_EQ(only(Format, savedGlobals()).size(), 4U);
}

TEST_F(XlsStyles, NewColoursSpareThePaletteEntriesInUse) {
  // Red is already in the palette at 10, so no entry is changed, but 10 now counts as given out.
  EXPECT_EQ(book->colorPack(255, 0, 0), 10);
  book->addFont()->setColor(Color{8});
  book->addFormat()->setBorderDiagonalColor(Color{9});
  // Entry 8 is used by a font, 9 by a border and 10 was given out, so the new colour goes to 11.
  EXPECT_EQ(book->colorPack(1, 2, 3), 11);
  for (int color = 12; color <= 63; ++color) EXPECT_EQ(book->colorPack(1, 1, color), color);
  // With 10 to 63 given out, the entries that are merely in use are replaced after all, 8 and then
  // 9. Entries given out by colorPack are not replaced, so the next colour finds no room.
  EXPECT_EQ(book->colorPack(2, 2, 2), 8);
  EXPECT_EQ(book->colorPack(3, 3, 3), 9);
  EXPECT_EQ(book->colorPack(4, 4, 4), COLOR_AUTOMATIC);
  EXPECT_EQ(message(), "no free color index, limit is reached for xls format");
  reload();
  EXPECT_EQ(rgbOf(11), 0x010203);
  // The palette covers indexes 8 to 63; these lie outside it and leave the outputs alone.
  for (const int color : {7, 64, INT32_MIN}) EXPECT_EQ(rgbOf(color), -1);
}

TEST_F(XlsStyles, AnOddPaletteIsSavedWithItsRealCount) {
  // This record announces a count of FFFF and has no colours. It loads with the default palette
  // and is saved with the count 56 (3800), black and white first.
  const std::string empty = fileWithMore({hexRecord(Palette, "FFFF")});
  const std::string overlong = fileWithMore({hexRecord(Palette, "3900" + std::string(56 * 8, '0') + "01020300")});
  ASSERT_EQ(load(empty), "ok");
  EXPECT_EQ(hexOf(only(Palette, savedGlobals())[0]).substr(0, 20), "380000000000FFFFFF00");
  ASSERT_EQ(load(overlong), "ok");
  // The 57th colour is the one asked for here. Had it been read, it would be found behind the
  // palette's end; since it is ignored, the colour takes the first free entry, 8.
  EXPECT_EQ(book->colorPack(1, 2, 3), 8);
}

}  // namespace
}  // namespace celvo::test
