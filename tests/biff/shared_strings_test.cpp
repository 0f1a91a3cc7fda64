/*
 * Checks how a binary book keeps its cell texts in one shared table, in memory and in the SST
 * record with its continuations. The tests write cells or load a crafted table, then compare the
 * saved bytes or read the cells back after a reload. Entries no cell uses are left out by saving,
 * and handles to rich strings must stay valid through that. Loaded tables keep their own form, and
 * their sizes are checked against the bytes they hold.
 */
#include "biff/book/book.h"
#include "biff/sheet/sheet_impl.h"
#include "support/crafted_book.h"

namespace celvo::test {
namespace {

using enum RecordId;

class XlsStrings : public CraftedBookTest {
 protected:
  /// The SST record and its continuations as the book saves them.
  Records savedTable() {
    // The table ends where ExtSST begins, so the Continue records between them are included.
    const Records globals = savedGlobals();
    return {std::ranges::find(globals, SST, &Biff::id), std::ranges::find(globals, ExtSST, &Biff::id)};
  }

  // The SST starts with two counts of four bytes: the uses by cells, then the entries. This is the
  // second.
  uint32_t savedStringCount() { return loadLittleEndian<uint32_t>(&savedTable()[0].data[4]); }

  /// Loads a file with this table, whose first cell holds the table's first string.
  std::string loadTable(const Records& table) {
    // The cell written here refers to entry 0. Putting another table in place of the SST leaves
    // that reference alone, so the cell then reads the first string of `table`.
    book = newBook(Family::xls);
    book->addSheet("Sheet1")->writeStr(0, 0, "replaced");
    return load(fileWith(SST, table));
  }
};

TEST_F(XlsStrings, EqualTextsShareAnEntryAndOverwrittenOnesAreDropped) {
  sheet->writeStr(0, 0, "a");
  sheet->writeStr(1, 0, "b");
  sheet->writeStr(2, 0, "a");
  // Three cells use two entries, hence the counts 3 and 2.
  EXPECT_EQ(hexOf(savedTable()[0]), "030000000200000001000161000100016200");

  for (const char* text : {"c", "d"}) {
    book->addSheet(text)->writeStr(0, 0, text);
    sheet->writeStr(0, 0, "b");
    sheet->writeStr(2, 0, text);
    // Saving in each pass lets entries be dropped between writes, and the cells of the other
    // sheets must still find their texts. "c" stays for its own sheet though the first sheet gave
    // it up, so b, c and d are left.
    savedBytes(*book);
  }
  EXPECT_EQ(savedStringCount(), 3U);
  reload();
  EXPECT_STREQ(sheet->readStr(0, 0), "b");
  EXPECT_STREQ(sheet->readStr(2, 0), "d");
  EXPECT_STREQ(book->getSheet(1)->readStr(0, 0), "c");
}

TEST_F(XlsStrings, RewritingACellDoesNotGrowTheTable) {
  sheet->writeStr(1, 0, "stays");
  // In saved form, with 3 bytes ahead of the digits, these texts would take 788890 bytes together,
  // well above the limit of 524288.
  for (int i = 0; i < 100000; ++i) sheet->writeStr(0, 0, std::to_string(i).c_str());
  EXPECT_LT(static_cast<biff::SheetImplT<char>*>(sheet)->sheet().book().sst().byteSize(), 512U * 1024);
  EXPECT_STREQ(sheet->readStr(0, 0), "99999");
  EXPECT_STREQ(sheet->readStr(1, 0), "stays");
}

TEST_F(XlsStrings, RichStringHandlesOutliveTheDroppingOfStrings) {
  sheet->writeStr(0, 0, "dropped");
  IRichStringT<char>* unused = book->addRichString();
  IRichStringT<char>* used = book->addRichString();
  sheet->writeStr(3, 0, "");
  unused->addText("late", book->font(1));
  used->addText("early", book->font(2));
  sheet->writeRichStr(1, 0, used);
  IRichStringT<char>* read = sheet->readRichStr(1, 0);
  sheet->writeStr(0, 0, "early");
  // The plain and the rich "early" are separate entries, and the empty text is the third. "late"
  // is in no cell yet and is not saved, but its handle can still be written below.
  EXPECT_EQ(savedStringCount(), 3U);

  EXPECT_STREQ(read->getText(0), "early");
  ASSERT_TRUE(sheet->writeRichStr(2, 0, unused));
  reload();
  EXPECT_FALSE(sheet->isRichStr(0, 0));
  EXPECT_TRUE(sheet->isRichStr(1, 0));
  EXPECT_STREQ(sheet->readStr(2, 0), "late");
  EXPECT_STREQ(sheet->readStr(3, 0), "");
}

TEST_F(XlsStrings, AStringChangedThroughItsHandleIsNotSharedByItsOldText) {
  sheet->writeStr(0, 0, "plain");
  // The handle changes the entry itself. Were it still found under "plain", the next write would
  // share it and show the changed text.
  sheet->readRichStr(0, 0)->addText(" no more", book->font(1));
  sheet->writeStr(1, 0, "plain");
  EXPECT_STREQ(sheet->readStr(0, 0), "plain no more");
  EXPECT_STREQ(sheet->readStr(1, 0), "plain");
}

TEST_F(XlsStrings, RunsCountUnitsAndEmptyPiecesAreNotSaved) {
  IRichStringT<char>* rich = book->addRichString();
  rich->addText("😀", book->font(1));
  rich->addText("", book->font(2));
  rich->addText("é", book->font(4));
  rich->addText(std::string(65533, 'x').c_str(), book->font(0));
  EXPECT_EQ(message(), "string is too long");
  EXPECT_EQ(rich->textSize(), 3);
  // The emoji takes two units, so the second run starts at 2. Font 4 of the book is saved as 5,
  // since the file format leaves out index 4. The empty piece counts in textSize but has no run.
  EXPECT_EQ(hexOf(savedTable()[0]), "010000000100000003000902003DD800DEE9000000010002000500");
}

TEST_F(XlsStrings, ARichStringHoldsNoMoreThanACell) {
  IRichStringT<char>* rich = book->addRichString();
  rich->addText(std::string(32766, 'x').c_str(), book->font(1));
  EXPECT_EQ(message(), "ok");
  // A cell holds 32767 units. The emoji would make 32768 and is refused whole, and the string can
  // still take the one unit left.
  rich->addText("😀", book->font(2));
  EXPECT_EQ(message(), "string is too long");
  rich->addText("y", book->font(2));
  ASSERT_TRUE(sheet->writeRichStr(0, 0, rich));
  reload();
  EXPECT_TRUE(sheet->readStr(0, 0) == std::string(32766, 'x') + "y");
}

TEST_F(XlsStrings, LoadedRunsAreLimitedToTheTextAndTheFonts) {
  // The runs start at units 1, 3 and 99 with fonts 5, 4 and 255. Text before the first run has
  // font 0. Index 4 and 255 name no font and give null, and a start beyond the four units gives an
  // empty piece.
  ASSERT_EQ(loadTable({hexRecord(SST, "01000000 01000000 0400 08 0300 61626364 0100 0500 0300 0400 6300 FF00")}), "ok");
  IRichStringT<char>* rich = sheet->readRichStr(0, 0);
  ASSERT_EQ(rich->textSize(), 4);
  const std::pair<const char*, IFontT<char>*> pieces[] = {
      {"a", book->font(0)}, {"bc", book->font(4)}, {"d", nullptr}, {"", nullptr}};
  for (int index = 0; const auto& [text, expectedFont] : pieces) {
    IFontT<char>* font = nullptr;
    EXPECT_STREQ(rich->getText(index++, &font), text);
    EXPECT_EQ(font, expectedFont);
  }
  EXPECT_EQ(rich->getText(4), nullptr);
  EXPECT_EQ(message(), "index is out of range");
}

TEST_F(XlsStrings, LoadedStringsAreSavedInTheirStoredForm) {
  // Equal strings are not merged, the extra data of the third is kept, and the count of 9 uses
  // stays although one cell has a string.
  const Biff table = hexRecord(SST, "09000000 03000000 0100 00 E9 0100 00 E9 0100 04 03000000 41 010203");
  ASSERT_EQ(loadTable({table}), "ok");
  EXPECT_EQ(hexOf(savedTable()[0]), hexOf(table));

  // A string cut by a record goes on behind a new flag byte, here from single bytes to wide units.
  // It is saved whole, with both characters wide.
  ASSERT_EQ(loadTable({hexRecord(SST, "01000000 01000000 0200 00 41"), hexRecord(Continue, "01 1604")}), "ok");
  EXPECT_STREQ(sheet->readStr(0, 0), "AЖ");
  EXPECT_EQ(hexOf(savedTable()[0]), "010000000100000002000141001604");
}

// A string is checked at its first read and the answer kept: every read of it gives the same.
TEST_F(XlsStrings, AStringWithALoneSurrogateFailsEachRead) {
  ASSERT_EQ(loadTable({hexRecord(SST, "02000000 02000000 0200 01 4100 3DD8 0200 01 E900 3DD8")}), "ok");
  // New texts are added while the broken strings are in the table, so looking for an equal entry
  // must get past them.
  sheet->writeStr(1, 0, "b");
  sheet->writeStr(2, 0, "plain");
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(sheet->readStr(0, 0), nullptr);
    EXPECT_EQ(message(), "Invalid UTF-16");
    EXPECT_STREQ(sheet->readStr(2, 0), "plain");
    EXPECT_EQ(message(), "ok");
  }
}

TEST_F(XlsStrings, ATableThatPromisesMoreThanItHoldsIsRefused) {
  // The promises are, in turn: too many strings, too many characters, a header without its flags,
  // too many runs, and extra data of 0xFFFFFFFF and 0x7FFFFFFF bytes.
  for (const char* body : {"01000000 FFFFFFFF 0100 00 41", "01000000 01000000 0900 00 41", "01000000 01000000 0100",
                           "01000000 01000000 0100 08 FFFF 41", "01000000 01000000 0100 04 FFFFFFFF 41",
                           "01000000 01000000 0100 04 FFFFFF7F 41"}) {
    EXPECT_EQ(loadTable({hexRecord(SST, body)}), "can't read ExtString: size is incorrect") << body;
  }
}

TEST_F(XlsStrings, LongTablesAreCutBetweenUnitsAndNeverInAHeader) {
  const auto sizesAfterFiller = [&](size_t units) {
    book = newBook(Family::xls);
    sheet = book->addSheet("Sheet1");
    sheet->writeStr(0, 0, std::string(units, 'x').c_str());
    sheet->writeStr(1, 0, std::string(5000, 'y').c_str());
    std::vector<size_t> sizes;
    for (const Biff& record : savedTable()) sizes.push_back(record.data.size());
    return sizes;
  };
  // Written texts take two bytes a unit: 8 + 3 + 8202 = 8213. The next string's header and 4 units
  // fill the record, 4111 more follow behind a flag byte, then 885.
  EXPECT_EQ(sizesAfterFiller(4101), (std::vector<size_t>{8224, 8223, 1771}));  // 11 bytes left
  // With 9 bytes left the string starts in the next record instead, although its header alone
  // would fit: 3 + 2 * 4110 = 8223, then 1 + 2 * 890 = 1781.
  EXPECT_EQ(sizesAfterFiller(4102), (std::vector<size_t>{8215, 8223, 1781}));  // 9 bytes left
}

}  // namespace
}  // namespace celvo::test
