// The globals of a binary book through every way of loading and saving it.

#include <climits>
#include <functional>

#include "support/crafted_book.h"
#include "support/exercise.h"
#include "support/files.h"

namespace celvo::test {
namespace {

using enum RecordId;
using XlsFiles = CraftedBookTest;

Biff zeros(RecordId id, size_t size) { return {id, Bytes(size)}; }

TEST_F(XlsFiles, ANewBookWritesItsGlobalsInTheOrderOfTheFormat) {
  // A book that is not a template would lack the Template record expected right after Bof.
  book->setTemplate(true);
  std::vector expected = {Bof,         Template, InterfaceHdr, Mms,      InterfaceEnd,
                          WriteAccess, CodePage, DSF,          RRTabId,  BuiltInFnGroupCount,
                          WinProtect,  Protect,  Password,     Prot4Rev, Prot4RevPass,
                          Window1,     Backup,   HideObj,      Date1904, CalcPrecision,
                          RefreshAll,  BookBool};
  expected.insert(expected.end(), 5, Font);
  expected.insert(expected.end(), 21, XF);
  expected.insert(expected.end(), 6, Style);
  expected.insert(expected.end(), {UsesELFs, BoundSheet8, Country, RecalcId, SST, ExtSST});
  const Records globals = savedGlobals();
  ASSERT_EQ(idsOf(globals), expected);

  EXPECT_EQ(hexOf(globals.front()), "000605009A20CD07C9C0000006030000");
  // The user name is padded with spaces: 3 bytes in front, 1 character and 108 spaces make a body
  // of 112 bytes.
  EXPECT_EQ(asChars(only(WriteAccess, globals)[0].data), fromHex("010000") + "C" + std::string(108, ' '));
  EXPECT_EQ(hexOf(only(XF, globals)[15]), "000000000100200000000000402040200000C020");
  EXPECT_EQ(hexOf(only(XF, globals)[16]), "01002C00F5FF200000F80000402040200000C020");
  EXPECT_EQ(hexOf(only(XF, globals)[20]), "01002900F5FF000000000000402040200000C020");
  std::string styles;
  for (const Biff& style : only(Style, globals)) styles += hexOf(style) + ' ';
  EXPECT_EQ(styles, "108004FF 118007FF 008000FF 128005FF 138003FF 148006FF ");
  EXPECT_EQ(hexOf(globals.back()), "0800");
}

TEST_F(XlsFiles, TheDirectoryPointsAtEachSheet) {
  // Many rows in the first sheet put the second sheet's start far from the first, so that an
  // offset that ignored the sheet's length would show.
  for (int row = 0; row < 9000; ++row) sheet->writeNum(row, 0, row);
  book->addSheet("Second");
  const Records records = recordsOfFile(savedBytes(*book));
  std::vector<uint32_t> starts, entries;
  uint32_t offset = 0;
  for (const Biff& record : records) {
    // The Bof at offset 0 opens the globals and has no entry in the directory; each later one
    // opens a sheet.
    if (record.id == Bof && offset > 0) starts.push_back(offset);
    if (record.id == BoundSheet8) entries.push_back(loadLittleEndian<uint32_t>(record.data.data()));
    offset += static_cast<uint32_t>(recordHeaderSize + record.data.size());
  }
  // Without this check two empty lists would compare equal and the test would pass on a file
  // without sheets.
  EXPECT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries, starts);
}

/// A file of ours whose workbook stream, which starts at the first sector, ends at `offset`: where the file ends, or
/// where its chain ends (a sector's start) with or without its size.
struct EndedStream {
  // The file's header fills the first 512 bytes, so sector n begins at byte (n + 1) * 512.
  static constexpr size_t sectorSize = 512;

  std::string file;
  size_t offset;

  // Keeps the header and `offset` bytes of the stream: for offset 1024 the first 1536 bytes of the
  // file.
  std::string cut() const { return file.substr(0, sectorSize + offset); }
  // Marks the last sector before `offset` as the end of its chain. For offset 1024 that is entry
  // 1, since the stream fills sectors 0 and 1. This needs an offset that is a multiple of 512 and
  // not 0, and a stream whose sectors follow one another from sector 0.
  std::string chainEnded() const { return patched(fatEntry(offset / sectorSize - 1), 0xFFFFFFFE); }
  // Puts `offset` in the size field, 120 bytes into the stream's directory entry, on top of the
  // ended chain, so that size and chain agree. Entry 0 is the root, so the workbook is entry 1.
  std::string sizeEnded() const {
    return patched(directoryEntry(1) + 120, static_cast<uint32_t>(offset), chainEnded());
  }

  size_t field(size_t at) const { return loadLittleEndian<uint32_t>(reinterpret_cast<const uint8_t*>(&file[at])); }
  // The header's field at 76 names the first sector of the allocation table. Only that sector is
  // reached here: it holds 512 / 4 = 128 entries, so `sector` must stay below 128, which allows
  // offsets up to 65,536.
  size_t fatEntry(size_t sector) const { return (field(76) + 1) * sectorSize + 4 * sector; }
  // The header's field at 48 names the first sector of the directory, which holds 512 / 128 = 4
  // entries, so `index` must stay below 4.
  size_t directoryEntry(size_t index) const { return (field(48) + 1) * sectorSize + 128 * index; }
  // Works on a copy, so `file` stays whole for the next form. Empty `bytes` stand for `file`;
  // passing the result of an earlier patch stacks the two, as sizeEnded() does. Four bytes from
  // `at` must lie inside the string.
  std::string patched(size_t at, uint32_t value, std::string bytes = {}) const {
    if (bytes.empty()) bytes = file;
    storeLittleEndian(reinterpret_cast<uint8_t*>(&bytes[at]), value);
    return bytes;
  }
};

/// The offsets of the records of a file's workbook stream, and of its end.
std::vector<size_t> recordOffsets(const Records& records) {
  // Entry i is where record i starts, and the list is one longer than the records. With headers of
  // 4 bytes, bodies of 16 and 0 bytes give 0, 20 and 24.
  std::vector<size_t> offsets = {0};
  for (const Biff& record : records) offsets.push_back(offsets.back() + recordHeaderSize + record.data.size());
  return offsets;
}

// The sheets directory lists two sheets; the stream ends right after the globals, where the second sheet should begin,
// or inside the second sheet. A file cut there is refused, and so is a stream whose chain or size ends there, by every
// route that reads sheets: a sheet must not come back, and be saved, empty or in part.
TEST_F(XlsFiles, AStreamThatEndsBeforeTheSheetsOfTheDirectoryIsRefused) {
  ISheetT<char>* second = book->addSheet("Second");
  for (int row = 0; row < 300; ++row) {
    // Row 0 stays free for the text that shifts the sheets below.
    sheet->writeNum(row + 1, 0, row);
    second->writeNum(row, 0, row);
  }
  const TempDir folder;
  const std::string path = folder / "ended.xls";
  using Load = std::function<bool(IBookT<char>&, const std::string&)>;
  const auto raw = [](IBookT<char>& loading, const std::string& file, int index, int first, int last) {
    return loading.loadRaw(file.data(), static_cast<unsigned>(file.size()), index, first, last);
  };
  // The routes that take a path read what was last written there and ignore the string they are
  // given; the two through loadRaw read the string itself. Each round must therefore write the
  // file and pass the same bytes.
  const std::pair<const char*, Load> routes[] = {
      {"load", [&](IBookT<char>& loading, const std::string&) { return loading.load(path.c_str()); }},
      {"loadSheet 0", [&](IBookT<char>& loading, const std::string&) { return loading.loadSheet(path.c_str(), 0); }},
      {"loadSheet 1", [&](IBookT<char>& loading, const std::string&) { return loading.loadSheet(path.c_str(), 1); }},
      {"loadPartially",
       [&](IBookT<char>& loading, const std::string&) { return loading.loadPartially(path.c_str(), 1, 0, 10); }},
      {"loadWithoutEmptyCells",
       [&](IBookT<char>& loading, const std::string&) { return loading.loadWithoutEmptyCells(path.c_str()); }},
      {"loadRaw", [&](IBookT<char>& loading, const std::string& file) { return raw(loading, file, -1, -1, -1); }},
      {"loadRaw of a window",
       [&](IBookT<char>& loading, const std::string& file) { return raw(loading, file, 1, 0, 10); }},
  };
  // The first sheet's BOF, the second's, and a record inside the second sheet.
  for (const int place : {0, 1, 2}) {
    // A text in the globals moves the sheets until the place begins a sector, where a chain can end.
    EndedStream ended;
    // Each round makes the text one character longer and looks again, until the assignment to
    // `ended` fills its file and ends both loops. The 4000 characters and the 21 XF records of 24
    // bytes alone put the offset above 4096; a stream with a smaller size would be looked up in
    // the compound file's mini stream, not in the chain patched here.
    for (size_t length = 4000; ended.file.empty(); ++length) {
      sheet->writeStr(0, 0, std::string(length, 'a').c_str());
      const std::string file = savedBytes(*book);
      const Records records = recordsOfFile(file);
      const std::vector<size_t> offsets = recordOffsets(records);
      std::vector<size_t> bofs;
      // Starts at 1 to pass over the Bof of the globals, so that `bofs` holds the sheets' alone.
      for (size_t i = 1; i < records.size(); ++i) {
        if (records[i].id == Bof) bofs.push_back(i);
      }
      ASSERT_EQ(bofs.size(), 2U);
      // Places 0 and 1 allow just one record, the Bof of that sheet. Place 2 allows the records
      // after the second Bof except the last, so at least two records are missing from the sheet.
      const size_t first = place < 2 ? bofs[place] : bofs[1] + 1;
      const size_t last = place < 2 ? bofs[place] + 1 : records.size() - 1;
      for (size_t i = first; i < last && ended.file.empty(); ++i) {
        if (offsets[i] % EndedStream::sectorSize == 0) ended = {file, offsets[i]};
      }
    }
    for (const auto& [form, file] :
         {std::pair{"cut", ended.cut()}, {"chain", ended.chainEnded()}, {"size", ended.sizeEnded()}}) {
      writeFile(path, file);
      // Every route must refuse, also loadSheet 0 where the first sheet is whole and only the
      // second is cut. A new book for each try keeps one load's result out of the next.
      for (const auto& [route, load] : routes) {
        const BookPtr<> loading = newBook(Family::xls);
        EXPECT_FALSE(load(*loading, file)) << place << ' ' << form << ' ' << route;
        EXPECT_STREQ(loading->errorMessage(), "IOCtrl::read(): stream error") << place << ' ' << form << ' ' << route;
      }
    }
    // The same file unpatched loads by every route, which shows that the refusals above come from
    // the early end and not from the long text or the way the file is made.
    writeFile(path, ended.file);
    for (const auto& [route, load] : routes) {
      const BookPtr<> loading = newBook(Family::xls);
      EXPECT_TRUE(load(*loading, ended.file)) << route << ": " << loading->errorMessage();
    }
  }
}

TEST_F(XlsFiles, RecordsOfTheWrongSizeAreRefused) {
  const std::string blank = savedBytes(*book);
  // Most cases are bodies of zeros whose size alone decides, with accepted sizes beside refused
  // ones, such as Mms with 0 and 1 bytes. Others contradict their own counts: the BoundSheet8
  // announces 3 characters and holds 2, and the Palette announces 2 colours, which need 8 bytes,
  // and holds 4.
  const std::pair<Biff, const char*> cases[] = {
      {hexRecord(Bof, "0006 0500 0000 0000 0000"), "Bof size is incorrect"},
      {hexRecord(Bof, "0006 0500 0000 0000"), "ok"},
      {hexRecord(Bof, "0004 0500"), "This file format isn't supported"},
      {zeros(FilePass, 6), "workbook is encrypted"},
      {zeros(Mms, 0), "ok"},
      {zeros(Mms, 1), "Mms size is incorrect"},
      {zeros(CodePage, 0), "CodePage size is incorrect"},
      {zeros(RRTabId, 3), "RRTabId size is incorrect"},
      {zeros(Window1, 16), "Window1 size is incorrect"},
      {zeros(InterfaceEnd, 2), "ok"},
      {zeros(InterfaceEnd, 1), "InterfaceEnd size is incorrect"},
      {zeros(Excel9File, 2), "Excel9File size is incorrect"},
      {zeros(BookExt, 23), "BookExt size is incorrect"},
      {zeros(WriteAccess, 120), "ok"},
      {zeros(BoundSheet8, 7), "BoundSheet8 size is incorrect"},
      {hexRecord(BoundSheet8, "00000000 0000 0300 4142"), "BoundSheet8 size is incorrect"},
      {zeros(Font, 13), "Font size is incorrect"},
      {hexRecord(Font, "C800 0000 FF7F 9001 0000 00000000 0500 41"), "error in Font record"},
      {zeros(Format, 2), "Format size is incorrect"},
      {hexRecord(Format, "A400 0100 00 30 FFFF"), "ok"},
      {zeros(XF, 6), "ok"},
      {zeros(XF, 7), "XF size is incorrect"},
      {zeros(XF, 22), "XF size is incorrect"},
      {hexRecord(Style, "1000 0100 00 41 00"), "ok"},
      {hexRecord(Style, "1000 0100 00 41 0000"), "Style size is incorrect"},
      {hexRecord(Palette, "0200 01020300"), "Palette size is incorrect"},
      {zeros(SST, 7), "SST size is incorrect"},
  };
  for (const auto& [record, outcome] : cases) {
    // A failed load from memory keeps what it read, so each case starts again from the blank book.
    ASSERT_EQ(load(blank), "ok");
    // A Bof added among the globals would be refused as an unexpected record before its size
    // mattered, so those cases go through fileWith().
    const std::string file = record.id == Bof ? fileWith(Bof, {record}) : fileWithMore({record});
    EXPECT_EQ(load(file), outcome) << hexOf(record);
  }
}

TEST_F(XlsFiles, AStreamThatIsNoWorkbookIsRefused) {
  // None of these begins with a Bof. The last has a whole Font and an Eof, so sound records after
  // a missing Bof do not help.
  const Records cases[] = {
      {zeros(Eof, 0)},
      {hexRecord(RecordId{0x0088}, "01")},
      {hexRecord(Font, "C800 0000 FF7F 9001 0000 00000000 0100 41"), zeros(Eof, 0)},
  };
  for (const Records& records : cases) {
    EXPECT_EQ(load(fileOfRecords(records)), "This file format isn't supported") << hexOf(records.front());
  }
}

// The globals are read in the form of their first BOF, and a save writes the BIFF8 form: a book whose globals change
// their form on the way would save records that do not load again.
TEST_F(XlsFiles, WhatLoadsSavesAndLoadsAgain) {
  const Biff biff5Bof = hexRecord(Bof, "0005 0500 0000 0000");
  const Biff biff8Bof = hexRecord(Bof, "0006 0500 0000 0000");
  // The two forms of a Font differ in its name: one byte of length in BIFF5, a length and a byte
  // of flags in BIFF8. Read in the wrong form, the name would be off by a byte.
  const Biff biff5Font = hexRecord(Font, "F000 0200 0A00 BC02 0000 00000000 03 546D73");
  const Biff biff8Font = hexRecord(Font, "F000 0200 0A00 BC02 0000 00000000 0300 546D73");
  // The rest of a book with one empty sheet: its directory entry, the end of the globals, and the
  // sheet's Bof and Eof.
  const Records sheet = {hexRecord(BoundSheet8, "00000000 0000 0100 41"), zeros(Eof, 0),
                         hexRecord(Bof, "0006 1000 0000 0000"), zeros(Eof, 0)};
  // Each case has a further Bof before the globals end. The last repeats the form of the first,
  // and is refused all the same.
  const Records cases[] = {
      {biff5Bof, biff5Font, biff8Bof},
      {biff8Bof, biff5Bof, biff5Font, biff8Bof},
      {biff8Bof, biff8Font, biff5Bof},
      {biff8Bof, biff8Font, biff8Bof},
  };
  for (Records records : cases) {
    records.insert(records.end(), sheet.begin(), sheet.end());
    EXPECT_EQ(load(fileOfRecords(records)), "Bof: unexpected record") << records.size();
  }
  // The same records with a single Bof load, save and load again, so the refusals above are due to
  // the further Bof.
  Records sound = {biff8Bof, biff8Font};
  sound.insert(sound.end(), sheet.begin(), sheet.end());
  ASSERT_EQ(load(fileOfRecords(sound)), "ok");
  ASSERT_EQ(load(savedBytes(*book)), "ok");
  EXPECT_STREQ(book->font(0)->name(), "Tms");
}

// Tables that a writer seldom makes: what loads saves in a form that loads again and reads the same, also where a
// record grows past the size at which a save goes on in CONTINUE records.
TEST_F(XlsFiles, OddTablesOfTheGlobalsSaveAsTheyRead) {
  sheet->writeStr(0, 0, "text");
  // One cell has a format and the other none, so the cases without fonts, formats or styles also
  // show what cells read when their table is missing.
  sheet->writeNum(1, 0, 2, book->format(15));
  const auto repeated = [](std::string_view digits, size_t count) {
    std::string all;
    for (size_t i = 0; i < count; ++i) all += digits;
    return all;
  };
  const std::string font = "C800 0000 FF7F 9001 0000 00000000 0100 41";
  Records records = recordsOfFile(savedBytes(*book));
  const auto without = [&](RecordId id) {
    // Filters a copy, since `records` serves three cases.
    Records kept = records;
    std::erase_if(kept, [&](const Biff& record) { return record.id == id; });
    return fileOfRecords(kept);
  };
  // Counts in the records are little-endian: 2823 is 0x2328, or 9000, and F401 is 500, a font far
  // past the end. The number formats take 9000 and 5000 * 2 = 10,000 bytes of text and the large
  // palette 3000 * 4 = 12,000, all above the 8224 bytes that one BIFF8 record holds, so their
  // saves need CONTINUE records.
  const std::pair<const char*, std::string> cases[] = {
      {"no fonts", without(Font)},
      {"no cell formats", without(XF)},
      {"no styles", without(Style)},
      {"more fonts than a book may add", fileWithMore(Records(600, hexRecord(Font, font)))},
      {"formats that name font 4 and fonts past the end",
       fileWithMore({hexRecord(XF, "0400 0000 0100 00000000 00000000 00000000 0000"),
                     hexRecord(XF, "F401 0000 0100 00000000 00000000 00000000 0000")})},
      {"a font name without characters", fileWithMore({hexRecord(Font, "C800 0000 FF7F 9001 0000 00000000 0001")})},
      {"a number format of 9000 characters", fileWithMore({hexRecord(Format, "A400 2823 00" + repeated("30", 9000))})},
      {"a number format of 5000 wide characters",
       fileWithMore({hexRecord(Format, "A400 8813 01" + repeated("3000", 5000))})},
      {"a style name of 5000 characters", fileWithMore({hexRecord(Style, "1000 8813 00" + repeated("41", 5000))})},
      {"a style of a format past the end", fileWithMore({hexRecord(Style, "FF8F 04FF")})},
      {"a palette of no colours", fileWithMore({hexRecord(Palette, "0000")})},
      {"a palette of 3000 colours", fileWithMore({hexRecord(Palette, "B80B" + repeated("01020300", 3000))})},
  };
  for (const auto& [name, file] : cases) {
    ASSERT_EQ(load(file), "ok") << name;
    const std::string answers = describe(*book);
    ASSERT_EQ(load(savedBytes(*book)), "ok") << name;
    // Compares what the book answers and not its bytes, since the save may write a table in
    // another form than it was read in.
    EXPECT_TRUE(sameLines(describe(*book), answers)) << name;
  }
}

// A load from memory that fails keeps what it read. That book gets what a whole load adds, the default cell format
// among it, so that what it saves reads as the book did, also the cells written without a format.
TEST_F(XlsFiles, ABookLeftByAFailedLoadFromMemorySavesWhatItReads) {
  Records records = recordsOfFile(savedBytes(*book));
  // The XF records stand together, so 4 past the first is the fifth. The load then stops with four
  // formats read.
  const auto fifthFormat = std::ranges::find(records, XF, &Biff::id) + 4;
  ASSERT_EQ(fifthFormat->id, XF);
  *fifthFormat = zeros(XF, 7);
  ASSERT_EQ(load(fileOfRecords(records)), "XF size is incorrect");
  ISheetT<char>* added = book->addSheet("Added");
  ASSERT_NE(added, nullptr);
  ASSERT_TRUE(added->writeNum(0, 0, 1));
  const std::string answers = describe(*book);
  // The cell was written without a format, so it has one here only if the book got its default
  // format after the failed load.
  EXPECT_NE(added->cellFormat(0, 0), nullptr);
  EXPECT_TRUE(sameLines(describe(*reloaded(*book)), answers));
}

TEST_F(XlsFiles, UnmodelledRecordsKeepTheirBytesAndTheirContinuations) {
  const RecordId unknown{0x0088};
  ASSERT_EQ(load(fileWithMore({hexRecord(unknown, "01"), hexRecord(Continue, "02"), hexRecord(Compat12, "03"),
                               hexRecord(Theme, "04"), hexRecord(ContinueFrt12, "05"), hexRecord(Continue, "06"),
                               hexRecord(CodeName, "07"), hexRecord(Style, "1000 0100 00 41"),
                               hexRecord(StyleExt, "08"), zeros(BookExt, 22)})),
            "ok");
  const Records globals = savedGlobals();
  std::string tail;
  for (const Biff& record : std::span(globals).last(7)) tail += hexOf(record);
  // The kinds change their order but each record keeps its continuations behind it: 0800 is the
  // record that ends a new book's globals, then come 04 with 05 and 06, then 03, then 01 with 02.
  EXPECT_EQ(tail, "0800040506030102");
  const auto after = [&](RecordId id) {
    // Searches from the end for the last record with this id; base() of the reverse iterator is
    // the record after it. The id must be present and must not be the very last record.
    return hexOf(*std::ranges::find(globals.rbegin(), globals.rend(), id, &Biff::id).base());
  };
  EXPECT_EQ(after(RRTabId), "07");
  EXPECT_EQ(after(Style), "08");
  // A BookExt of 22 bytes is accepted by the load, but the save leaves it out.
  EXPECT_TRUE(only(BookExt, globals).empty());
}

TEST_F(XlsFiles, TheOdditiesOfRealWritersLoadAndLoseNothing) {
  // A body of 2 + 10 + 16 + 10 = 38 bytes. The three records differ only in the 16 bytes of the
  // GUID, so one mistaken for another would fail the count below.
  const auto headerFooter = [](char guidDigit) {
    return hexRecord(HeaderFooter, "9C08" + std::string(20, '0') + std::string(32, guidDigit) + std::string(20, '0'));
  };
  const Records odd = {hexRecord(CalcDelta, "1100020000000000 FCA9F1D24D62503F"), headerFooter('0'), headerFooter('1'),
                       headerFooter('2')};
  ASSERT_EQ(load(fileWith(CalcDelta, odd)), "ok");
  const Records saved = recordsOfFile(savedBytes(*book));
  // A count of exactly 1 rules out both a lost record and one written twice.
  for (const Biff& record : odd) EXPECT_EQ(std::ranges::count(saved, record.data, &Biff::data), 1) << hexOf(record);

  // The format announces 4 characters and holds 3. It loads as the 3 that are there, unlike a
  // BoundSheet8 with the same mismatch, which is refused.
  ASSERT_EQ(load(fileWithMore({hexRecord(Format, "A400 0400 00 302E30")})), "ok");
  reload();
  EXPECT_STREQ(book->customNumFormat(164), "0.0");
}

TEST_F(XlsFiles, ALoadKeepsNothingOfTheFileBeforeIt) {
  const std::string plain = savedBytes(*book);
  book->colorPack(1, 2, 3);
  ASSERT_EQ(load(fileWithMore({zeros(Template, 0), zeros(WriteProtect, 0), zeros(HFPicture, 14)})), "ok");
  EXPECT_TRUE(book->isTemplate() && book->isWriteProtected());

  ASSERT_EQ(load(plain), "ok");
  // Equal bytes show that the colour, the two flags and the HFPicture record are all gone.
  EXPECT_EQ(savedBytes(*book), plain);

  // Flags set by a call outlast a load, while the template flag read from a file above did not.
  book->setTemplate(true);
  book->setRgbMode(true);
  ASSERT_EQ(load(plain), "ok");
  EXPECT_TRUE(book->isTemplate() && book->rgbMode());
}

TEST_F(XlsFiles, AFailedLoadFromAFileLeavesANewBook) {
  const TempDir folder;
  writeFile(folder / "locked.xls", fileWithMore({zeros(FilePass, 6)}));
  const std::string fresh = savedBytes(*newBook(Family::xls));
  const std::pair<std::string, const char*> cases[] = {{folder / "locked.xls", "workbook is encrypted"},
                                                       {folder / "missing.xls", "can't open file for reading"}};
  for (const auto& [path, failure] : cases) {
    // The book is changed before each load, so that equal bytes afterwards mean it was reset, and
    // not just left as it was. A failed load from memory differs: it keeps what it read.
    book->addSheet("More");
    book->setTemplate(true);
    EXPECT_FALSE(book->load(path.c_str()));
    EXPECT_EQ(message(), failure);
    EXPECT_EQ(savedBytes(*book), fresh);
  }
  EXPECT_FALSE(book->load(nullptr));
  EXPECT_EQ(message(), "file name name can't be 0");
}

TEST_F(XlsFiles, OneSheetIsLoadedAsIfTheOthersWereDeleted) {
  ISheetT<char>* second = book->addSheet("Second");
  book->addSheet("Third");
  // The active sheet is one that the load of a single sheet leaves out, so the index must fall
  // back to 0 and not stay at 2.
  book->setActiveSheet(2);
  for (int row = 0; row < 30; ++row) second->writeNum(row, 0, row);
  const std::string file = savedBytes(*book);
  const auto loadPart = [&](int index, int first, int last) {
    return book->loadRaw(file.data(), static_cast<unsigned>(file.size()), index, first, last);
  };

  // Both rows are included, 10 to 20, and lastRow() is one past the last, hence 21.
  ASSERT_TRUE(loadPart(1, 10, 20));
  EXPECT_EQ(book->sheetCount(), 1);
  EXPECT_STREQ(book->getSheetName(0), "Second");
  EXPECT_EQ(book->activeSheet(), 0);
  EXPECT_EQ(book->getSheet(0)->firstRow(), 10);
  EXPECT_EQ(book->getSheet(0)->lastRow(), 21);
  // The list of sheet ids shrinks with the book: one entry, not three.
  EXPECT_EQ(hexOf(only(RRTabId, savedGlobals())[0]), "0100");

  // A last row far past the data, at the limit of int, must not overflow: the data ends in row 29,
  // so lastRow() is 30.
  ASSERT_TRUE(loadPart(1, 25, INT_MAX));
  EXPECT_EQ(book->getSheet(0)->lastRow(), 30);

  // The file has sheets 0 to 2, and -1 asks for the whole book, so 3 and -2 are the nearest
  // indices out of range.
  for (const int index : {3, -2}) {
    EXPECT_FALSE(loadPart(index, -1, -1));
    EXPECT_EQ(message(), "sheetIndex is out of range");
  }
}

TEST_F(XlsFiles, ABookThatWasNotReadWholeIsNeitherEditedNorSaved) {
  const TempDir folder;
  const std::string path = folder / "book.xls";
  const std::string integrityError = "integrity error: _boundSheets.size() != _sheets.size()";
  book->addSheet("Second");
  ASSERT_TRUE(book->save(path.c_str()));
  const std::string original = readFile(path);

  // loadInfo() reads the directory but no sheets: names are known, while getSheet() has nothing to
  // give. The two counts differ, and the edits and the save below check for that.
  ASSERT_TRUE(book->loadInfo(path.c_str()));
  EXPECT_STREQ(book->getSheetName(1), "Second");
  EXPECT_EQ(book->getSheet(0), nullptr);
  EXPECT_EQ(book->sheetType(0), SHEETTYPE_UNKNOWN);
  // Takes a bool or a pointer, and gives the book's message only when the result is false or null.
  const auto failure = [&](auto result) { return result ? "no failure" : message(); };
  EXPECT_EQ(failure(book->addSheet("New")), integrityError);
  EXPECT_EQ(failure(book->insertSheet(0, "New")), integrityError);
  EXPECT_EQ(failure(book->moveSheet(1, 0)), integrityError);
  EXPECT_EQ(failure(book->save(path.c_str())), integrityError);

  EXPECT_EQ(failure(book->loadRaw(nullptr, 4096)), "readHeader: file is corrupt (size < 512 bytes)");
  // The failed load left a book without fonts, so the save now fails for that reason and no longer
  // for the sheets.
  EXPECT_EQ(failure(book->save(path.c_str())), "fonts is empty");
  // Both refused saves named this path, so they must fail before the file is opened for writing,
  // which would empty it.
  EXPECT_EQ(readFile(path), original);
}

TEST_F(XlsFiles, FailuresOfTheFileSystemFailTheSave) {
  // /dev/full opens for writing but fails every write as a full disk does, so it reaches the error
  // after the opening, which the missing folder cannot.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "file name can't be 0"},
      {"/no/such/folder/book.xls", "can't open file for writing"},
      {"/dev/full", "stream error, perhaps it's too small writing buffer"}};
  for (const auto& [path, failure] : cases) {
    EXPECT_FALSE(book->save(path));
    EXPECT_EQ(message(), failure);
  }
  // The book itself is unharmed by the failures and still saves and loads.
  reload();
}

TEST_F(XlsFiles, ABiff5BookIsReadButNotSaved) {
  ASSERT_EQ(load(fileOfRecords(
                {hexRecord(Bof, "0005 0500 0000 0000"), hexRecord(Font, "F000 0200 0A00 BC02 0000 00000000 03 546D73"),
                 hexRecord(Format, "A400 03 302E30"), hexRecord(XF, "0000 A400 0100 0A 02 0B068154 11000000"),
                 hexRecord(BoundSheet8, "00000000 0000 03 4FE46C"), zeros(Eof, 0),
                 hexRecord(Bof, "0005 1000 0000 0000"), zeros(Eof, 0)})),
            "ok");
  EXPECT_EQ(book->biffVersion(), 0x0500);
  // In BIFF5 a name is single bytes after a one-byte length; E4 is ä in the Western code page and
  // comes back as UTF-8.
  EXPECT_STREQ(book->getSheetName(0), "Oäl");
  EXPECT_STREQ(book->customNumFormat(164), "0.0");
  IFormatT<char>* format = book->format(0);
  EXPECT_STREQ(format->font()->name(), "Tms");
  // The byte 0A holds both: 2 for centred plus 8 for wrapped text. The 02 after it is the rotation
  // by 90 degrees.
  EXPECT_EQ(format->alignH(), ALIGNH_CENTER);
  EXPECT_TRUE(format->wrap());
  EXPECT_EQ(format->rotation(), 90);
  // The bytes 0B068154 are the number 0x5481060B, read from the lowest bit: 7 bits of foreground
  // (11), 7 of background (12), 2 unused, 6 of pattern (1), 3 of bottom border (2) and 7 of its
  // colour (42).
  EXPECT_EQ(format->patternForegroundColor(), 11);
  EXPECT_EQ(format->patternBackgroundColor(), 12);
  EXPECT_EQ(format->fillPattern(), 1);
  EXPECT_EQ(format->borderBottom(), 2);
  EXPECT_EQ(format->borderBottomColor(), 42);
  // From the next number, 0x11: the lowest 3 bits give the top border, 1, and the 3 above them the
  // left, 2.
  EXPECT_EQ(format->borderTop(), 1);
  EXPECT_EQ(format->borderLeft(), 2);

  EXPECT_FALSE(book->saveRaw(nullptr, nullptr));
  EXPECT_EQ(message(), "This file format isn't supported");
}

}  // namespace
}  // namespace celvo::test
