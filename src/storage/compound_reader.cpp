#include "storage/compound_reader.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "common/error.h"

namespace celvo {
namespace {

using std::to_string;

bool linksBeyond(const DirEntry& entry, size_t count) {
  const auto beyond = [&](uint32_t link) { return link != noStream && link >= count; };
  return beyond(entry.leftSiblingID) || beyond(entry.rightSiblingID) || beyond(entry.childID);
}

bool isRegular(const DirEntry& entry) { return entry.type == DirEntry::root || entry.streamSize >= miniStreamCutoff; }

/// The root's stream, which holds the small streams, as far as the file holds it. A sector that a cut took leaves a
/// hole, and a read that reaches into one is short; the sectors after it in the chain may well be in the file.
class MiniStream final : public ByteSource {
 public:
  MiniStream(const SectorSpace& space, const DirEntry& root) {
    const uint64_t fileSize = space.bytes.size();
    uint64_t missing = 0;
    uint32_t sector = root.startingSectorLocation;
    for (size_t count = 0; sector < space.table.size() && count < space.table.size(); ++count) {
      const size_t start = bytes_.size();
      const auto size = static_cast<size_t>(std::min<uint64_t>(space.sectorSize(), root.streamSize - start));
      if (size == 0) break;
      const uint64_t present = std::min<uint64_t>(size, fileSize - std::min(fileSize, space.offsetOf(sector)));
      // The holes of a file cut short are no larger than what is left of it; a chain that makes them larger is noise.
      missing += size - present;
      if (missing > fileSize) break;
      bytes_.resize(start + size);
      if (space.bytes.read(space.offsetOf(sector), std::span(bytes_).subspan(start, size)) < present) {
        throw cverror(readFailed);
      }
      if (present < size) holes_.emplace_back(start + present, start + size);
      sector = space.table[sector];
    }
  }

  uint64_t size() const override { return bytes_.size(); }

  size_t read(uint64_t offset, std::span<uint8_t> target) override {
    const uint64_t end = std::min<uint64_t>(offset + target.size(), bytes_.size());
    const auto hole =
        std::ranges::find_if(holes_, [&](const auto& each) { return each.first < end && each.second > offset; });
    const uint64_t available = hole == holes_.end() ? end : std::max(offset, hole->first);
    std::copy(bytes_.begin() + offset, bytes_.begin() + available, target.begin());
    return available - offset;
  }

  /// The bytes, with zeros in the holes.
  Bytes take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
  std::vector<std::pair<uint64_t, uint64_t>> holes_;
};

}  // namespace

CompoundReader::CompoundReader(ByteSource& file) : file_(file), sector_(XlsHeader::storedSize) {
  bytesRead_ = file.read(0, sector_);
  if (bytesRead_ < XlsHeader::storedSize) throw cverror("readHeader: file is corrupt (size < 512 bytes)");
  Cursor in(sector_, readFailed);
  header_.read(in);
  sector_.resize(sectors().sectorSize());
  loadFat(loadDifat());
  loadMiniFat();
  loadDir();
  contents_.workbookEntry = findWorkbook();
}

SectorChain CompoundReader::openWorkbook() {
  const DirEntry& entry = contents_.dir[contents_.workbookEntry];
  if (entry.startingSectorLocation == endOfChain) throw cverror("Xls::read(): stream is empty");
  // Some writers understate the size, and the records tell where they end.
  constexpr auto surplus = SectorChain::Surplus::Read;
  // The stream is the book: one that its chain ends before its size is refused as one that the file ends inside.
  const auto whole = [&](SectorChain&& stream) {
    if (stream.size() < entry.streamSize) throw cverror(readFailed);
    return std::move(stream);
  };
  if (entry.streamSize >= miniStreamCutoff) return whole({sectors(), firstSector(entry), entry.streamSize, surplus});
  if (miniFatCut_) throw cverror(readFailed);
  miniStream_.emplace(sectors(), contents_.dir.front().startingSectorLocation, 0, surplus);
  const SectorSpace miniSectors{*miniStream_, contents_.miniFat, miniSectorShift, 0};
  return whole({miniSectors, entry.startingSectorLocation, entry.streamSize, surplus});
}

CompoundContents CompoundReader::readSections() {
  std::vector<DirEntry>& dir = contents_.dir;
  MiniStream miniStream(sectors(), dir.empty() ? DirEntry() : dir.front());
  std::vector<size_t> damaged;
  uint64_t total = miniStream.size();
  for (size_t i = 1; i < dir.size(); ++i) {
    const DirEntry& entry = dir[i];
    if (i == contents_.workbookEntry || entry.type < DirEntry::stream || entry.streamSize == 0) continue;
    std::optional<SectorChain> stream = wholeStream(entry, miniStream);
    if (!stream) {
      damaged.push_back(i);
    } else if (isRegular(entry)) {
      total += stream->size();
      if (total > file_.size()) throw cverror("Xls::loadDir(): file is corrupt");
      stream->read(0, contents_.sections[i] = Bytes(stream->size()));
    }
  }
  if (miniStream.size() > 0) {
    contents_.sections[0] = miniStream.take();
  } else if (!dir.empty()) {
    dir.front().startingSectorLocation = endOfChain;
    dir.front().streamSize = 0;
    contents_.miniFat.clear();
  }
  const std::vector<std::string> paths = entryPaths(dir);
  for (const size_t i : damaged) {
    damaged_.push_back(paths[i]);
    removeEntry(dir, i);
  }
  return std::move(contents_);
}

std::optional<SectorChain> CompoundReader::wholeStream(const DirEntry& entry, ByteSource& miniStream) const {
  constexpr auto surplus = SectorChain::Surplus::Ignored;
  try {
    std::optional<SectorChain> stream;
    if (isRegular(entry)) {
      stream.emplace(sectors(), firstSector(entry), entry.streamSize, surplus);
    } else {
      stream.emplace(SectorSpace{miniStream, contents_.miniFat, miniSectorShift, 0}, entry.startingSectorLocation,
                     entry.streamSize, surplus);
      // Its sectors may lie in a hole of the mini stream.
      Bytes bytes(stream->size());
      stream->read(0, bytes);
    }
    if (stream->size() == entry.streamSize) return stream;
  } catch (const cverror&) {
  }
  return std::nullopt;
}

std::vector<uint32_t> CompoundReader::loadDifat() {
  std::vector<uint32_t> difat(header_.difat.begin(), header_.difat.end());
  const std::string declared = "_header.numDifatSectors (" + to_string(header_.numDifatSectors) + ")";
  uint32_t count = 0;
  for (uint32_t sector = header_.difatSectorLocation; sector < endOfChain; ++count) {
    if (count == header_.numDifatSectors) {
      throw cverror("Xls::loadDifat(): difat chain contains more sectors than " + declared);
    }
    readTableSector(sector, difat);
    if (bytesRead_ - sizeof sector > file_.size()) throw cverror("loadDifat: file is corrupt [1]");
    checkBytesRead("loadDifat: file is corrupt [2]");
    sector = difat.back();
    difat.pop_back();
  }
  if (count != header_.numDifatSectors) {
    throw cverror("Xls::loadDifat(): difat chain sectors (" + to_string(count) + ") not equal " + declared);
  }
  std::erase(difat, freeSect);
  return difat;
}

void CompoundReader::loadFat(const std::vector<uint32_t>& difat) {
  if (difat.size() != header_.numFatSectors) {
    throw cverror("Xls::loadFat(): extract fat sectors (" + to_string(difat.size()) +
                  ") not equal _header.numFatSectors (" + to_string(header_.numFatSectors) + ")");
  }
  for (uint32_t sector : difat) {
    readTableSector(sector, fat_);
    checkBytesRead("loadFat: file is corrupt");
  }
}

void CompoundReader::loadMiniFat() {
  if (header_.numMiniFatSectors == 0) return;
  uint32_t count = 0;
  for (uint32_t sector = header_.miniFatSectorLocation; sector != endOfChain; sector = fat_[sector]) {
    if (count++ == header_.numMiniFatSectors) throw cverror("error in loading minifat");
    // The small streams that a cut takes the rest of the table from are damaged, but the others may be whole.
    miniFatCut_ = sectors().offsetOf(sector) >= file_.size();
    if (miniFatCut_) return;
    readTableSector(sector, contents_.miniFat);
    checkBytesRead("loadMiniFat: file is corrupt");
    if (sector >= fat_.size()) throw cverror(sectorOutOfFat);
    if (fat_[sector] == sector) throw cverror("loadMiniFat: error in fat");
  }
  // A chain that ends before the header's count of sectors lost the rest of the table, as a cut would.
  miniFatCut_ = count < header_.numMiniFatSectors;
}

void CompoundReader::loadDir() {
  std::vector<DirEntry>& dir = contents_.dir;
  bool cutShort = false;
  for (uint32_t sector : dirSectors()) {
    if (cutShort) throw cverror(readFailed);
    Cursor in = readSector(sector);
    checkBytesRead("loadDir: file is corrupt [2]");
    cutShort = in.left() < sector_.size();
    while (in.left() >= DirEntry::storedSize) dir.emplace_back().read(in);
  }
  // Entries that the tree links to but that are not there were in sectors that the file, or the chain, lost. A book
  // without them would save links that no reader can follow.
  const auto isBroken = [&](const DirEntry& entry) { return linksBeyond(entry, dir.size()); };
  if ((cutShort && dir.empty()) || std::ranges::any_of(dir, isBroken)) throw cverror(readFailed);
}

std::vector<uint32_t> CompoundReader::dirSectors() const {
  std::vector<uint32_t> chain;
  for (uint32_t sector = header_.dirSectorLocation; sector != endOfChain; sector = fat_[sector]) {
    if (sector >= fat_.size()) throw cverror("Xls::loadDir(): sector #" + to_string(sector) + " is not found in _fat");
    if (fat_[sector] == sector) throw cverror("loadDir: error in fat [1]");
    chain.push_back(sector);
    if (chain.size() * sector_.size() > file_.size()) throw cverror("loadDir: file is corrupt [1]");
  }
  return chain;
}

Cursor CompoundReader::readSector(uint32_t sector) {
  const size_t count = file_.read(sectors().offsetOf(sector), sector_);
  if (count == 0) throw cverror(readFailed);
  bytesRead_ += count;
  return {ByteView(sector_).first(count), readFailed};
}

void CompoundReader::readTableSector(uint32_t sector, std::vector<uint32_t>& table) {
  Cursor in = readSector(sector);
  for (size_t i = 0; i < sector_.size() / sizeof(uint32_t); ++i) {
    table.push_back(in.left() >= sizeof(uint32_t) ? in.u32() : freeSect);
  }
}

void CompoundReader::checkBytesRead(const char* failure) const {
  if (bytesRead_ > file_.size()) throw cverror(failure);
}

size_t CompoundReader::findWorkbook() const {
  const std::vector<DirEntry>& dir = contents_.dir;
  std::vector<size_t> everyEntry(dir.size());
  std::iota(everyEntry.begin(), everyEntry.end(), 0);
  // An embedded object can hold a stream of the same name, so the root's own streams come first.
  for (const std::vector<size_t>& candidates : {rootStreams(), everyEntry}) {
    for (const char* name : {"Workbook", "Book"}) {
      const auto found = std::ranges::find_if(candidates, [&](size_t i) { return dir[i].isNamed(name); });
      if (found != candidates.end()) return *found;
    }
  }
  const bool encrypted =
      std::ranges::any_of(dir, [](const DirEntry& entry) { return entry.isNamed("EncryptionInfo"); });
  throw cverror(encrypted ? messages::encrypted : "Xls::read(): EncryptionInfo section is not found");
}

std::vector<size_t> CompoundReader::rootStreams() const {
  const std::vector<DirEntry>& dir = contents_.dir;
  std::vector<size_t> streams;
  std::vector<bool> seen(dir.size());
  std::vector<uint32_t> pending = {dir.empty() ? noStream : dir.front().childID};
  while (!pending.empty()) {
    const uint32_t i = pending.back();
    pending.pop_back();
    if (i >= dir.size() || seen[i]) continue;
    seen[i] = true;
    if (dir[i].type == DirEntry::stream) streams.push_back(i);
    pending.insert(pending.end(), {dir[i].leftSiblingID, dir[i].rightSiblingID});
  }
  std::ranges::sort(streams);
  return streams;
}

/// Some writers let a stream of several sectors start at one that is in no chain; the data is in the next that is.
uint32_t CompoundReader::firstSector(const DirEntry& entry) const {
  uint32_t sector = entry.startingSectorLocation;
  if (entry.streamSize < miniStreamCutoff || entry.streamSize <= sector_.size()) return sector;
  while (sector < fat_.size() && fat_[sector] >= fatSect) ++sector;
  return sector;
}

SectorSpace CompoundReader::sectors() const {
  return {file_, fat_, header_.sectorShift, uint64_t{1} << header_.sectorShift};
}

}  // namespace celvo
