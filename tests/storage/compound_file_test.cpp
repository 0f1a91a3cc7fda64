/*
 * Builds compound files in memory, breaks or reshapes chosen fields, and checks what loads, what
 * is refused with which message, and what a save carries over. The workbook data comes from
 * recordsOf and streamOf, and fileOf stores it beside the streams that a CompoundContents
 * describes. Fields are found by byte offset, and patched returns a changed copy, so one good file
 * yields many damaged ones. Where a test needs another layout, it writes the file by hand with
 * headerOf and streamAt.
 */
#include <gtest/gtest.h>

#include "storage/compound_reader.h"
#include "storage/compound_writer.h"
#include "storage/xls.h"
#include "support/failures.h"
#include "support/records.h"

namespace celvo::test {
namespace {

constexpr size_t sectorSize = 512;
// This offset and the next count from the start of a directory entry, so they are added to a
// result of dirEntry. The size is 64 bits wide; its upper half lies at sizeField + 4.
constexpr size_t startField = 116;
constexpr size_t sizeField = 120;

/// Records that take `size` bytes, a multiple of 100.
Records recordsOf(size_t size, uint8_t filler = 1) { return {size / 100, Biff(RecordId::Theme, Bytes(96, filler))}; }

Bytes streamOf(const Records& records) {
  Bytes stream;
  // The fixed length of 96 fits only records as recordsOf makes them: 4 bytes of header and 96 of
  // data.
  for (const Biff& record : records) {
    ByteWriter(stream).u16(static_cast<uint16_t>(record.id)).u16(96).bytes(record.data);
  }
  return stream;
}

uint32_t fieldAt(const std::string& file, size_t offset) { return Cursor(asBytes(file).subspan(offset), "").u32(); }

// Works on its own copy of the file. Each value overwrites four bytes, and an offset past the end
// throws through at().
std::string patched(std::string file, std::initializer_list<std::pair<size_t, uint32_t>> fields) {
  for (const auto& [offset, value] : fields) storeLittleEndian(reinterpret_cast<uint8_t*>(&file.at(offset)), value);
  return file;
}

// The header fills the first 512 bytes, so sector n begins at (n + 1) * 512. Only the first FAT
// sector is looked up, so the result holds for sectors 0 to 127.
size_t fatEntry(const std::string& file, size_t sector) { return (fieldAt(file, 76) + 1) * sectorSize + 4 * sector; }
// A sector holds four entries. For index 4 and above the result is right only if the next
// directory sector directly follows the first.
size_t dirEntry(const std::string& file, size_t index) { return (fieldAt(file, 48) + 1) * sectorSize + 128 * index; }

std::string fileOf(const CompoundContents& contents, const Records& workbook) {
  Bytes file;
  MemorySink sink(file);
  CompoundWriter writer(sink, contents);
  writer.append(streamOf(workbook));
  writer.close();
  return std::string(asChars(file));
}

CompoundContents contentsOf(const std::string& file) {
  MemorySource source(asBytes(file));
  return CompoundReader(source).readSections();
}

/// A root without a name whose mini stream holds a "book" of 3000 bytes. A storage holds another "Workbook".
CompoundContents embeddingContents() {
  CompoundContents contents;
  // The third value is the child link, so the root's tree starts at entry 3. From there the
  // sibling links lead to entry 2 and back, and entry 1 is not reached from the root.
  contents.dir = {{"", DirEntry::root, 3},
                  {"Workbook", DirEntry::stream, noStream},
                  {"Other", DirEntry::stream, noStream},
                  {"book", DirEntry::stream, noStream}};
  contents.workbookEntry = 1;
  contents.dir[3].rightSiblingID = 2;
  contents.dir[2].leftSiblingID = 3;  // A cycle.
  contents.dir[3].startingSectorLocation = 0;
  contents.dir[3].streamSize = 3000;
  // Section 0 belongs to the root and is the mini stream. "book" takes the first 3000 of its 3100
  // bytes, which is 30 of the 31 records.
  contents.sections = {{0, streamOf(recordsOf(3100, 2))}, {2, Bytes(10000, 3)}};
  // The chain has 47 mini sectors of 64 bytes, 3008 in all, just enough for 3000: entries 0 to 45
  // point to their successor and entry 46 ends it.
  for (uint32_t next = 1; next < 47; ++next) contents.miniFat.push_back(next);
  contents.miniFat.push_back(endOfChain);
  return contents;
}

TEST(CompoundFile, ANewFileHasItsTablesBehindTheData) {
  const std::string file = fileOfRecords(recordsOf(5000));
  // One header, ten data sectors for 5000 bytes, three FAT sectors and one directory sector: 15 *
  // 512 = 7680.
  ASSERT_EQ(file.size(), 7680u);
  EXPECT_EQ(fieldAt(file, 48), 13u);
  const uint32_t fat[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, endOfChain, fatSect, fatSect, fatSect, endOfChain, freeSect};
  for (size_t i = 0; i < std::size(fat); ++i) EXPECT_EQ(fieldAt(file, fatEntry(file, i)), fat[i]) << i;

  const std::string small = fileOfRecords(recordsOf(3000));
  // A stream below 4096 bytes would count as a small one that lives in the mini stream, so these
  // 3000 bytes are recorded with a size of 4096.
  EXPECT_EQ(fieldAt(small, dirEntry(small, 1) + sizeField), 4096u);
}

TEST(CompoundFile, TheDifatBeginsWhereTheHeaderIsFull) {
  // The header lists 109 FAT sectors. From the first size to the second the data grows from 13695
  // to 13696 sectors, and the first DIFAT sector appears. The third needs 31250 data sectors and
  // so at least 245 FAT sectors: 136 more than the header lists, while one DIFAT sector lists 127.
  for (const auto& [size, difatSectors] : {std::pair{7011800u, 0u}, {7011900u, 1u}, {16000000u, 2u}}) {
    const Records records = recordsOf(size);
    const std::string file = fileOfRecords(records);
    EXPECT_EQ(fieldAt(file, 72), difatSectors);
    EXPECT_TRUE(recordsOfFile(file) == records);
  }
}

TEST(CompoundFile, TheRootsOwnStreamIsReplacedAndAllOthersAreKept) {
  const std::string file = fileOf(embeddingContents(), recordsOf(5000));
  // Filler 2 shows that the records came through "book" in the mini stream and not from entry 1,
  // whose records have filler 1.
  EXPECT_TRUE(recordsOfFile(file) == recordsOf(3000, 2));

  Xls xls;
  MemorySource source(asBytes(file));
  xls.load(source, [](XlsReader&) {});
  Bytes bytes;
  MemorySink sink(bytes);
  xls.save(sink, [](XlsWriter& out) {
    writeAll(out, recordsOf(90000, 4));
    // Position 4 is just behind the first record's header, so this changes the first four data
    // bytes after all 90000 bytes have been written.
    out.patch(4, 0x09090909);
  });
  const std::string saved(asChars(bytes));

  Records expected = recordsOf(90000, 4);
  std::fill_n(expected[0].data.begin(), 4, 9);
  EXPECT_TRUE(recordsOfFile(saved) == expected);
  CompoundContents kept = contentsOf(saved);
  EXPECT_EQ(kept.sections[0], streamOf(recordsOf(3100, 2)));
  // Entry 1 was the workbook when fileOf wrote the file. For the loaded book it is one more stream
  // to keep.
  EXPECT_EQ(kept.sections[1], streamOf(recordsOf(5000)));
  EXPECT_EQ(kept.sections[2], Bytes(10000, 3));
  EXPECT_EQ(kept.miniFat, contentsOf(file).miniFat);
}

TEST(CompoundFile, OddButSoundFilesLoad) {
  const Records records = recordsOf(5000);
  const std::string file = fileOfRecords(records);
  const size_t entry = dirEntry(file, 1);
  // The directory is the last sector and uses two entries, 256 bytes. Cutting 200 leaves 312, so
  // both survive; the cut of 300 in DamageIsReported leaves 212 and breaks the second.
  EXPECT_TRUE(recordsOfFile(file.substr(0, file.size() - 200)) == records);
  EXPECT_TRUE(recordsOfFile(patched(file, {{entry + sizeField + 4, 77}, {56, 0}})) == records);
  // A size below what the chain holds loses nothing: all 50 records still come back.
  EXPECT_TRUE(recordsOfFile(patched(file, {{entry + sizeField, 4200}})) == records);

  // The directory still names sector 0 as the start, but the FAT calls it free. The records are
  // then expected from sector 1, at offset 1024, which is where the next line puts them.
  std::string shifted = patched(file, {{fatEntry(file, 0), freeSect}, {entry + sizeField, 4500}});
  shifted.replace(2 * sectorSize, 4500, asChars(streamOf(recordsOf(4500))));
  EXPECT_TRUE(recordsOfFile(shifted) == recordsOf(4500));
}

/// A header for a file with one FAT sector, laid out by hand.
XlsHeader headerOf(uint32_t fatSector, uint32_t dirSector) {
  XlsHeader header;
  header.numFatSectors = 1;
  header.difat[0] = fatSector;
  header.dirSectorLocation = dirSector;
  return header;
}

DirEntry streamAt(const char* name, uint32_t firstSector, uint64_t size) {
  DirEntry entry(name, DirEntry::stream, noStream);
  entry.startingSectorLocation = firstSector;
  entry.streamSize = size;
  return entry;
}

TEST(CompoundFile, AStreamOfOneLargeSectorStaysWhereItIs) {
  XlsHeader header = headerOf(1, 2);
  header.sectorShift = 12;
  const DirEntry workbook = streamAt("WORKBOOK", 0, 4096);
  Bytes file;
  ByteWriter out(file);
  header.write(out);
  out.zeros(4096 - sectorSize).bytes(streamOf(recordsOf(4000))).zeros(96);
  // Sector 0 is a chain of one that ends at once, so reading has to start there, unlike with the
  // free first sector above. Three entries and 4084 bytes of filler make up the 4096-byte FAT
  // sector.
  out.u32(endOfChain).u32(fatSect).u32(endOfChain).bytes(Bytes(4084, 0xFF));
  DirEntry("Root Entry", DirEntry::root, 1).write(out);
  workbook.write(out);
  EXPECT_TRUE(recordsOfFile(asChars(file)) == recordsOf(4000));
}

TEST(CompoundFile, DamageIsReported) {
  const std::string file = fileOfRecords(recordsOf(5000));
  const size_t entry = dirEntry(file, 1);
  CompoundContents encrypted;
  encrypted.dir = {{"Root Entry", DirEntry::root, 1}, {"EncryptionInfo", DirEntry::stream, noStream}};
  encrypted.workbookEntry = 1;
  const std::string rich = fileOf(embeddingContents(), recordsOf(5000));
  const uint32_t miniFat = fieldAt(rich, 60);
  // Offset 30 covers two 16-bit shifts: 0x00060011 sets a sector shift of 17, and 0x00000009 a
  // mini sector shift of 0. A DIFAT count of 4000000000 is too large to end a loop, so the sector
  // that links to itself must be noticed as such. Sector 13 is the directory and gets a loop of
  // one sector, then one of two through sector 9. Ending the workbook's chain at sector 5 leaves 6
  // * 512 = 3072 of 5000 bytes.
  const std::pair<std::string, const char*> cases[] = {
      {file.substr(0, 511), "readHeader: file is corrupt (size < 512 bytes)"},
      {patched(file, {{0, 0}}), "It is not a xls file. Use the cvCreateXMLBook() for a xlsx file."},
      {patched(file, {{30, 0x00060011}}), "loadFat: file is corrupt"},
      {patched(file, {{30, 0x00000009}}), "loadFat: file is corrupt"},
      {file.substr(0, 3000), "IOCtrl::read(): stream error"},
      {file.substr(0, file.size() - 300), "IOCtrl::read(): stream error"},
      {patched(file, {{68, 0}}),
       "Xls::loadDifat(): difat chain contains more sectors than _header.numDifatSectors (0)"},
      {patched(file, {{72, 4000000000}}),
       "Xls::loadDifat(): difat chain sectors (0) not equal _header.numDifatSectors (4000000000)"},
      {patched(file, {{68, 0}, {72, 4000000000}, {2 * sectorSize - 4, 0}}), "loadDifat: file is corrupt [1]"},
      {patched(file, {{44, 9}}), "Xls::loadFat(): extract fat sectors (3) not equal _header.numFatSectors (9)"},
      {patched(rich, {{fatEntry(rich, miniFat), miniFat}}), "loadMiniFat: error in fat"},
      {patched(rich, {{fatEntry(rich, miniFat), 0}}), "error in loading minifat"},
      {patched(file, {{48, 999}}), "Xls::loadDir(): sector #999 is not found in _fat"},
      {patched(file, {{fatEntry(file, 13), 13}}), "loadDir: error in fat [1]"},
      {patched(file, {{fatEntry(file, 13), 9}, {fatEntry(file, 9), 13}}), "loadDir: file is corrupt [1]"},
      {patched(file, {{entry, 0}}), "Xls::read(): EncryptionInfo section is not found"},
      {fileOf(encrypted, {}), "workbook is encrypted"},
      {patched(file, {{entry + startField, endOfChain}}), "Xls::read(): stream is empty"},
      {patched(file, {{entry + startField, 999}}), "Xls::read(): sector is out of fat"},
      {patched(file, {{fatEntry(file, 9), 0}}), "Xls::read(): sector is out of fat"},
      {patched(file, {{fatEntry(file, 5), endOfChain}}), "IOCtrl::read(): stream error"},
      {patched(rich, {{fatEntry(rich, 9), 0}, {dirEntry(rich, 1) + sizeField, 50000}}),
       "Xls::loadDir(): file is corrupt"},
  };
  for (const auto& damage : cases) EXPECT_EQ(failureOf([&] { recordsOfFile(damage.first); }), damage.second);
}

// Tables and directory first, as many writers lay them out: a cut that takes only data leaves them whole.
TEST(CompoundFile, AStreamThatTheFileCutsOffBeforeItsFirstByteIsRefused) {
  const DirEntry workbook = streamAt("Workbook", 2, 5000);
  Bytes bytes;
  ByteWriter out(bytes);
  headerOf(0, 1).write(out);
  out.u32(fatSect).u32(endOfChain);
  // Sectors 2 to 10 each point to the next and sector 11 ends the chain: ten sectors for 5000
  // bytes, and twelve FAT entries with the two before.
  for (uint32_t next = 3; next < 12; ++next) out.u32(next);
  out.u32(endOfChain).bytes(Bytes(sectorSize - 12 * 4, 0xFF));
  DirEntry("Root Entry", DirEntry::root, 1).write(out);
  workbook.write(out);
  out.zeros(2 * DirEntry::storedSize).bytes(streamOf(recordsOf(5000))).zeros(120);
  const std::string file(asChars(bytes));
  ASSERT_TRUE(recordsOfFile(file) == recordsOf(5000));

  // Sector 2, the first of the stream, begins at 3 * 512. The cuts leave 400 bytes of it, none of
  // it, and a directory sector of 300 bytes that still holds both used entries.
  for (const size_t cut : {3 * sectorSize + 400, 3 * sectorSize, 2 * sectorSize + 300}) {
    EXPECT_EQ(failureOf([&] { recordsOfFile(file.substr(0, cut)); }), readFailed) << cut;
  }
}

/// A stream of 10000 bytes beside the workbook, and a storage that holds one of 5000 and a small one of 300.
CompoundContents nestedContents() {
  CompoundContents contents;
  contents.dir = {{"Root Entry", DirEntry::root, 2},     {"Workbook", DirEntry::stream, noStream},
                  {"\5Big", DirEntry::stream, noStream}, {"Store", DirEntry::root, 4},
                  {"Inner", DirEntry::stream, noStream}, {"Small", DirEntry::stream, noStream}};
  // The constructor call above serves to set the child link; type 1 then turns the entry from a
  // root into a storage.
  contents.dir[3].type = 1;
  contents.dir[2].leftSiblingID = 1;
  contents.dir[2].rightSiblingID = 3;
  contents.dir[4].rightSiblingID = 5;
  contents.dir[5].startingSectorLocation = 0;
  contents.dir[5].streamSize = 300;
  contents.workbookEntry = 1;
  contents.sections = {{0, Bytes(320, 1)}, {2, Bytes(10000, 2)}, {4, Bytes(5000, 4)}};
  // Five mini sectors of 64 bytes hold 320, enough for the 300 bytes of "Small".
  contents.miniFat = {1, 2, 3, 4, endOfChain};
  return contents;
}

TEST(CompoundFile, AStreamThatTheFileDoesNotHoldWholeIsLeftOut) {
  const std::string file = fileOf(nestedContents(), recordsOf(5000));
  const std::map<std::string, std::string> streams = {
      {"Big", std::string(10000, 2)}, {"Store/Inner", std::string(5000, 4)}, {"Store/Small", std::string(300, 1)}};
  ASSERT_EQ(streamsOfFile(file), streams);
  const uint32_t bigStart = fieldAt(file, dirEntry(file, 2) + startField);
  const uint32_t fatSectors = fieldAt(file, 44);
  // Each size is just too large for its chain: 6000 against ten sectors of 512, 400 against five
  // mini sectors, 65 against the one mini sector left from number 4. A link to the last FAT entry
  // stays inside the FAT but leaves the file, while 99999 leaves the FAT too. Without the root's
  // start sector there is no mini stream, which costs only "Small".
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {file, {}},
      {patched(file, {{dirEntry(file, 4) + sizeField, 6000}}), {"Store/Inner"}},
      {patched(file, {{dirEntry(file, 5) + sizeField, 400}}), {"Store/Small"}},
      {patched(file, {{dirEntry(file, 5) + startField, 4}, {dirEntry(file, 5) + sizeField, 65}}), {"Store/Small"}},
      {patched(file, {{fatEntry(file, bigStart + 3), fatSectors * 128 - 1}}), {"Big"}},
      {patched(file, {{fatEntry(file, bigStart + 3), 99999}, {dirEntry(file, 4) + startField, endOfChain}}),
       {"Big", "Store/Inner"}},
      {patched(file, {{dirEntry(file, 0) + startField, endOfChain}}), {"Store/Small"}},
  };
  for (const auto& [damaged, lost] : cases) {
    Xls xls;
    MemorySource source(asBytes(damaged));
    Records records;
    // The load succeeds and returns the paths of the streams it left out; the workbook must be
    // complete all the same.
    EXPECT_EQ(xls.load(source,
                       [&](XlsReader& in) {
                         while (in.peekId() != RecordId{}) records.emplace_back(in.next());
                       }),
              lost);
    EXPECT_TRUE(records == recordsOf(5000));
    Bytes bytes;
    MemorySink sink(bytes);
    xls.save(sink, [](XlsWriter& out) { writeAll(out, recordsOf(5000)); });
    std::map<std::string, std::string> kept = streams;
    for (const std::string& path : lost) kept.erase(path);
    EXPECT_EQ(streamsOfFile(asChars(bytes)), kept);
  }
}

// A directory, a mini FAT or a workbook stream that the file holds only in part is refused as a file cut there is,
// whether the file ends there, or a chain or a size does: a book loaded without them would save links to entries that
// it lacks, or lose records.
TEST(CompoundFile, WhatTheFileCannotGiveWholeIsRefusedAsACutIs) {
  constexpr size_t rightField = 72;
  const std::string nested = fileOf(nestedContents(), recordsOf(5000));
  const uint32_t dirSector = fieldAt(nested, 48);
  // Six entries need two directory sectors, and this makes sure that they end the file, so that
  // cutting one sector removes entries 4 and 5.
  ASSERT_EQ(nested.size(), (dirSector + 3) * sectorSize);
  const std::string plain = fileOfRecords(recordsOf(4600));
  const std::string rich = fileOf(embeddingContents(), recordsOf(5000));
  const size_t miniFat = (fieldAt(rich, 60) + 1) * sectorSize;
  const uint32_t root = fieldAt(rich, dirEntry(rich, 0) + startField);
  // Two directory sectors have entries 0 to 7, so link 8 is the first beyond them. The 4600 bytes
  // lie in nine sectors, 4608 bytes, too few for 5000. Ending the mini chain at entry 24 leaves 25
  // * 64 = 1600 bytes of 3000, and ending the mini stream after four sectors leaves 2048.
  const std::pair<const char*, std::string> cases[] = {
      {"a directory cut after its first sector", nested.substr(0, nested.size() - sectorSize)},
      {"a directory chain that ends after its first sector",
       patched(nested, {{fatEntry(nested, dirSector), endOfChain}})},
      {"a link beyond the directory", patched(nested, {{dirEntry(nested, 5) + rightField, 8}})},
      {"a workbook stream larger than its chain", patched(plain, {{dirEntry(plain, 1) + sizeField, 5000}})},
      {"a small workbook stream whose mini chain ends early", patched(rich, {{miniFat + 4 * 24, endOfChain}})},
      {"a mini FAT shorter than the header says", patched(rich, {{64, 2}})},
      {"a mini stream that ends before the small workbook stream",
       patched(rich, {{fatEntry(rich, root + 3), endOfChain}})},
  };
  for (const auto& [label, file] : cases) {
    EXPECT_EQ(failureOf([&file = file] { recordsOfFile(file); }), readFailed) << label;
  }
  // The unpatched files load, so the refusals above come from the patches.
  ASSERT_TRUE(recordsOfFile(plain) == recordsOf(4600));
  ASSERT_TRUE(recordsOfFile(rich) == recordsOf(3000, 2));
}

TEST(CompoundFile, AFullDiskFailsTheSave) {
  // On Linux, each write to /dev/full fails as if the disk had no space left.
  FileSink full("/dev/full");
  EXPECT_EQ(failureOf([&] { Xls().save(full, [](XlsWriter&) {}); }), writeFailed);
  FileSink buffered("/dev/full");
  // This append stands outside failureOf and must not throw: a single byte may wait in a buffer,
  // and then close() has to report the failure.
  buffered.append(Bytes(1));
  EXPECT_EQ(failureOf([&] { buffered.close(); }), writeFailed);
}

}  // namespace
}  // namespace celvo::test
