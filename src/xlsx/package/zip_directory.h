#pragma once

// The records of a ZIP archive (APPNOTE.TXT 4.3). They are read here, not by minizip: its version 1.1 ignores the
// ZIP64 sizes and offsets of the central directory where `long` has 64 bits, and refuses archives whose local headers
// or volume counts are merely sloppy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace celvo::xlsx {

class ArchiveStorage;

/// An entry as the central directory describes it; folders are entries too.
struct ZipEntry {
  /// The name in the form of a part path: "/xl/workbook.xml".
  std::string path;
  /// What the directory claims. Reading never yields more, and fails when there is less.
  uint64_t size = 0;
  uint64_t compressedSize = 0;
  uint64_t headerPosition = 0;
  uint32_t crc = 0;
  uint16_t method = 0;
  bool encrypted = false;
};

/// The entries in the archive's own order; nothing when the bytes are no ZIP archive. Throws for a damaged one.
std::optional<std::vector<ZipEntry>> readCentralDirectory(ArchiveStorage& archive);

/// Where the entry's data begins. Throws when its local header names another method or checksum.
uint64_t dataPosition(ArchiveStorage& archive, const ZipEntry& entry);

}  // namespace celvo::xlsx
