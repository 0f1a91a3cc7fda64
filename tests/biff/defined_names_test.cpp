// Names and external sheets in the shapes that only loaded files have.

#include "biff/book/defined_names.h"

#include <celvo/enums.h>
#include <gtest/gtest.h>

#include "biff/sheet/named_ranges.h"
#include "biff/sheet/print_ranges.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/records.h"

namespace celvo::biff {
namespace {

using formula::SheetSpan;
using test::failureOf;
using test::fromHex;
using test::hexRecord;
using test::Records;

// The two special forms of a SUPBOOK: one stands for add-in functions, the other for this book
// itself. The latter counts three sheets, as sheetCount() does.
const Biff addIn = hexRecord(RecordId::SupBook, "0100 013A");
const Biff ownBook = hexRecord(RecordId::SupBook, "0300 0104");

/// A name of one character; a code below 14 makes it a built-in one.
Biff lbl(char name, uint16_t itab, std::string_view hexTokens) {
  // A scope `itab` of 0 is the whole book, and n is the sheet at index n - 1. So lbl(6, 1, ...) is
  // the print area of the first sheet.
  const std::string tokens = fromHex(hexTokens);
  Biff record(RecordId::Lbl, {});
  ByteWriter out(record.data);
  out.u16(name < 14 ? 0x20 : 0).u8(0).u8(1).u16(static_cast<uint16_t>(tokens.size())).u16(0).u16(itab).u32(0);
  out.u8(0).u8(static_cast<uint8_t>(name)).bytes(asBytes(tokens));
  return record;
}

void expectSame(const Records& actual, const Records& expected) {
  // Stops here on different sizes, since the loop indexes both lists by the size of the first.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].id, expected[i].id) << "record " << i;
    EXPECT_EQ(actual[i].data, expected[i].data) << "record " << i;
  }
}

// The fixture is itself the SheetNames that the names ask about sheets, with three sheets of one
// title and a lookup that finds none.
class LoadedNames : public testing::Test, private SheetNames {
 protected:
  void load(const Records& records) {
    // Lets a test load more than once, and makes an empty load leave nothing behind.
    names.clear();
    test::readRecords(records, [&](XlsReader& xls) {
      while (!xls.eof()) {
        const Record record = xls.next();
        record.id == RecordId::Lbl ? names.readLbl(record, nullptr) : names.readSupBook(record);
      }
    });
  }

  /// Entry 0 is the first sheet of this book, entry 1 the first sheet of another one, entry 2 the second sheet.
  void loadNames(Records lbls) {
    // An entry is six bytes: the index of a SUPBOOK, the first sheet and the last. Here index 1 is
    // this book, because the add-in record comes first.
    lbls.insert(lbls.begin(),
                {addIn, ownBook, hexRecord(RecordId::ExternSheet, "0300 010000000000 000000000000 010001000100")});
    load(lbls);
  }

  Records saved() const {
    return test::writtenRecords([&](XlsWriter& xls) { names.write(xls); });
  }
  Records savedNames() const { return test::only(RecordId::Lbl, saved()); }
  void expectEntries(std::string_view hex) const {
    expectSame(test::only(RecordId::ExternSheet, saved()), {hexRecord(RecordId::ExternSheet, hex)});
  }

  // Must stay ahead of the two members below, which are built on it.
  DefinedNames names{*this};
  NamedRanges ranges{names, 0};
  PrintRanges printing{names, 0};

 private:
  int sheetCount() const override { return 3; }
  std::string_view sheetName(int) const override { return "Sheet"; }
  std::optional<int> findSheet(std::string_view) const override { return std::nullopt; }
};

TEST_F(LoadedNames, AreWrittenBackAsTheyCame) {
  // The first name carries a shortcut key, set reserved bytes, a UTF-16 character and two bytes
  // after its tokens, and the second has no characters. All of it has to come back unchanged.
  const Records records{addIn,
                        hexRecord(RecordId::Crn, "0102"),
                        hexRecord(RecordId::Continue, "03"),
                        ownBook,
                        hexRecord(RecordId::ExternSheet, "0100 0100FEFFFEFF"),
                        hexRecord(RecordId::Lbl, "0E00 41 01 0300 0201 0000 01020304 01 1604 1E0100 AABB"),
                        hexRecord(RecordId::NameCmt, "9408"),
                        hexRecord(RecordId::Lbl, "0000 00 00 0300 0000 0000 00000000 00 1E0100")};
  load(records);
  expectSame(saved(), records);
  load({});
  EXPECT_TRUE(saved().empty());
}

TEST_F(LoadedNames, DamagedRecordsAreRefused) {
  // In turn: a name of nine characters with one present, nine token bytes with one present, a list
  // too short for its count, and an entry cut off after four of its six bytes.
  const std::pair<Biff, const char*> cases[] = {
      {hexRecord(RecordId::Lbl, "0000 00 09 0000 0000 0000 00000000 00 41"), "Lbl size is incorrect"},
      {hexRecord(RecordId::Lbl, "0000 00 01 0900 0000 0000 00000000 00 41 1E"), "Lbl size is incorrect"},
      {hexRecord(RecordId::ExternSheet, "01"), "error in record ExternSheet"},
      {hexRecord(RecordId::ExternSheet, "0100 00000000"), "error in XTI"}};
  for (const auto& each : cases) EXPECT_EQ(failureOf([&] { load({ownBook, each.first, ownBook}); }), each.second);
}

TEST_F(LoadedNames, AListKeepsTheEntriesThatItsBytesHoldWhateverItsCountClaims) {
  load({ownBook, hexRecord(RecordId::ExternSheet, "0300 000002000200")});
  expectEntries("0100 000002000200");
  // The new entry takes position 1, right behind the one entry held, not position 3 as the count
  // would have it.
  EXPECT_EQ(names.makeXti({1, 1}), 1);

  load({ownBook, hexRecord(RecordId::ExternSheet, "FFFF 000000000000"), hexRecord(RecordId::Continue, "000001000100")});
  expectEntries("0200 000000000000 000001000100");
}

TEST_F(LoadedNames, ALongListOfEntriesGoesOnInAContinueRecord) {
  for (int sheet = 0; sheet < 2000; ++sheet) names.makeXti({sheet, sheet});
  const Records records = saved();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(asChars(records[0].data), fromHex("0000 0104"));
  // A body may have 8,224 bytes, but 2 + 1,370 * 6 = 8,222 is the most that ends on a whole entry.
  // The other 630 entries make the 3,780 bytes of the CONTINUE record.
  EXPECT_EQ(records[1].data.size(), 8222u);
  EXPECT_EQ(records[2].data.size(), 3780u);
  load(records);
  EXPECT_EQ(names.makeXti({1999, 1999}), 1999);
  expectSame(saved(), records);
}

TEST_F(LoadedNames, TheOneListGrowsBehindTheLastSupBook) {
  load({addIn, hexRecord(RecordId::ExternSheet, "0100 0000FEFFFEFF")});
  // Asking again for the same sheets returns the entry that exists. The first call also adds a
  // SUPBOOK for this book, behind the add-in one, so that the entry of the add-in keeps its index
  // 0.
  EXPECT_EQ(names.makeXti({2, 2}), 1);
  EXPECT_EQ(names.makeXti({2, 2}), 1);
  expectSame(saved(), {addIn, hexRecord(RecordId::SupBook, "0000 0104"),
                       hexRecord(RecordId::ExternSheet, "0200 0000FEFFFEFF 010002000200")});
}

TEST_F(LoadedNames, SeveralListsBecomeOneWithTheLastInFront) {
  load({ownBook, hexRecord(RecordId::ExternSheet, "0100 000002000200"),
        hexRecord(RecordId::ExternSheet, "0200 000000000000 000001000100")});
  // The entries of the last list keep their positions; that of the earlier list moves from 0 to 2.
  expectEntries("0300 000000000000 000001000100 000002000200");
}

TEST_F(LoadedNames, OnlyTheEntriesOfThisBookFollowItsSheets) {
  load({ownBook, addIn, hexRecord(RecordId::ExternSheet, "0400 000000000200 000001000100 010001000100 0000FEFFFEFF")});
  // The vector gives the new place of each old sheet. The span 0 to 2 has its ends moved to 2 and
  // 1 and is stored as 1 to 2.
  names.sheetsMoved(std::vector{2, 0, 1});
  expectEntries("0400 000001000200 000000000000 010001000100 0000FEFFFEFF");
  names.sheetInserted(2);
  expectEntries("0400 000001000300 000000000000 010001000100 0000FEFFFEFF");
  names.sheetRemoved(1);
  names.sheetRemoved(0);
  // An entry whose only sheet is gone stays in the list as 0xFFFF, so the entries behind it keep
  // their indexes.
  expectEntries("0400 000000000100 0000FFFFFFFF 010001000100 0000FEFFFEFF");
  EXPECT_EQ(names.makeXti({0, 1}), 0);
}

TEST_F(LoadedNames, OnlyPlainReferencesIntoThisSheetAreRanges) {
  // Only r and v qualify. The others are a reference error, a reference into another book, one
  // through an entry 9 that does not exist, and a plain number.
  loadNames({lbl('r', 0, "3A 0000 0400 01C0"), lbl('v', 0, "5B 0000 0100020003000400"), lbl('e', 0, "3C 0000 00000000"),
             lbl('x', 0, "3A 0100 04000100"), lbl('w', 0, "3A 0900 04000100"), lbl('c', 0, "1E0100")});
  EXPECT_EQ(ranges.size(), 1);
  EXPECT_EQ(ranges.get("R", SCOPE_UNDEFINED).range, (CellRange{4, 4, 1, 1}));
  EXPECT_EQ(ranges.get("v", SCOPE_WORKBOOK).range, (CellRange{1, 2, 3, 4}));
  for (const char* name : {"e", "x", "w", "c"}) {
    EXPECT_EQ(failureOf([&] { ranges.get(name, SCOPE_UNDEFINED); }), "named range is not found") << name;
  }
  // A name that is no range still counts as a name, and its position is counted from 1.
  EXPECT_EQ(names.useName("e", 0), 3u);

  // Inserts columns 0 and 1, which moves r from column 1 to 3 and keeps the relative flags in the
  // high bits.
  ranges.apply(ranges.changesBy({Axis::cols, 0, 1, true, binaryLimits}, true));
  // Finds c in spite of the case and replaces its number, keeping its position and its spelling.
  ranges.set("C", {0, 0, 0, 0}, SCOPE_WORKBOOK, false);
  const Records after = savedNames();
  expectSame({after[0], after[3], after[5]},
             {lbl('r', 0, "3A 0000 0400 03C0"), lbl('x', 0, "3A 0100 04000100"), lbl('c', 0, "3A 0000 00000000")});
}

TEST_F(LoadedNames, ARemovedNameLeavesItsPositionToAPlaceholder) {
  loadNames({lbl(6, 1, "3A 0000 00000000"), lbl('a', 2, "1E0100"), lbl('b', 3, "1E0200")});
  // Formulas refer to names by position, so the two removed ones must still fill places 1 and 2.
  // The name b stays third, and its scope drops from 3 to 2.
  printing.clearArea();
  names.sheetRemoved(1);
  load(saved());
  EXPECT_EQ(names.nameText(1), "_removed_1");
  EXPECT_EQ(names.nameText(2), "_removed_2");
  expectSame({savedNames().at(2)}, {lbl('b', 2, "1E0200")});
  EXPECT_TRUE(names.lbls()[0].hidden());
  EXPECT_EQ(ranges.size(), 0);
}

TEST_F(LoadedNames, ACopiedSheetsNamesReferToTheCopyAndToEachOther) {
  loadNames({lbl('a', 1, "5A 0000 00000000 5A 0100 00000000 03 5A 0200 00000000 03"), lbl('g', 0, "1E0100"),
             lbl('b', 1, "43 01000000 43 02000000 03")});
  // The reference to sheet 0 gets a new entry, 3, for sheet 2; those to the other book and to the
  // second sheet stay. The copy of b calls the copy of a, name 4, but still the book-wide g, name
  // 2, which is not copied.
  names.copyScopedNames(0, 2);
  const Records after = savedNames();
  expectSame({after.begin() + 3, after.end()}, {lbl('a', 3, "5A 0300 00000000 5A 0100 00000000 03 5A 0200 00000000 03"),
                                                lbl('b', 3, "43 04000000 43 02000000 03")});
  EXPECT_EQ(names.sheetTarget(3).sheets, (SheetSpan{2, 2}));
}

TEST_F(LoadedNames, PrintTitlesAreToldApartByTheirShape) {
  // An area over all 65,536 rows gives the columns to repeat, and one over all 256 columns gives
  // the rows. The length 0x17 covers two areas of 11 bytes and the union operator.
  loadNames({lbl(7, 1, "29 1700 3B 0000 0000FFFF 01000200 3B 0000 03000400 0000FF00 10")});
  EXPECT_EQ(names.nameText(1), "Print_Titles");
  EXPECT_EQ(printing.repeatRows(), (CellRange{3, 4, 0, 255}));
  EXPECT_EQ(printing.repeatCols(), (CellRange{0, 65535, 1, 2}));
  printing.setRepeatRows(5, 6);
  expectSame(savedNames(), {lbl(7, 1, "29 1700 3B 0000 0000FFFF 01000200 3B 0000 05000600 0000FF00 10")});

  loadNames({lbl(7, 1, "3D 0000 03000400 0000FF00")});
  EXPECT_EQ(failureOf([&] { printing.repeatRows(); }), "not found");
  // Replaces the unreadable reference. The rows set next are then written in front of the columns,
  // whereas above they kept their place behind them.
  printing.setRepeatCols(1, 2);
  printing.setRepeatRows(5, 6);
  expectSame(savedNames(), {lbl(7, 1, "29 1700 3B 0000 05000600 0000FF00 3B 0000 0000FFFF 01000200 10")});
}

TEST_F(LoadedNames, APrintAreaOfAnyShapeIsReadOrReplaced) {
  // Of a union the first area counts. A reference error, a function call and an empty formula give
  // no area.
  const std::pair<const char*, std::optional<CellRange>> cases[] = {
      {"3A 0000 0400 01C0", CellRange{4, 4, 1, 1}},
      {"29 1300 3B 0000 0100020003000400 3A 0000 09000900 10", CellRange{1, 2, 3, 4}},
      {"3D 0000 0100020003000400", std::nullopt},
      {"3A 0000 04000100 1E0100 1E0100 22034E00", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [tokens, expected] : cases) {
    loadNames({lbl(6, 1, tokens)});
    std::optional<CellRange> area;
    EXPECT_EQ(failureOf([&] { area = printing.area(); }), expected ? "ok" : "not found") << tokens;
    EXPECT_EQ(area, expected) << tokens;
    // Whatever was there, the new area replaces it under the same name and scope, written as an
    // area even for one cell.
    printing.setArea({7, 7, 8, 8});
    expectSame(savedNames(), {lbl(6, 1, "3B 0000 0700070008000800")});
  }
}

}  // namespace
}  // namespace celvo::biff
