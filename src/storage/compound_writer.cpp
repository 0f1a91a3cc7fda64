/*
 * Lays a compound file out front to back, before its final size is known. The constructor leaves
 * room for the header, the workbook stream comes in through `append`, and `close` adds the rest.
 * The length of `fat_` is the number of the next sector, so entries must be added in the order in
 * which the sectors are written. The header goes in last, once all locations and counts are known.
 */
#include "storage/compound_writer.h"

#include <algorithm>

namespace celvo {
namespace {

constexpr uint32_t sectorSize = 1u << XlsHeader::version3SectorShift;
constexpr uint32_t fatEntries = sectorSize / sizeof(uint32_t);
constexpr uint32_t difatEntries = fatEntries - 1;
constexpr std::array<uint8_t, miniStreamCutoff> zeroFill{};

uint32_t divideUp(uint64_t count, uint32_t unit) { return static_cast<uint32_t>((count + unit - 1) / unit); }

// The header lists the first 109 FAT sectors and each DIFAT sector 127 more: 109 need none, 110
// need one, 237 need two.
uint32_t difatSectorsFor(uint32_t fatSectors) {
  return fatSectors > XlsHeader::difatEntries ? divideUp(fatSectors - XlsHeader::difatEntries, difatEntries) : 0;
}

/// The FAT describes its own sectors and those of the DIFAT too.
uint32_t fatSectorsFor(uint32_t otherSectors) {
  constexpr uint32_t largeSecondLevel = 100;
  constexpr uint32_t spareSectors = 3;
  const uint32_t firstLevel = divideUp(otherSectors, fatEntries);
  const uint32_t secondLevel = divideUp(firstLevel, fatEntries);
  // A first estimate, which may exceed the minimum: 1004 other sectors give 8 + 1 + 1 = 10. The
  // loop below adds sectors until the table also covers itself and the DIFAT.
  uint32_t count = firstLevel + secondLevel + divideUp(secondLevel, fatEntries);
  if (secondLevel > largeSecondLevel) count += spareSectors;
  while (count * fatEntries < otherSectors + count + difatSectorsFor(count)) ++count;
  return count;
}

}  // namespace

CompoundWriter::CompoundWriter(ByteSink& file, const CompoundContents& contents) : file_(file), contents_(contents) {
  file_.append(ByteView(zeroFill).first(XlsHeader::storedSize));
}

void CompoundWriter::append(ByteView data) {
  file_.append(data);
  bytesWritten_ += data.size();
}

void CompoundWriter::overwrite(uint64_t offset, ByteView data) {
  file_.overwrite(XlsHeader::storedSize + offset, data);
}

void CompoundWriter::close() {
  // A copy, since `contents_` is const and the start sectors and sizes are only set while the
  // streams are written.
  std::vector<DirEntry> dir = contents_.dir;
  writeStreams(dir);
  writeMiniFat();
  writeAllocationTables(divideUp(dir.size() * DirEntry::storedSize, sectorSize));

  Bytes bytes;
  ByteWriter out(bytes);
  for (const DirEntry& entry : dir) entry.write(out);
  file_.append(bytes);
  writeTail(bytes.size());

  bytes.clear();
  header_.write(out);
  file_.overwrite(0, bytes);
  file_.close();
}

void CompoundWriter::writeStreams(std::vector<DirEntry>& dir) {
  const auto place = [&](size_t entry, uint64_t size) {
    dir[entry].startingSectorLocation = endRun(size);
    dir[entry].streamSize = static_cast<uint32_t>(size);
  };
  // The mini stream is kept as it was loaded, so the workbook stream must be too large for it.
  if (bytesWritten_ < miniStreamCutoff) append(ByteView(zeroFill).subspan(bytesWritten_));
  place(contents_.workbookEntry, bytesWritten_);
  for (const auto& [entry, bytes] : contents_.sections) {
    file_.append(bytes);
    place(entry, bytes.size());
  }
}

void CompoundWriter::writeMiniFat() {
  if (contents_.miniFat.empty()) return;
  // A file with sectors below 512 bytes leaves part of ours over, which must read as free.
  std::vector<uint32_t> miniFat = contents_.miniFat;
  header_.numMiniFatSectors = divideUp(miniFat.size(), fatEntries);
  header_.miniFatSectorLocation = addChain(header_.numMiniFatSectors);
  miniFat.resize(size_t{header_.numMiniFatSectors} * fatEntries, freeSect);
  writeTable(miniFat);
}

void CompoundWriter::writeAllocationTables(uint32_t dirSectors) {
  const auto dataSectors = static_cast<uint32_t>(fat_.size());
  // With 1000 data and 4 directory sectors this gives 10 FAT sectors, numbered 1000 to 1009; the
  // directory starts at 1010, and 266 of the 1280 entries stay free.
  header_.numFatSectors = fatSectorsFor(dataSectors + dirSectors);
  header_.numDifatSectors = difatSectorsFor(header_.numFatSectors);
  if (header_.numDifatSectors > 0) header_.difatSectorLocation = dataSectors;

  fat_.insert(fat_.end(), header_.numDifatSectors, difSect);
  fat_.insert(fat_.end(), header_.numFatSectors, fatSect);
  header_.dirSectorLocation = addChain(dirSectors);
  fat_.resize(size_t{header_.numFatSectors} * fatEntries, freeSect);

  writeDifat(dataSectors + header_.numDifatSectors);
  writeTable(fat_);
}

void CompoundWriter::writeDifat(uint32_t firstFatSector) {
  uint32_t listed = 0;
  const auto nextFatSector = [&] { return listed < header_.numFatSectors ? firstFatSector + listed++ : freeSect; };
  // `generate` copies the lambda, but `listed` is captured by reference, so the DIFAT sectors go
  // on where the header stopped.
  std::ranges::generate(header_.difat, nextFatSector);
  for (uint32_t i = 1; i <= header_.numDifatSectors; ++i) {
    std::array<uint32_t, fatEntries> sector;
    std::generate_n(sector.begin(), difatEntries, nextFatSector);
    sector.back() = i < header_.numDifatSectors ? header_.difatSectorLocation + i : endOfChain;
    writeTable(sector);
  }
}

// `table` must fill whole sectors, as the loop steps by `fatEntries`; the callers pad with
// `freeSect` first.
void CompoundWriter::writeTable(std::span<const uint32_t> table) {
  std::array<uint8_t, sectorSize> sector;
  for (; !table.empty(); table = table.subspan(fatEntries)) {
    for (size_t i = 0; i < fatEntries; ++i) storeLittleEndian(&sector[i * sizeof(uint32_t)], table[i]);
    file_.append(sector);
  }
}

uint32_t CompoundWriter::endRun(uint64_t size) {
  writeTail(size);
  return addChain(divideUp(size, sectorSize));
}

// With 5 sectors laid out, a chain of 3 appends 6, 7 and `endOfChain` and returns 5.
uint32_t CompoundWriter::addChain(uint32_t sectors) {
  const auto first = static_cast<uint32_t>(fat_.size());
  for (uint32_t i = 1; i <= sectors; ++i) fat_.push_back(i < sectors ? first + i : endOfChain);
  return first;
}

void CompoundWriter::writeTail(uint64_t size) {
  // The outer remainder keeps a full last sector from getting 512 more zeros: 1000 bytes take 24,
  // 1024 take none.
  file_.append(ByteView(zeroFill).first((sectorSize - size % sectorSize) % sectorSize));
}

}  // namespace celvo
