#pragma once

#include <optional>

#include "storage/compound_format.h"
#include "storage/sector_chain.h"

namespace celvo {

/// Opens a compound file. Its tables grow only as sectors are really read, and never beyond the file's own size.
class CompoundReader {
 public:
  /// Reads the header, the allocation tables and the directory. `file` must outlive the reader.
  explicit CompoundReader(ByteSource& file);

  /// Valid as long as this reader. Fails with "IOCtrl::read(): stream error" for a stream that ends before its size,
  /// wherever the file or a chain ends it.
  SectorChain openWorkbook();

  /// Reads every other stream and hands them over with the directory. A stream that the file does not hold whole is
  /// left out of both. The reader is used up then.
  CompoundContents readSections();

  /// The paths (`entryPaths`) of the streams that `readSections` left out.
  const std::vector<std::string>& damagedStreams() const { return damaged_; }

 private:
  std::vector<uint32_t> loadDifat();
  void loadFat(const std::vector<uint32_t>& difat);
  void loadMiniFat();
  void loadDir();
  std::vector<uint32_t> dirSectors() const;

  /// The bytes of a sector; the file's last one may be short.
  Cursor readSector(uint32_t sector);
  void readTableSector(uint32_t sector, std::vector<uint32_t>& table);

  /// The tables and the directory together cannot be larger than the file, unless sectors are read repeatedly.
  void checkBytesRead(const char* failure) const;

  /// The stream of `entry` (in regular sectors, or in `miniStream` when it is small), if the file holds all of it.
  std::optional<SectorChain> wholeStream(const DirEntry& entry, ByteSource& miniStream) const;

  size_t findWorkbook() const;
  std::vector<size_t> rootStreams() const;
  uint32_t firstSector(const DirEntry& entry) const;
  SectorSpace sectors() const;

  ByteSource& file_;
  XlsHeader header_;
  std::vector<uint32_t> fat_;
  CompoundContents contents_;
  std::optional<SectorChain> miniStream_;
  Bytes sector_;
  uint64_t bytesRead_ = 0;
  bool miniFatCut_ = false;
  std::vector<std::string> damaged_;
};

}  // namespace celvo
