/*
 * Checks cell comments of binary workbooks, both as a sheet writes and reads them and as the
 * records that hold them. The fixture's tests write through a BIFF8 sheet, then reload the book or
 * pick records out of its saved bytes, and loadChanged alters those records to get shapes that
 * plain calls do not give. The XlsOldComments tests build BIFF5 files record by record and read
 * them through narrow and wide books. There the text lies in the NOTE itself, in pieces that must
 * be joined before the code page is applied.
 */
#include "support/books.h"
#include "support/files.h"
#include "support/office_art.h"

namespace celvo::test {
namespace {

class XlsComments : public XlsTest {
 protected:
  void write(int row, int col, const std::string& text) {
    sheet->writeComment(row, col, text.c_str(), nullptr, 100, 50);
  }
  std::string read(int row, int col) { return utf8(sheet->readComment(row, col)); }
  Records saved(RecordId id) { return only(id, recordsOfFile(savedBytes(*book))); }

  void loadChanged(const std::function<void(Records&)>& change) {
    Records records = recordsOfFile(savedBytes(*book));
    change(records);
    book = loadedBook(Family::xls, fileOfRecords(records));
    // The earlier sheet belonged to the book that was just replaced, so it has to be fetched
    // again.
    sheet = book->getSheet(0);
  }
};

TEST_F(XlsComments, TextsOfEveryLengthSurviveASave) {
  // The third text is 4,112 UTF-16 units, 8,224 bytes; with its flag byte that is one more than a
  // BIFF8 record body holds, so the emoji's surrogate pair lies at the record's end. The last one
  // is 32,767 units, the longest that is accepted.
  const std::string texts[] = {"", "Жёлтый 😀", std::string(4110, 'x') + "😀", std::string(32765, 'y') + "😀"};
  for (int row = 0; row < 4; ++row) write(row, 1, texts[row]);
  reload();
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(read(row, 1) == texts[row]) << row;
  // A cell without a comment reads as null, unlike the empty comment of (0, 1).
  EXPECT_EQ(read(0, 0), "(null)");
  EXPECT_EQ(message(), "ok");
}

TEST_F(XlsComments, AreStoredAsANoteABoxAndAText) {
  write(0, 0, "Hi");
  EXPECT_TRUE(saved(RecordId::Note) ==
              Records{hexRecord(RecordId::Note, "0000 0000 0000 0100 0500 01 6300 6500 6C00 7600 6F00 00")});
  // The bodies of two records, joined: a flag byte and "Hi" in UTF-16, then the formatting runs,
  // which start with font 5 at character 0 and close at character 2, the text's length.
  EXPECT_EQ(joinedBodies(saved(RecordId::Continue)), fromHex("01 4800 6900  0000 0500 00000000 0200 0000 00000000"));
  const std::string shapes = joinedBodies(saved(RecordId::MsoDrawing));
  EXPECT_TRUE(shapes.starts_with(artHeader(0xF, 0xF002, 200)));
  // The numbers fit columns of 64 pixels and rows of 17. A width of 100 ends in column 1, 36
  // pixels in, and 36 * 1024 / 64 = 576 = 0x240; a height of 50 ends in row 2, 16 pixels in, and
  // 16 * 256 / 17 = 240 = 0xF0.
  EXPECT_TRUE(shapes.ends_with(fromHex("0000 0000 0000 0000 0100 4002 0200 F000 000011F0 00000000 00000DF0 00000000")));
}

TEST_F(XlsComments, ABookOfFourFontsGetsItsFirst) {
  // BIFF8 skips font index 4, so index 5 means the fifth FONT record. With one record gone the run
  // must fall back to font 0.
  loadChanged([](Records& records) { records.erase(std::ranges::find(records, RecordId::Font, &Biff::id)); });
  write(0, 0, "Hi");
  EXPECT_TRUE(joinedBodies(saved(RecordId::Continue)).starts_with(fromHex("01 4800 6900  0000 0000")));
}

TEST_F(XlsComments, ARefusedOneChangesNothing) {
  const std::string before = savedBytes(*book);
  // Used only from character 60,000 on, as an author of 5,536 characters.
  const std::string tooLong(65536, 'x');
  const std::string tooLongForABox = std::string(32766, 'x') + "😀";
  // The note holds an author of 4,106 UTF-16 units.
  std::string tooLongAnAuthor = "a";
  // That makes 1 + 2 * 2,053 = 4,107 units, one too many. The leading "a" puts the limit between
  // the halves of a surrogate pair.
  for (int i = 0; i < 2053; ++i) tooLongAnAuthor += "😀";
  // Each case breaks one rule and keeps to the others: a width of 10 stays within one column,
  // while 100 in column 255 would need a column 256.
  const struct {
    int row, col;
    const char* text;
    const char* author;
    int width, height;
    const char* message;
  } cases[] = {
      {-1, 0, "", "", 10, 50, "row must be in range 0-65535"},
      {0, 255, "", "", 100, 50, "incorrect picture position"},
      {65535, 0, "", "", 10, 50, "incorrect picture position"},
      {0, 0, "", "", -1, 50, "incorrect picture position"},
      {0, 0, "", "", 0, 50, "incorrect picture position"},
      {0, 0, "", "", 10, 0, "incorrect picture position"},
      {0, 0, tooLongForABox.c_str(), "", 10, 50, "string is too long"},
      {0, 0, "", &tooLong[60000], 10, 50, "string is too long"},
      {0, 0, "", tooLongAnAuthor.c_str(), 10, 50, "string is too long"},
  };
  for (const auto& each : cases) {
    sheet->writeComment(each.row, each.col, each.text, each.author, each.width, each.height);
    EXPECT_EQ(message(), each.message);
  }
  // The cases share one book, so a trace left by any refused call would show up here.
  EXPECT_TRUE(savedBytes(*book) == before);
}

TEST_F(XlsComments, FollowTheirCellsAndLeaveNothingBehind) {
  // The comment of (5, 5) is the one to survive. Removing row 2 and columns 3 to 4 takes it to (4,
  // 3), two new rows at 4 to (6, 3), and six new columns at 0 to (6, 9). The same six columns push
  // column 250 to 256, off the sheet.
  for (int i = 0; i < 6; ++i) write(i, i, "secret");
  reload();
  write(5, 5, "kept");
  sheet->removeComment(0, 0);
  sheet->clear(0, 3, 1, 1);
  sheet->removeRow(2, 2, true);
  sheet->removeCol(3, 4, true);
  sheet->insertRow(4, 5, true);
  write(0, 250, "pushed off");
  sheet->insertCol(0, 5, true);
  reload();
  EXPECT_EQ(read(6, 9), "kept");
  for (const RecordId id : {RecordId::Note, RecordId::Obj, RecordId::TxO}) EXPECT_EQ(saved(id).size(), 1u);
  // The drawing counts two shapes, the group that holds the shapes and the one remaining box.
  EXPECT_EQ(joinedBodies(saved(RecordId::MsoDrawing)).substr(0, 20),
            artHeader(0xF, 0xF002, 200) + artHeader(0x10, 0xF008, 8) + le32(2));
}

TEST_F(XlsComments, ObjectIdsAreUsedAgainWhenTheyRunOut) {
  write(1, 1, "first");
  // An object id has 16 bits, so 66,000 rewrites are more than there are ids. Starting over must
  // not take the id that the comment of (1, 1) still uses.
  for (int i = 0; i < 66000; ++i) write(0, 0, "again");
  EXPECT_EQ(message(), "ok");
  EXPECT_EQ(read(1, 1), "first");
}

TEST_F(XlsComments, ANoteWithoutABoxDoesNotGetThatOfAnother) {
  loadChanged([](Records& records) {
    // The added NOTE names object 1, which no box has. It goes before the closing EOF record. A
    // first comment gets id 1 too, so the next write could be mistaken for this note's box.
    records.insert(records.end() - 1, hexRecord(RecordId::Note, "0700 0700 0000 0100 0000 00 00"));
  });
  write(0, 0, "mine");
  EXPECT_EQ(read(7, 7), "(null)");
  sheet->removeComment(7, 7);
  EXPECT_EQ(read(0, 0), "mine");
}

TEST_F(XlsComments, ABiff8NoteOfTheLastRowBelongsToItsCell) {
  write(3, 3, "first");
  write(5, 5, "last row");
  loadChanged([](Records& records) {
    // Searching from the end finds the note of (5, 5). Only its row and column are overwritten;
    // its object id still leads to the text. Row 0xFFFF marks a continuation in BIFF5, but in
    // BIFF8 it is an ordinary row.
    const auto note = std::ranges::find(records.rbegin(), records.rend(), RecordId::Note, &Biff::id);
    std::ranges::copy(fromHex("FFFF 0000"), note->data.begin());
  });
  EXPECT_EQ(read(3, 3), "first");
  EXPECT_EQ(read(65535, 0), "last row");
}

TEST(XlsOldComments, TheirTextIsInTheNote) {
  using enum RecordId;
  const std::string file = fileOfRecords({hexRecord(Bof, "0005 0500"),
                                          hexRecord(BoundSheet8, "00000000 0000 01 41"),
                                          {Eof, {}},
                                          hexRecord(Bof, "0005 1000"),
                                          hexRecord(Note, "0100 0200 0300 5AFC"),
                                          hexRecord(Continue, "72"),
                                          {Eof, {}}});
  EXPECT_STREQ(loadedBook(Family::xls, file)->getSheet(0)->readComment(1, 2), "Zür");
  EXPECT_STREQ(loadedBook<wchar_t>(Family::xls, file)->getSheet(0)->readComment(1, 2), L"Zür");
}

/// A BIFF5 NOTE: the cell, a count and the bytes of the text in the book's code page.
Biff biff5Note(uint16_t row, uint16_t col, size_t count, std::string_view bytes) {
  // The count is written as given, whatever the number of bytes, so that a test can make the two
  // disagree.
  Bytes body = {uint8_t(row), uint8_t(row >> 8), uint8_t(col), uint8_t(col >> 8), uint8_t(count), uint8_t(count >> 8)};
  body.insert(body.end(), bytes.begin(), bytes.end());
  return {RecordId::Note, body};
}

// BIFF5 sheets have 16,384 rows, so this value cannot be the row of a cell.
constexpr uint16_t continuedNote = 0xFFFF;

/// A text as BIFF5 stores it: the first NOTE counts the whole text and holds 2,048 bytes of it, each NOTE of row
/// 0xFFFF after it the next piece, with the count of that piece.
Records biff5Notes(uint16_t row, uint16_t col, std::string_view bytes) {
  constexpr size_t piece = 2048;
  Records notes = {biff5Note(row, col, bytes.size(), bytes.substr(0, piece))};
  // A text of 5,000 bytes gives NOTEs of 2,048, 2,048 and 904 bytes with the counts 5,000, 2,048
  // and 904; one of up to 2,048 bytes gives a single NOTE.
  for (size_t at = piece; at < bytes.size(); at += piece) {
    notes.push_back(biff5Note(continuedNote, 0, std::min(piece, bytes.size() - at), bytes.substr(at, piece)));
  }
  return notes;
}

/// A BIFF5 book in `codePage` whose one sheet holds `records`.
std::string biff5Book(uint16_t codePage, const Records& records) {
  using enum RecordId;
  const uint8_t number[] = {uint8_t(codePage), uint8_t(codePage >> 8)};
  Records stream = {hexRecord(Bof, "0005 0500"),
                    {CodePage, number},
                    hexRecord(BoundSheet8, "00000000 0000 01 41"),
                    {Eof, {}},
                    hexRecord(Bof, "0005 1000")};
  stream.insert(stream.end(), records.begin(), records.end());
  stream.push_back({Eof, {}});
  return fileOfRecords(stream);
}

template <class Ch>
std::string biff5Comment(const std::string& file, int row, int col) {
  return utf8(loadedBook<Ch>(Family::xls, file)->getSheet(0)->readComment(row, col));
}

TEST(XlsOldComments, APieceInACONTINUERecordIsJoinedBeforeItIsDecoded) {
  // あい in code page 932, cut after the lead byte of い.
  const std::string file = biff5Book(932, {hexRecord(RecordId::Note, "0000 0200 0400 82A082"),
                                           hexRecord(RecordId::Continue, "A2"), biff5Note(1, 1, 2, "ok")});
  EXPECT_EQ(biff5Comment<char>(file, 0, 2), "あい");
  EXPECT_EQ(biff5Comment<wchar_t>(file, 0, 2), "あい");
  EXPECT_EQ(biff5Comment<char>(file, 1, 1), "ok");
}

TEST(XlsOldComments, ALongTextIsJoinedFromItsPiecesBeforeItIsDecoded) {
  // In the code pages of two bytes a character, each boundary of a piece falls inside one; in 932 and 950 the first
  // one's trail byte is 0x5C, the backslash of ASCII.
  const struct {
    uint16_t codePage;
    // Shifts the characters against the pieces. In 932, 2,048 - 7 = 2,041 = 170 * 12 + 1, so the
    // first piece ends after the lead byte 0x83 and the next begins with 0x5C.
    const char* prefix;
    const char* unitStored;
    const char* unit;
    int repeat;
  } texts[] = {
      {1251, "", "CFF0E8ECE5F7E0EDE8E520", "Примечание ", 400},
      {1255, "", "E4F2F8E420", "הערה ", 900},
      {932, "ABCDEFG", "835C8374836782CC928D8EDF", "ソフトの注釈", 400},
      {950, "xyz", "B5F9B8D1B35CA569", "註解許可", 600},
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text.codePage);
    std::string stored = text.prefix;
    std::string expected = text.prefix;
    for (int i = 0; i < text.repeat; ++i) {
      stored += fromHex(text.unitStored);
      expected += text.unit;
    }
    // More than two full pieces means at least two continuation NOTEs.
    ASSERT_GT(stored.size(), 2 * 2048u);
    Records records = biff5Notes(1, 2, stored);
    records.push_back(biff5Note(3, 0, 2, "ok"));
    const std::string file = biff5Book(text.codePage, records);
    EXPECT_TRUE(biff5Comment<char>(file, 1, 2) == expected);
    EXPECT_TRUE(biff5Comment<wchar_t>(file, 1, 2) == expected);
    // The continuation NOTEs must not turn up as comments of row 65535.
    EXPECT_TRUE(biff5Comment<char>(file, continuedNote, 0) == "(null)");
    EXPECT_EQ(biff5Comment<wchar_t>(file, 3, 0), "ok");
  }
}

TEST(XlsOldComments, PiecesThatDisagreeWithTheirCountsAreJoinedAsFarAsTheyGo) {
  const Biff other = biff5Note(5, 5, 3, "xyz");
  const struct {
    const char* name;
    // A piece adds its count or the bytes it holds, whichever is less, and the first NOTE's count
    // does not cut off the pieces behind it. A piece is dropped when no comment comes directly
    // before it.
    Records records;
    const char* text;  ///< of the comment at (1, 1)
  } cases[] = {
      {"a continuation with no comment before it", {biff5Note(continuedNote, 0, 3, "abc"), other}, "(null)"},
      {"more pieces than the count", {biff5Note(1, 1, 2, "ab"), biff5Note(continuedNote, 0, 2, "cd"), other}, "abcd"},
      {"fewer pieces than the count", {biff5Note(1, 1, 9, "ab"), biff5Note(continuedNote, 0, 2, "cd"), other}, "abcd"},
      {"a piece that counts more than it holds",
       {biff5Note(1, 1, 6, "ab"), biff5Note(continuedNote, 0, 9, "cd"), biff5Note(continuedNote, 0, 2, "ef"), other},
       "abcdef"},
      {"a piece that holds more than it counts",
       {biff5Note(1, 1, 3, "ab"), biff5Note(continuedNote, 0, 1, "cd")},
       "abc"},
      {"an empty piece", {biff5Note(1, 1, 4, "ab"), biff5Note(continuedNote, 0, 0, ""), other}, "ab"},
      {"a piece after another record",
       {biff5Note(1, 1, 4, "ab"), hexRecord(RecordId::Label, "0000 0000 0000 0100 41"),
        biff5Note(continuedNote, 0, 2, "cd")},
       "ab"},
  };
  for (const auto& [name, records, text] : cases) {
    SCOPED_TRACE(name);
    const std::string file = biff5Book(1252, records);
    EXPECT_EQ(biff5Comment<char>(file, 1, 1), text);
    EXPECT_EQ(biff5Comment<wchar_t>(file, 1, 1), text);
    EXPECT_TRUE(biff5Comment<char>(file, continuedNote, 0) == "(null)");
    // Two of the cases end without this comment; in the others it shows that joining stops at the
    // next ordinary NOTE.
    if (std::ranges::find(records, other) != records.end()) {
      EXPECT_EQ(biff5Comment<char>(file, 5, 5), "xyz");
    }
  }
}

}  // namespace
}  // namespace celvo::test
