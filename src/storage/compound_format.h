#pragma once

#include <array>
#include <map>
#include <string>

#include "storage/cursor.h"

namespace celvo {

// Sector numbers with a meaning of their own, [MS-CFB] 2.1.
inline constexpr uint32_t difSect = 0xFFFFFFFC;
inline constexpr uint32_t fatSect = 0xFFFFFFFD;
inline constexpr uint32_t endOfChain = 0xFFFFFFFE;
inline constexpr uint32_t freeSect = 0xFFFFFFFF;

/// The absent link between directory entries.
inline constexpr uint32_t noStream = 0xFFFFFFFF;

/// Smaller streams live in mini sectors, inside the root entry's stream.
inline constexpr uint32_t miniStreamCutoff = 4096;
inline constexpr uint16_t miniSectorShift = 6;

inline constexpr const char* sectorOutOfFat = "Xls::read(): sector is out of fat";

/// The header fields that locate something, [MS-CFB] 2.2. The others are ignored, and written as version 3 has them.
struct XlsHeader {
  static constexpr size_t storedSize = 512;
  static constexpr size_t difatEntries = 109;
  static constexpr uint16_t version3SectorShift = 9;

  uint16_t sectorShift = version3SectorShift;
  uint32_t numFatSectors = 0;
  uint32_t dirSectorLocation = endOfChain;
  uint32_t miniFatSectorLocation = endOfChain;
  uint32_t numMiniFatSectors = 0;
  uint32_t difatSectorLocation = endOfChain;
  uint32_t numDifatSectors = 0;
  std::array<uint32_t, difatEntries> difat;

  XlsHeader() { difat.fill(freeSect); }

  /// Fails for another kind of file, and for sector sizes that cannot be right.
  void read(Cursor& in);
  void write(ByteWriter& out) const;
};

/// [MS-CFB] 2.6.1.
struct DirEntry {
  static constexpr size_t storedSize = 128;
  enum Type : uint8_t { stream = 2, root = 5 };

  std::array<uint16_t, 32> name{};
  uint16_t length = 0;
  uint8_t type = 0;
  uint8_t color = 0;
  uint32_t leftSiblingID = noStream;
  uint32_t rightSiblingID = noStream;
  uint32_t childID = noStream;
  std::array<uint8_t, 36> attributes{};  ///< The class id, the state bits and the two times.
  uint32_t startingSectorLocation = endOfChain;
  uint32_t streamSize = 0;  ///< The upper half of the stored field is garbage in some files, and is dropped.

  DirEntry() = default;

  /// `asciiName` has at most 31 characters.
  DirEntry(std::string_view asciiName, Type entryType, uint32_t child);

  /// Compares without regard to case.
  bool isNamed(std::string_view asciiName) const;

  void read(Cursor& in);
  void write(ByteWriter& out) const;
};

/// Where each entry stands in the tree below the root: the names of its storages and its own, with '/' between them
/// and control characters left out ("_VBA_PROJECT_CUR/VBA/dir"). Empty for the root and for an entry that no tree
/// reaches.
std::vector<std::string> entryPaths(std::span<const DirEntry> dir);

/// Takes an entry that has no children out of the directory. It becomes unused, the tree that held it holds all the
/// others still, and every entry of that tree is black then, which readers take for a plain binary tree.
void removeEntry(std::vector<DirEntry>& dir, size_t index);

/// What a compound file holds besides the workbook stream's bytes.
struct CompoundContents {
  std::vector<DirEntry> dir;
  size_t workbookEntry = 0;

  /// The streams in regular sectors, by position in `dir`. One is the root's, which holds all small streams.
  std::map<size_t, Bytes> sections;
  std::vector<uint32_t> miniFat;
};

}  // namespace celvo
