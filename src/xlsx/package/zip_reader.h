#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ooxml/byte_stream.h"

namespace celvo::xlsx {

/// A ZIP archive opened for reading, from a file or from memory. It takes stored, deflated and bzip2 entries and
/// ZIP64, and trusts the central directory over the sizes in local headers and over the counts of volumes.
class ZipReader {
 public:
  /// An entry as the central directory describes it; folders are entries too.
  struct Entry {
    /// The name in the form of a part path: "/xl/workbook.xml".
    std::string path;
    /// What the directory claims. Reading never yields more, and fails when there is less.
    uint64_t size = 0;
    uint64_t compressedSize = 0;
    uint64_t directoryOffset = 0;
  };

  static ZipReader fromFile(const std::string& fileName);
  /// The bytes must outlive the reader.
  static ZipReader fromMemory(std::string_view bytes);

  ZipReader(ZipReader&&) noexcept;
  ~ZipReader();

  /// In the archive's own order.
  const std::vector<Entry>& entries() const { return entries_; }

  /// Hands the entry's bytes to `consume` as they are inflated, then verifies their number and their checksum, even
  /// of those that it did not ask for. Damage is reported in place of whatever `consume` made of it.
  void read(const Entry& entry, const std::function<void(ooxml::ByteSource&)>& consume);

 private:
  class Archive;

  explicit ZipReader(std::unique_ptr<Archive> archive);

  std::unique_ptr<Archive> archive_;
  std::vector<Entry> entries_;
};

}  // namespace celvo::xlsx
