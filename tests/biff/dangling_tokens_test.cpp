// Cells and formulas of a binary file that name what the file lacks (a shared string, a format, a defined name, an
// external-sheet entry, a supporting book, a formula group) read the same after every save and edit: neither an entry
// that is added later nor a group that a save puts at another cell gives them a meaning that the file did not have.

#include <algorithm>

#include "support/crafted_book.h"
#include "support/files.h"

namespace celvo::test {
namespace {

using enum RecordId;
using DanglingXls = CraftedBookTest;

constexpr uint16_t fShrFmla = 0x0008;

/// A FORMULA record, [MS-XLS] 2.4.127, of a cell of format 15 whose cached result is 0, with these tokens.
Biff formulaOf(int row, int col, std::string_view rgce, uint16_t grbit = 0) {
  const std::string tokens = fromHex(rgce);
  std::string body;
  const auto u16 = [&](unsigned value) { body += {static_cast<char>(value), static_cast<char>(value >> 8)}; };
  u16(row);
  u16(col);
  u16(15);
  body.append(8, '\0');
  u16(grbit);
  body.append(4, '\0');
  u16(static_cast<unsigned>(tokens.size()));
  return {Formula, asBytes(body + tokens)};
}

/// The book's file with `cells` among the first sheet's cells.
std::string fileWithCells(IBookT<char>& book, const Records& cells) {
  Records records = recordsOfFile(savedBytes(book));
  const auto sheetBof = std::ranges::find(records.begin() + 1, records.end(), Bof, &Biff::id);
  records.insert(std::ranges::find(sheetBof, records.end(), Window2, &Biff::id), cells.begin(), cells.end());
  return fileOfRecords(records);
}

/// The formula texts of the first sheet's cells at these places, one a line.
std::string formulasAt(ISheetT<char>& sheet, const std::vector<std::pair<int, int>>& places) {
  std::string text;
  for (const auto& [row, col] : places) text += utf8(sheet.readFormula(row, col)) + '\n';
  return text;
}

TEST_F(DanglingXls, PointersToAGroupThatTheSheetLacksStayUnread) {
  // B1 holds its own tokens, and the shared formula 7 of B1:B2 behind them, so that B2 is the group's only cell and
  // the first one that a save meets. C1 points to itself, E1 to B2: neither has a group.
  const std::string file = fileWithCells(
      *book, {formulaOf(0, 1, "1E 0100", fShrFmla), hexRecord(ShrFmla, "0000 0100 01 01 00 01 0300 1E 0700"),
              formulaOf(0, 2, "01 0000 0200", fShrFmla), formulaOf(0, 4, "01 0100 0100", fShrFmla),
              formulaOf(1, 1, "01 0000 0100", fShrFmla)});
  ASSERT_EQ(load(file), "ok");
  const std::string loaded = "1\n7\n?\n?\n";
  ASSERT_EQ(formulasAt(*sheet, {{0, 1}, {1, 1}, {0, 2}, {0, 4}}), loaded);
  reload();
  EXPECT_EQ(formulasAt(*sheet, {{0, 1}, {1, 1}, {0, 2}, {0, 4}}), loaded);

  // Moved one column on, C1 stands where the group's first cell was, and the group's first cell is now where C1
  // was: its pointer must not reach the group.
  ASSERT_EQ(load(file), "ok");
  ASSERT_TRUE(sheet->insertCol(0, 0)) << message();
  const std::string moved = formulasAt(*sheet, {{0, 2}, {1, 2}, {0, 3}, {0, 5}});
  ASSERT_EQ(moved, loaded);
  reload();
  EXPECT_EQ(formulasAt(*sheet, {{0, 2}, {1, 2}, {0, 3}, {0, 5}}), moved);
}

/// The LBL record of the name Lost, whose text the book stores in UTF-16. Its formula is a PtgRef3d, whose ixti lies 6
/// bytes from the end.
constexpr std::ptrdiff_t ixtiFromEnd = 6;
bool isLost(const Biff& record) {
  constexpr std::string_view lost("L\0o\0s\0t", 7);
  return record.id == Lbl &&
         std::search(record.data.begin(), record.data.end(), lost.begin(), lost.end()) != record.data.end();
}

/// The entry that Lost's reference reaches in a saved file, or -1 for none.
int lostEntry(IBookT<char>& book) {
  const Records records = recordsOfFile(savedBytes(book));
  const auto lost = std::ranges::find_if(records, isLost);
  if (lost == records.end()) throw std::logic_error("the book has no name Lost");
  const Biff& name = *lost;
  const int ixti = name.data.end()[-ixtiFromEnd] | name.data.end()[1 - ixtiFromEnd] << 8;
  const Records lists = only(ExternSheet, records);
  const int entries = lists.empty() ? 0 : lists[0].data[0] | lists[0].data[1] << 8;
  return ixti < entries ? ixti : -1;
}

TEST_F(DanglingXls, NamesAndSheetEntriesThatTheFileLacksStayMissing) {
  ASSERT_TRUE(sheet->setNamedRange("Alpha", 0, 0, 0, 0)) << message();
  ASSERT_TRUE(sheet->setNamedRange("Lost", 2, 2, 2, 2)) << message();
  ASSERT_TRUE(sheet->writeFormula(5, 5, "Alpha+Sheet1!A1")) << message();
  // The book has two names and one external-sheet entry. A2 calls a third name; B2 refers through the second entry
  // and a far one, and so does the name Lost, a PtgRef3d at the end of its record.
  Records records =
      recordsOfFile(fileWithCells(*book, {formulaOf(1, 0, "43 03000000 1E 0100 03"),
                                          formulaOf(1, 1, "5A 0100 0000 0000 3B 3412 0100 0200 0000 0000 03")}));
  const auto lost = std::ranges::find_if(records, isLost);
  ASSERT_NE(lost, records.end());
  lost->data.end()[-ixtiFromEnd] = 1;
  ASSERT_EQ(load(fileOfRecords(records)), "ok");
  const std::vector<std::pair<int, int>> places = {{1, 0}, {1, 1}, {5, 5}};
  const std::string loaded = "?+1\n#REF!$A$1+#REF!$A:$A\nAlpha+Sheet1!A1\n";
  ASSERT_EQ(formulasAt(*sheet, places), loaded);

  // A copy of the sheet comes first; then new names and entries take the next positions.
  ASSERT_TRUE(book->addSheet("Copy", sheet)) << message();
  ASSERT_TRUE(sheet->setNamedRange("Beta", 1, 1, 1, 1)) << message();
  ASSERT_TRUE(book->addSheet("Other")) << message();
  ASSERT_TRUE(sheet->writeFormula(6, 6, "Beta+Other!A1")) << message();
  EXPECT_EQ(formulasAt(*sheet, places), loaded);
  EXPECT_EQ(formulasAt(*book->getSheet(1), places), loaded);
  reload();
  EXPECT_EQ(formulasAt(*sheet, places), loaded);
  EXPECT_EQ(formulasAt(*book->getSheet(1), places), loaded);
  EXPECT_LT(lostEntry(*book), 0) << "Lost's reference reaches an entry";
  EXPECT_STREQ(sheet->readFormula(6, 6), "Beta+Other!A1");
}

TEST_F(DanglingXls, EntriesOfABookThatTheFileLacksStayUnread) {
  ASSERT_TRUE(sheet->writeFormula(0, 0, "Sheet1!B2")) << message();
  // Without its supporting book, the entry of A1 names no book; a 3-D reference adds the block of the book itself.
  ASSERT_EQ(load(fileWith(SupBook, {})), "ok");
  ASSERT_STREQ(sheet->readFormula(0, 0), "?");
  ASSERT_TRUE(sheet->writeFormula(1, 0, "Sheet1!B2")) << message();
  EXPECT_STREQ(sheet->readFormula(0, 0), "?");
  reload();
  EXPECT_STREQ(sheet->readFormula(0, 0), "?");
  EXPECT_STREQ(sheet->readFormula(1, 0), "Sheet1!B2");
}

TEST_F(DanglingXls, CellsOfStringsAndFormatsThatTheFileLacksReadPlain) {
  ASSERT_TRUE(sheet->writeStr(5, 5, "one")) << message();
  ASSERT_TRUE(sheet->setCol(6, 6, 20)) << message();
  ASSERT_TRUE(sheet->setRow(7, 20, book->addFormat())) << message();
  // The table holds one string and the book some twenty formats. B1 names the fourth string; C1 to E1, column G and
  // row 8, the 97th format.
  const std::string file = fileWithCells(
      *book, {hexRecord(LabelSst, "0000 0100 6000 03000000"), hexRecord(Number, "0000 0200 6000 0000000000000000"),
              hexRecord(Label, "0000 0300 6000 0100 00 78"), formulaOf(0, 4, "1E 0100")});
  Records records = recordsOfFile(file);
  std::ranges::find(records, Formula, &Biff::id)->data[4] = 0x60;
  std::ranges::find(records, ColInfo, &Biff::id)->data[6] = 0x60;  // ixfe, [MS-XLS] 2.4.53
  std::ranges::find_if(records, [](const Biff& record) { return record.id == Row && record.data[0] == 7; })->data[14] =
      0x60;  // ixfe, [MS-XLS] 2.4.221
  ASSERT_EQ(load(fileOfRecords(records)), "ok");
  const IFormatT<char>* plain = sheet->cellFormat(5, 5);
  ASSERT_TRUE(sheet->writeNum(0, 6, 1)) << message();  // with the column's format
  const auto expectPlain = [&] {
    EXPECT_EQ(sheet->cellType(0, 1), CELLTYPE_STRING);
    EXPECT_STREQ(sheet->readStr(0, 1), "") << message();
    for (const int col : {1, 2, 3, 4, 6}) EXPECT_EQ(sheet->cellFormat(0, col), plain) << col;
    EXPECT_EQ(sheet->cellFormat(7, 0), plain) << message();  // an empty cell, in the row's format
  };
  expectPlain();

  for (int row = 10; row < 20; ++row) ASSERT_TRUE(sheet->writeStr(row, 0, std::to_string(row).c_str())) << message();
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(book->addFormat()) << message();
  expectPlain();
  reload();
  plain = sheet->cellFormat(5, 5);
  expectPlain();
  EXPECT_STREQ(sheet->readStr(12, 0), "12");
}

TEST_F(DanglingXls, FormatsOfFontsAndCodesThatTheFileLacksKeepTheirLook) {
  ASSERT_TRUE(sheet->writeNum(0, 0, 1, book->addFormat())) << message();
  // The last XF, A1's, names the 40th font of five and the custom number format 170, which has no FORMAT record.
  Records records = recordsOfFile(savedBytes(*book));
  Biff& xf = *std::find_if(records.rbegin(), records.rend(), [](const Biff& record) { return record.id == XF; });
  xf.data[0] = 40;
  xf.data[2] = 170;
  ASSERT_EQ(load(fileOfRecords(records)), "ok");
  const auto expectLook = [&] {
    const IFormatT<char>* format = sheet->cellFormat(0, 0);
    ASSERT_TRUE(format && format->font()) << message();
    EXPECT_EQ(format->font(), book->font(0));
    EXPECT_EQ(format->numFormat(), 170);
    EXPECT_EQ(book->customNumFormat(170), nullptr);
  };
  expectLook();

  for (int i = 0; i < 40; ++i) ASSERT_TRUE(book->addFont()) << message();
  std::vector<int> ids;
  for (const std::string code : {"0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000", "0.0000000"}) {
    ids.push_back(book->addCustomNumFormat(code.c_str()));
  }
  EXPECT_EQ(ids, (std::vector<int>{164, 165, 166, 167, 168, 169, 171}));
  expectLook();
  reload();
  expectLook();
}

}  // namespace
}  // namespace celvo::test
