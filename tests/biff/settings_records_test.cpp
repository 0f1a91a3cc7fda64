// The records of a binary sheet's settings: what the operations write, and what becomes of loaded ones.

#include "support/books.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/records.h"

namespace celvo::test {
namespace {

using enum RecordId;
using Bounds = std::array<int, 4>;

// Hex text takes two digits a byte, so zeros(3) gives six noughts and the arguments in the tests
// read as byte counts.
std::string zeros(size_t bytes) { return std::string(2 * bytes, '0'); }

// The start of a link record: rows 1 to 2, columns 3 to 4, a class id and a version, 28 bytes in
// all. The tests append four bytes of flags, which decide what fields follow.
const std::string linkStart = "0100 0200 0300 0400 D0C9EA79F9BACE118C8200AA004BA90B 02000000";
const std::string urlMoniker = "E0C9EA79F9BACE118C8200AA004BA90B";
const std::string fileMoniker = "0303000000000000C000000000000046";

/// A table over B2:D9 with one header row and one totals row, named by one character.
Biff table(RecordId id, const std::string& character, const std::string& isf = "0500") {
  // The range is rows 1 to 8 and columns 1 to 3, counted from 0, and the two ones after it are the
  // header and totals rows. ABCD stands behind the name, so a round trip shows whether the rest of
  // the record is kept.
  return hexRecord(id, zeros(12) + isf + zeros(5) + "0100" + zeros(6) + "0100 0800 0100 0300" + zeros(8) +
                           "01000000 01000000" + zeros(48) + "0100 00" + character + "ABCD");
}

// A test works on the sheet it is given, or calls load, which replaces both `book` and `sheet`.
// The checks on saved records save the book anew each time, and saving can itself change the book,
// as the sorting of page breaks shows.
class SettingsRecords : public XlsTest {
 protected:
  /// Loads a book whose sheet ends with `records`.
  void load(const Records& records) {
    // The file differs from one the library saved itself by nothing but the given records, so a
    // failure to load points to them.
    book = newBook(Family::xls);
    book->addSheet("Sheet1");
    Records all = recordsOfFile(savedBytes(*book));
    // The book's one sheet comes last in the file, so the last record is the sheet's Eof and the
    // new records land just before it.
    all.insert(all.end() - 1, records.begin(), records.end());
    book = loadedBook(Family::xls, fileOfRecords(all));
    sheet = book->getSheet(0);
  }

  /// The sheet's saved records from the first of this id on.
  Records savedFrom(RecordId id) {
    Records all = recordsOfFile(savedBytes(*book));
    // The search starts behind the first record, the globals' own Bof, and so finds the sheet's.
    // Records with the same id in the globals are passed over.
    const auto bof = std::ranges::find(all.begin() + 1, all.end(), Bof, &Biff::id);
    // If the id does not occur, both ends are all.end() and the list is empty.
    return {std::ranges::find(bof, all.end(), id, &Biff::id), all.end()};
  }

  /// Expects these records in a row, the first being the first of its id.
  void expectSaved(const Records& expected) {
    // At least one expected record is needed here. The others must follow without a gap, so an
    // unexpected record between them fails the check too.
    const Records saved = savedFrom(expected.front().id);
    // A failed ASSERT returns at once, which keeps the loop below within `saved`.
    ASSERT_GE(saved.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(saved[i].id, expected[i].id) << i;
      EXPECT_EQ(saved[i].data, expected[i].data) << i;
    }
  }

  std::vector<size_t> savedSizes(RecordId id) {
    std::vector<size_t> sizes;
    // Continue records have an id of their own and are not counted, so a size is that of one
    // record and not of its whole content.
    for (const Biff& record : only(id, savedFrom(id))) sizes.push_back(record.data.size());
    return sizes;
  }

  std::string link(int index) { return utf8(sheet->hyperlink(index, nullptr, nullptr, nullptr, nullptr)); }
};

using Sizes = std::vector<size_t>;

TEST_F(SettingsRecords, MalformedOnesAreRefusedByName) {
  // The table cases load this header first, so that the failure they name is that of a record
  // behind it.
  const Biff tables = hexRecord(FeatHdr11, zeros(29));
  // Each case pairs the records to load with the message expected. One page break takes two or six
  // bytes, so the five given for it fit neither form. A MergeCells count of FFFF promises 65535
  // ranges with two bytes behind it, so the reader runs past the record and finds no Continue.
  const std::pair<Records, std::string> cases[] = {
      {{hexRecord(MergeCells, "00")}, "MergeCells size is incorrect"},
      {{hexRecord(MergeCells, "FFFF 0000")}, "readInt16: CONTINUE record not found"},
      {{hexRecord(HorizontalPageBreaks, "0100 0100 0000 00")}, "HorizontalPageBreaks size is incorrect"},
      {{hexRecord(VerticalPageBreaks, "0000 00")}, "VerticalPageBreaks size is incorrect"},
      {{hexRecord(Window2, zeros(12))}, "Window2 size is incorrect"},
      {{hexRecord(Scl, zeros(5))}, "Scl size is incorrect"},
      {{hexRecord(Pane, zeros(9))}, "Pane size is incorrect"},
      {{hexRecord(Selection, zeros(7) + "0100")}, "Selection size is incorrect"},
      {{hexRecord(PhoneticInfo, zeros(8))}, "PhoneticInfo size is incorrect"},
      {{hexRecord(SheetExt, zeros(12) + "28000000" + zeros(4))}, "SheetExt size is incorrect"},
      {{hexRecord(HCenter, "")}, "HCenter size is incorrect"},
      {{hexRecord(TopMargin, zeros(4))}, "Margin size is incorrect"},
      {{hexRecord(Pls, "00")}, "Pls size is incorrect"},
      {{hexRecord(RecordId::Setup, zeros(33))}, "Setup size is incorrect"},
      {{hexRecord(Protect, zeros(3))}, "Protect size is incorrect"},
      {{hexRecord(HLink, zeros(20))}, "error reading HLink"},
      {{hexRecord(HLink, linkStart + "01000000 00")}, "error in reading HyperlinkMoniker"},
      {{hexRecord(HLink, linkStart + "20000000 00")}, "error in reading HyperlinkObj"},
      {{hexRecord(HLink, linkStart + "01000000" + urlMoniker + "09000000 6100 0000")}, "error reading URLMoniker"},
      {{hexRecord(FeatHdr, zeros(18))}, "FeatHdr size is incorrect"},
      {{hexRecord(FeatHdr, zeros(19)), hexRecord(Feat, zeros(19) + "0100" + zeros(6))}, "Feat size is incorrect"},
      {{tables, hexRecord(Feature11, zeros(80))}, "error reading TableFeatureType structure"},
      {{tables, table(Feature11, "41"), hexRecord(List12, zeros(17))}, "List12 size is incorrect"},
      {{tables, table(Feature11, "41"), hexRecord(SortData, zeros(37))}, "SortData size is incorrect"},
  };
  // The init capture gives the lambda a name of its own for `records`, which is a structured
  // binding and not an ordinary variable.
  for (const auto& [records, failure] : cases) EXPECT_EQ(failureOf([&, &stream = records] { load(stream); }), failure);
}

TEST_F(SettingsRecords, SurplusBytesAreSkipped) {
  // The first four records each have two bytes more than they need: MergeCells holds one range and
  // then FFFF, Header one character and then FFFF.
  load({hexRecord(MergeCells, "0100 0100 0200 0300 0400 FFFF"), hexRecord(Header, "0100 00 41 FFFF"),
        hexRecord(ObjProtect, "0100 FFFF"), hexRecord(FeatHdr11, zeros(31)), hexRecord(Scl, "0300 0400")});
  EXPECT_EQ(sheet->mergeSize(), 1);
  EXPECT_STREQ(sheet->header(), "A");
  // Scl is a fraction, here 3/4, and it is saved with the same two numbers.
  EXPECT_EQ(sheet->zoom(), 75);
  expectSaved({hexRecord(Scl, "0300 0400")});
}

TEST_F(SettingsRecords, MergedRangesFillRecordsOfLimitedSize) {
  for (int row = 0; row < 1027; ++row) sheet->setMerge(row, row, 0, 1);
  // A range takes 8 bytes behind a count of 2, so 1026 ranges make 2 + 1026 * 8 = 8210 bytes, the
  // most that fits in 8224. The last range gets a record of its own.
  EXPECT_EQ(savedSizes(MergeCells), (Sizes{8210, 10}));
  // Index 1026 is the range in the second record, index 0 one in the first. No range moves between
  // records: 1025 are left in the first, and the emptied second is still saved with its count of
  // 0.
  sheet->delMergeByIndex(1026);
  sheet->delMergeByIndex(0);
  EXPECT_EQ(savedSizes(MergeCells), (Sizes{8202, 2}));

  // The count 0008 is 0x0800, or 2048 ranges. They run on into a Continue record, but are saved as
  // two MergeCells records of 1026 and 1022.
  load({hexRecord(MergeCells, "0008" + zeros(8000)), hexRecord(Continue, zeros(2048 * 8 - 8000))});
  EXPECT_EQ(savedSizes(MergeCells), (Sizes{8210, 2 + 1022 * 8}));
}

TEST_F(SettingsRecords, DelMergeRemovesEveryRangeOverTheCellAndLeavesTheMessage) {
  // The ranges are A1:B2 and B2:C3, which share the cell B2 at (1, 1).
  load({hexRecord(MergeCells, "0200 0000 0100 0000 0100 0100 0200 0100 0200")});
  ASSERT_EQ(sheet->mergeSize(), 2);
  // A cell without a range gives false, yet this counts as no error and the message stays as it
  // was.
  EXPECT_FALSE(sheet->delMerge(5, 5));
  EXPECT_EQ(message(), "ok");
  EXPECT_TRUE(sheet->delMerge(1, 1));
  EXPECT_EQ(sheet->mergeSize(), 0);
}

TEST_F(SettingsRecords, PageBreaksAreLimitedAndSortedBySaving) {
  // The rows are added from the last to the first, so that the order shows whether saving has
  // sorted them. 1026 breaks of 6 bytes behind a count of 2 fill one record.
  for (int row = 1026; row > 0; --row) ASSERT_TRUE(sheet->setHorPageBreak(row, true));
  EXPECT_FALSE(sheet->setHorPageBreak(2000, true));
  EXPECT_EQ(message(), "number of pagebreaks is exceed limit");
  // The list is full, but a break that is already there is reported as such and not as one beyond
  // the limit.
  EXPECT_FALSE(sheet->setHorPageBreak(7, true));
  EXPECT_EQ(message(), "pagebreak already exists");
  EXPECT_FALSE(sheet->setVerPageBreak(256, true));
  EXPECT_EQ(message(), "col must be in range 0-255");

  EXPECT_EQ(sheet->getHorPageBreak(0), 1026);
  // This is called for its effect on the book: the sorting is done on the sheet's own list, so
  // indexes taken before a save may name other breaks after it.
  savedBytes(*book);
  EXPECT_EQ(sheet->getHorPageBreak(0), 1);
}

TEST_F(SettingsRecords, ShortPageBreaksAreWidenedOnlyBesideFullOnes) {
  // Two breaks in the short form, the bare columns 2 and 5, are saved unchanged.
  load({hexRecord(VerticalPageBreaks, "0200 0200 0500")});
  expectSaved({hexRecord(VerticalPageBreaks, "0200 0200 0500")});
  // The new break has a first and a last row, 0 and FFFF. One record holds one form, so 2 and 5
  // get the same bounds.
  sheet->setVerPageBreak(3, true);
  expectSaved({hexRecord(VerticalPageBreaks, "0300 0200 0000 FFFF 0300 0000 FFFF 0500 0000 FFFF")});
}

TEST_F(SettingsRecords, SplitActivatesThePaneThatScrolls) {
  // The fields are the columns and rows split off, the first row and column of the pane that
  // scrolls, and the active pane: 3 without a split, 1 for columns alone, 2 for rows alone, 0 for
  // both. The first entry is spelled as a tuple because the list's type is deduced from it.
  for (const auto& [row, col, pane] : {std::tuple{0, 0, "0000 0000 0000 0000 0300"},
                                       {0, 2, "0200 0000 0000 0200 0100"},
                                       {3, 0, "0000 0300 0300 0000 0200"},
                                       {3, 2, "0200 0300 0300 0200 0000"}}) {
    sheet->split(row, col);
    expectSaved({hexRecord(Pane, pane)});
  }
}

TEST_F(SettingsRecords, TheSelectionIsThatOfTheActivePane) {
  const Biff other = hexRecord(Selection, "03 0000 0000 0000 0100 0000 0000 00 00");
  // Pane names 2 as active, so the second Selection counts although pane 3 comes first. It holds
  // two ranges, A1:B2 and D4.
  load({hexRecord(Pane, "0000 0100 0100 0000 0200"), other,
        hexRecord(Selection, "02 0300 0300 0100 0200 0000 0100 00 01 0300 0300 03 03")});
  EXPECT_STREQ(sheet->selectionRange(), "A1:B2 D4");
  // The new cell replaces both ranges by one over itself, and the index of the active range goes
  // back from 1 to 0. The record of pane 3 keeps its place and content.
  sheet->setActiveCell(4, 2);
  expectSaved({other, hexRecord(Selection, "02 0400 0200 0000 0100 0400 0400 02 02")});
}

TEST_F(SettingsRecords, APaletteTabColourReplacesAnRgbOne) {
  EXPECT_EQ(sheet->tabColor(), 0);
  // A colour part keeps its low byte, so 257 is saved as 01. An RGB colour is reported as index
  // 127, or 7F in the record.
  sheet->setTabColor(255, 0, 257);
  EXPECT_EQ(sheet->tabColor(), 127);
  expectSaved({hexRecord(SheetExt, "6208" + zeros(10) + "28000000 7F000000 7F000000 02000000 FF0001FF" + zeros(8))});
  // The record shrinks from 40 bytes (28) to 20 (14): the part with the RGB colour goes, and
  // getTabColor finds none.
  sheet->setTabColor(COLOR_RED);
  EXPECT_FALSE(sheet->getTabColor(nullptr, nullptr, nullptr));
  expectSaved({hexRecord(SheetExt, "6208" + zeros(10) + "14000000 0A000000")});
}

TEST_F(SettingsRecords, InvalidPrinterFieldsAreResetWhenOneIsSet) {
  // Bit 4 of the flags 0044 marks paper, zoom and other printer fields as invalid, so 7777 is not
  // reported as the zoom. Bit 40 does the same for the orientation.
  load({hexRecord(RecordId::Setup, "7777 7777 0100 0200 0300 4400 7777 7777" + zeros(16) + "7777")});
  EXPECT_EQ(sheet->printZoom(), 100);
  EXPECT_FALSE(sheet->landscape());
  // Setting the paper clears bit 4, so the other fields it covered need valid values: the zoom
  // becomes 100 (6400) and the rest 0. Bit 40 stays until the orientation is set, which gives 42
  // first and then 0.
  sheet->setPaper(PAPER_A4);
  expectSaved({hexRecord(RecordId::Setup, "0900 6400 0100 0200 0300 4200" + zeros(22))});
  sheet->setLandscape(true);
  expectSaved({hexRecord(RecordId::Setup, "0900 6400 0100 0200 0300 0000" + zeros(22))});
}

TEST_F(SettingsRecords, StrayMarginsAndPrinterSettingsJoinThePageSetup) {
  const Biff margin = hexRecord(LeftMargin, "0000000000000040");
  const Biff second = hexRecord(Pls, "0100 AB");
  // The margin comes after Scl, outside the page setup, and is saved ahead of the printer
  // settings. Their 6000 + 4002 bytes are cut anew as 8224 + 1778, while the second Pls stays a
  // record of its own.
  load({hexRecord(Pls, zeros(6000)), hexRecord(Continue, zeros(4002)), second, hexRecord(Scl, "0100 0200"), margin});
  EXPECT_EQ(sheet->marginLeft(), 2.0);
  expectSaved({margin, hexRecord(Pls, zeros(8224)), hexRecord(Continue, zeros(1778)), second});
  EXPECT_EQ(savedSizes(LeftMargin).size(), 1u);
}

TEST_F(SettingsRecords, AHeaderMustFitInOneRecord) {
  // The limit counts two bytes a unit even for plain letters: 3 + 2 * 4110 = 8223 fits in 8224
  // bytes. The emoji takes two units, so 4109 letters and it make 4111, one too many.
  const std::string longest(4110, 'x');
  EXPECT_TRUE(sheet->setHeader(longest.c_str(), 0.25));
  EXPECT_FALSE(sheet->setHeader((longest.substr(1) + "😀").c_str(), 0.75));
  EXPECT_EQ(message(), "string is too long");
  // A refused header leaves the margin as it was too, so the text is checked before anything is
  // stored.
  EXPECT_EQ(sheet->headerMargin(), 0.25);
  EXPECT_TRUE(sheet->setHeader(nullptr, 0.3));
  EXPECT_EQ(sheet->header(), longest);
}

TEST_F(SettingsRecords, NewLinksHoldAUrlMonikerALocationOrBoth) {
  // The text before # goes into the moniker and the text behind it into the location. Without the
  // former, bit 1 of the flags is clear: 1E and not 1F. The moniker's length 1E, or 30, is 6 bytes
  // of "ab" with its terminator and the 24 behind them.
  sheet->addHyperlink("ab#c", 1, 2, 3, 4);
  sheet->addHyperlink("#c", 1, 2, 3, 4);
  // At two bytes a unit this text alone takes 8200 of the record's 8224 bytes, too many for the
  // other fields. No link is added.
  sheet->addHyperlink(std::string(4100, 'x').c_str(), 0, 0, 0, 0);
  EXPECT_EQ(message(), "string is too long");
  EXPECT_EQ(sheet->hyperlinkSize(), 2);
  const std::string noName = "01000000 0000";
  const std::string location = "02000000 6300 0000";
  expectSaved({hexRecord(HLink, linkStart + "1F000000" + noName + urlMoniker + "1E000000 6100 6200 0000" +
                                    "795881F43B1D7F48AF2C825DC4852763 00000000 A5AB0000" + location),
               hexRecord(HLink, linkStart + "1E000000" + noName + location)});
}

TEST_F(SettingsRecords, LoadedLinksOfEveryKindAreReportedAndKept) {
  // A file moniker has a path in single bytes, here "ab", and may have a wide one behind it. The
  // first link gives the wide one a size of 0 and reports "ab"; the second has one, which is
  // preferred.
  const std::string file = fileMoniker + "0000 03000000 616200 FFFF ADDE" + zeros(20);
  const Records links = {
      hexRecord(HLink, linkStart + "09000000" + file + "00000000 02000000 6300 0000"),
      hexRecord(HLink, linkStart + "01000000" + file + "0A000000 04000000 0300 3DD8 00DE"),
      hexRecord(HLink, linkStart + "01010000 02000000 7400 0000"),
      hexRecord(HLink, linkStart + "69000000" + zeros(16) + "ABCD"),
      hexRecord(HLink, linkStart + "00000000" + zeros(8224 - 32)),
      hexRecord(Continue, "ABCD"),
  };
  load(links);
  EXPECT_EQ((std::vector{link(0), link(1), link(2), link(3)}), (std::vector<std::string>{"ab#c", "😀", "t", ""}));
  expectSaved(links);
}

TEST_F(SettingsRecords, ATooltipStaysWithItsLink) {
  // The links are alike, so the last byte of each tooltip tells which link it belongs to.
  const Biff plain = hexRecord(HLink, linkStart + "00000000");
  const Biff kept = hexRecord(HLinkTooltip, "0008 02");
  load({plain, hexRecord(HLinkTooltip, "0008 01"), plain, kept, plain});
  sheet->delHyperlink(0);
  // The first tooltip went with the link before it. Eof at the end shows that the last link has
  // gained none.
  expectSaved({plain, kept, plain, hexRecord(Eof, "")});
}

TEST_F(SettingsRecords, ProtectionWritesOnlyWhatWasSet) {
  // A new sheet writes no protection records.
  EXPECT_TRUE(savedFrom(Protect).empty());
  sheet->setProtect(true, "", ENHANCEDPROTECTION_ALL);
  // Null in place of a password still leaves a Password record to be saved, while the flags of
  // this call replace the former ones: 0x0801 is saved as 01080000.
  sheet->setProtect(true, nullptr, static_cast<EnhancedProtection>(0x0801));
  expectSaved({hexRecord(Protect, "0100"), hexRecord(ScenarioProtect, "0100"), hexRecord(ObjProtect, "0000"),
               hexRecord(Password, "4BCE")});
  expectSaved({hexRecord(FeatHdr, "6708" + zeros(10) + "0200 01 FFFFFFFF 01080000")});
  EXPECT_EQ(savedSizes(FeatHdr).size(), 1u);
}

TEST_F(SettingsRecords, IgnoredErrorsAreGroupedByTheirBits) {
  EXPECT_TRUE(sheet->addIgnoredError(0, 0, 9, 0, IGNOREDERROR_NUMBERSTOREDASTEXT));
  // A range inside an existing one with the same bits counts as a duplicate. With other bits, as
  // in the next call, it is accepted.
  EXPECT_FALSE(sheet->addIgnoredError(2, 0, 5, 0, IGNOREDERROR_NUMBERSTOREDASTEXT));
  EXPECT_EQ(message(), "ignored error already exists");
  EXPECT_TRUE(sheet->addIgnoredError(2, 0, 5, 0, IGNOREDERROR_EVALERROR));
  expectSaved(
      {hexRecord(FeatHdr, "6708" + zeros(10) + "0300 01 00000000"),
       hexRecord(Feat, "6808" + zeros(10) + "0300" + zeros(5) + "0100 04000000 0000 0000 0900 0000 0000 04000000")});

  for (int row = 0; row < 1024; ++row) sheet->addIgnoredError(row, 1, row, 1, IGNOREDERROR_NUMBERSTOREDASTEXT);
  // A Feat record is 31 bytes and 8 a range, so 1024 ranges make 8223. Of the 1025 with these bits
  // one is left for a second record, and the other bits have a third.
  EXPECT_EQ(savedSizes(Feat), (Sizes{8223, 39, 39}));

  load(savedFrom(FeatHdr));
  // Rows 0 and 1023 lie in different records of the same bits, so the search for duplicates must
  // cover both after loading.
  for (const int row : {0, 1023}) EXPECT_FALSE(sheet->addIgnoredError(row, 1, row, 1, IGNOREDERROR_NUMBERSTOREDASTEXT));
  EXPECT_TRUE(sheet->addIgnoredError(0, 1, 0, 1, IGNOREDERROR_EVALERROR));
  EXPECT_FALSE(sheet->addIgnoredError(0, 1, 0, 1, IGNOREDERROR_EVALERROR));
}

TEST_F(SettingsRecords, FeaturesAndTablesComeBackAsTheyWere) {
  const Biff tables = hexRecord(FeatHdr11, zeros(29));
  const Biff list = hexRecord(List12, zeros(18) + "01");
  const Biff more = hexRecord(ContinueFrt12, zeros(12) + "02");
  // Surplus bytes, continuations and a repeated header stand among the tables, in the order in
  // which saving must give them back.
  const Records records = {hexRecord(FeatHdr, zeros(12) + "0400 01 00000000 AB"),
                           hexRecord(Feat, zeros(27) + "CD"),
                           hexRecord(ContinueFrt, zeros(4) + "EF"),
                           tables,
                           table(Feature11, "41"),
                           hexRecord(ContinueFrt11, zeros(13)),
                           list,
                           hexRecord(AutoFilter12, zeros(61)),
                           more,
                           more,
                           list,
                           hexRecord(SortData, zeros(38)),
                           more,
                           table(Feature11, "42", "0400"),
                           tables,
                           table(Feature12, "43")};
  load(records);
  expectSaved(records);

  // Three records have the form of a table, but the one with 0400 in place of 0500 is kept without
  // being counted. Index 1 is therefore C and not B.
  EXPECT_EQ(sheet->tableSize(), 2);
  Bounds bounds{};
  int headerRows = 0, totalsRows = 0;
  EXPECT_STREQ(sheet->table(1, &bounds[0], &bounds[1], &bounds[2], &bounds[3], &headerRows, &totalsRows), "C");
  EXPECT_EQ(bounds, (Bounds{1, 8, 1, 3}));
  EXPECT_EQ(std::pair(headerRows, totalsRows), std::pair(1, 1));
}

TEST_F(SettingsRecords, FeaturesOfXmlSheetsAreRefused) {
  EXPECT_EQ(sheet->autoFilter(), nullptr);
  EXPECT_EQ(message(), "AutoFilter is not supported for xls format");
  sheet->removeDataValidations();
  // This returns null and sets the message checked next. The call before it returns nothing to
  // check.
  EXPECT_EQ(sheet->addConditionalFormatting(), nullptr);
  EXPECT_EQ(message(), "function is not supported for xls files");
}

}  // namespace
}  // namespace celvo::test
