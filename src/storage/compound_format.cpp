/*
 * Converts the header and the directory entries of a compound file from and to their stored bytes,
 * and edits the directory, whose entries form binary trees linked by index. Both `entryPaths` and
 * `removeEntry` rest on `walkTrees`, which reports a storage before the entries inside it. Reading
 * the header keeps only the fields that locate something, so writing fills the rest with fixed
 * values.
 */
#include "storage/compound_format.h"

#include <algorithm>

#include "common/error.h"
#include "common/unicode.h"

namespace celvo {
namespace {

constexpr std::array<uint8_t, 8> signature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr size_t clsidSize = 16;
constexpr size_t reservedSize = 6;
constexpr uint16_t minorVersion = 0x003E;
constexpr uint16_t majorVersion = 3;
constexpr uint16_t byteOrder = 0xFFFE;
constexpr uint16_t minSectorShift = 7;
constexpr uint16_t maxSectorShift = 16;
constexpr uint8_t black = 1;

// Folds ASCII letters only; other UTF-16 units stay as they are.
int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

std::string nameOf(const DirEntry& entry) {
  std::string name;
  // The name ends at the first zero unit, or after all 32 if there is none; the stored `length` is
  // not consulted.
  for (const uint16_t unit : std::span(entry.name.begin(), std::ranges::find(entry.name, 0))) {
    if (unit >= ' ') appendCodePoint(name, unit);
  }
  return name;
}

/// Calls `visit(entry, storage)` for each entry of each tree that the root reaches, with the storage that holds it.
template <class Visit>
void walkTrees(std::span<const DirEntry> dir, Visit visit) {
  std::vector<bool> seen(dir.size());
  std::vector<std::pair<uint32_t, size_t>> pending;
  if (!dir.empty()) pending.emplace_back(dir.front().childID, 0);
  while (!pending.empty()) {
    const auto [index, storage] = pending.back();
    pending.pop_back();
    // `noStream` lies past the end of the directory and is dropped here too. `seen` ends the walk
    // when damaged links form a ring.
    if (index >= dir.size() || seen[index]) continue;
    seen[index] = true;
    visit(index, storage);
    const DirEntry& entry = dir[index];
    pending.insert(pending.end(), {{entry.leftSiblingID, storage}, {entry.rightSiblingID, storage}});
    // Siblings share the storage of the entry, while its child lies in the storage that the entry
    // itself is.
    if (entry.type != DirEntry::stream) pending.emplace_back(entry.childID, index);
  }
}

/// The tree of both subtrees of an entry, which takes its place: the right one hangs on the last of the left one.
uint32_t joinedSubtrees(std::vector<DirEntry>& dir, const DirEntry& entry) {
  // With left 2 and right 5, where 2 links right to 3 and 3 to nothing, 3 gets 5 as its right link
  // and 2 is returned. The sort order survives, since the whole left subtree sorts before the
  // right one.
  if (entry.leftSiblingID == noStream) return entry.rightSiblingID;
  if (entry.rightSiblingID == noStream) return entry.leftSiblingID;
  uint32_t last = entry.leftSiblingID;
  // Counting the steps keeps a ring of right links from looping forever.
  for (size_t steps = 0; steps < dir.size() && last < dir.size(); ++steps) {
    const uint32_t next = dir[last].rightSiblingID;
    if (next == noStream) {
      dir[last].rightSiblingID = entry.rightSiblingID;
      break;
    }
    last = next;
  }
  return entry.leftSiblingID;
}

}  // namespace

void XlsHeader::read(Cursor& in) {
  if (!std::ranges::equal(in.view(signature.size()), signature)) {
    throw cverror("It is not a xls file. Use the cvCreateXMLBook() for a xlsx file.");
  }
  in.skip(clsidSize + sizeof minorVersion + sizeof majorVersion + sizeof byteOrder);
  sectorShift = in.u16();
  // The shift is the base-2 logarithm of the sector size, so 7 to 16 allows 128 to 65536 bytes.
  if (sectorShift < minSectorShift || sectorShift > maxSectorShift || in.u16() != miniSectorShift) {
    throw cverror("loadFat: file is corrupt");
  }
  in.skip(reservedSize);
  in.u32();  // numDirSectors
  numFatSectors = in.u32();
  dirSectorLocation = in.u32();
  in.u32();  // transactionSignature
  in.u32();  // miniStreamCutoffSize
  miniFatSectorLocation = in.u32();
  numMiniFatSectors = in.u32();
  difatSectorLocation = in.u32();
  numDifatSectors = in.u32();
  for (uint32_t& sector : difat) sector = in.u32();
}

void XlsHeader::write(ByteWriter& out) const {
  // The fields add up to 512 bytes: 76 before the sector table and 109 * 4 = 436 in it.
  out.bytes(signature).zeros(clsidSize).u16(minorVersion).u16(majorVersion).u16(byteOrder);
  out.u16(sectorShift).u16(miniSectorShift).zeros(reservedSize);
  out.u32(0).u32(numFatSectors).u32(dirSectorLocation).u32(0).u32(miniStreamCutoff);
  out.u32(miniFatSectorLocation).u32(numMiniFatSectors).u32(difatSectorLocation).u32(numDifatSectors);
  for (uint32_t sector : difat) out.u32(sector);
}

// The length counts bytes and includes the closing zero unit: "Workbook" gives (8 + 1) * 2 = 18.
DirEntry::DirEntry(std::string_view asciiName, Type entryType, uint32_t child)
    : length(static_cast<uint16_t>((asciiName.size() + 1) * 2)), type(entryType), color(black), childID(child) {
  std::ranges::copy(asciiName, name.begin());
}

bool DirEntry::isNamed(std::string_view asciiName) const {
  const std::span units(name.begin(), std::ranges::find(name, 0));
  return std::ranges::equal(units, asciiName, {}, upper, upper);
}

void DirEntry::read(Cursor& in) {
  for (uint16_t& unit : name) unit = in.u16();
  length = in.u16();
  type = in.u8();
  color = in.u8();
  leftSiblingID = in.u32();
  rightSiblingID = in.u32();
  childID = in.u32();
  in.read(attributes);
  startingSectorLocation = in.u32();
  streamSize = static_cast<uint32_t>(in.u64());
}

void DirEntry::write(ByteWriter& out) const {
  for (uint16_t unit : name) out.u16(unit);
  out.u16(length).u8(type).u8(color).u32(leftSiblingID).u32(rightSiblingID).u32(childID);
  out.bytes(attributes).u32(startingSectorLocation).u64(streamSize);
}

std::vector<std::string> entryPaths(std::span<const DirEntry> dir) {
  std::vector<std::string> paths(dir.size());
  walkTrees(dir, [&](size_t index, size_t storage) {
    // The path of the storage is already complete here, because the walk visits it before its
    // contents. Index 0 is the root, which adds no name.
    paths[index] = (storage == 0 ? "" : paths[storage] + '/') + nameOf(dir[index]);
  });
  return paths;
}

void removeEntry(std::vector<DirEntry>& dir, size_t index) {
  std::vector<size_t> storageOf(dir.size(), dir.size());
  // The holders must be noted before the unlinking, after which the walk no longer reaches
  // `index`.
  walkTrees(dir, [&](size_t entry, size_t storage) { storageOf[entry] = storage; });
  const uint32_t replacement = joinedSubtrees(dir, dir[index]);
  for (DirEntry& entry : dir) {
    // Whichever link led to the entry, from a sibling or from its storage, now leads to the joined
    // subtrees.
    for (uint32_t* link : {&entry.leftSiblingID, &entry.rightSiblingID, &entry.childID}) {
      if (*link == index) *link = replacement;
    }
  }
  // An unused entry is zero but for its links, [MS-CFB] 2.6.3.
  dir[index] = DirEntry();
  dir[index].startingSectorLocation = 0;
  const size_t storage = storageOf[index];
  // Only the tree that lost the entry is recoloured. An entry that no tree reached still has
  // `dir.size()` as its storage, which matches no holder, so no colour changes then.
  walkTrees(dir, [&](size_t entry, size_t holder) {
    if (holder == storage) dir[entry].color = black;
  });
}

}  // namespace celvo
