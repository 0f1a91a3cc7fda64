#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ooxml/byte_stream.h"
#include "xlsx/package/archive_storage.h"
#include "xlsx/package/zip_directory.h"

namespace celvo::xlsx {

/// A ZIP archive opened for reading, from a file or from memory. It takes stored, deflated and bzip2 entries and
/// ZIP64, and trusts the central directory over the sizes in local headers.
class ZipReader {
 public:
  static ZipReader fromFile(const std::string& fileName);
  /// The bytes must outlive the reader.
  static ZipReader fromMemory(std::string_view bytes);

  /// In the archive's own order.
  const std::vector<ZipEntry>& entries() const { return entries_; }

  /// Hands the entry's bytes to `consume` as they are inflated, then verifies their number and their checksum, even
  /// of those that it did not ask for. Damage is reported in place of whatever `consume` made of it.
  void read(const ZipEntry& entry, const std::function<void(ooxml::ByteSource&)>& consume);

 private:
  ZipReader(std::unique_ptr<ArchiveStorage> archive, const char* notAnArchive);

  std::unique_ptr<ArchiveStorage> archive_;
  std::vector<ZipEntry> entries_;
};

}  // namespace celvo::xlsx
