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
    sheet = book->getSheet(0);
  }
};

TEST_F(XlsComments, TextsOfEveryLengthSurviveASave) {
  const std::string texts[] = {"", "Жёлтый 😀", std::string(4110, 'x') + "😀", std::string(32765, 'y') + "😀"};
  for (int row = 0; row < 4; ++row) write(row, 1, texts[row]);
  reload();
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(read(row, 1) == texts[row]) << row;
  EXPECT_EQ(read(0, 0), "(null)");
  EXPECT_EQ(message(), "ok");
}

TEST_F(XlsComments, AreStoredAsANoteABoxAndAText) {
  write(0, 0, "Hi");
  EXPECT_TRUE(saved(RecordId::Note) ==
              Records{hexRecord(RecordId::Note, "0000 0000 0000 0100 0500 01 6300 6500 6C00 7600 6F00 00")});
  EXPECT_EQ(joinedBodies(saved(RecordId::Continue)), fromHex("01 4800 6900  0000 0500 00000000 0200 0000 00000000"));
  const std::string shapes = joinedBodies(saved(RecordId::MsoDrawing));
  EXPECT_TRUE(shapes.starts_with(artHeader(0xF, 0xF002, 200)));
  EXPECT_TRUE(shapes.ends_with(fromHex("0000 0000 0000 0000 0100 4002 0200 F000 000011F0 00000000 00000DF0 00000000")));
}

TEST_F(XlsComments, ABookOfFourFontsGetsItsFirst) {
  loadChanged([](Records& records) { records.erase(std::ranges::find(records, RecordId::Font, &Biff::id)); });
  write(0, 0, "Hi");
  EXPECT_TRUE(joinedBodies(saved(RecordId::Continue)).starts_with(fromHex("01 4800 6900  0000 0000")));
}

TEST_F(XlsComments, ARefusedOneChangesNothing) {
  const std::string before = savedBytes(*book);
  const std::string tooLong(65536, 'x');
  const std::string tooLongForABox = std::string(32766, 'x') + "😀";
  // The note holds an author of 4,106 UTF-16 units.
  std::string tooLongAnAuthor = "a";
  for (int i = 0; i < 2053; ++i) tooLongAnAuthor += "😀";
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
  EXPECT_TRUE(savedBytes(*book) == before);
}

TEST_F(XlsComments, FollowTheirCellsAndLeaveNothingBehind) {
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
  EXPECT_EQ(joinedBodies(saved(RecordId::MsoDrawing)).substr(0, 20),
            artHeader(0xF, 0xF002, 200) + artHeader(0x10, 0xF008, 8) + le32(2));
}

TEST_F(XlsComments, ObjectIdsAreUsedAgainWhenTheyRunOut) {
  write(1, 1, "first");
  for (int i = 0; i < 66000; ++i) write(0, 0, "again");
  EXPECT_EQ(message(), "ok");
  EXPECT_EQ(read(1, 1), "first");
}

TEST_F(XlsComments, ANoteWithoutABoxDoesNotGetThatOfAnother) {
  loadChanged([](Records& records) {
    records.insert(records.end() - 1, hexRecord(RecordId::Note, "0700 0700 0000 0100 0000 00 00"));
  });
  write(0, 0, "mine");
  EXPECT_EQ(read(7, 7), "(null)");
  sheet->removeComment(7, 7);
  EXPECT_EQ(read(0, 0), "mine");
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

}  // namespace
}  // namespace celvo::test
