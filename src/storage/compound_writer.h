#pragma once

#include "storage/byte_sink.h"
#include "storage/compound_format.h"

namespace celvo {

/// Writes a version 3 compound file in one pass. What is appended is the workbook stream; `close` adds the kept
/// streams, the mini FAT, the DIFAT, the FAT and the directory in that order, and then fills in the header.
class CompoundWriter final : public ByteSink {
 public:
  /// Both must outlive the writer.
  CompoundWriter(ByteSink& file, const CompoundContents& contents);

  void append(ByteView data) override;
  void overwrite(uint64_t offset, ByteView data) override;
  void close() override;

 private:
  void writeStreams(std::vector<DirEntry>& dir);
  void writeMiniFat();
  void writeAllocationTables(uint32_t dirSectors);
  void writeDifat(uint32_t firstFatSector);
  void writeTable(std::span<const uint32_t> table);

  /// Fills the last sector of a run of `size` bytes, and enters the run into the FAT. Returns its first sector.
  uint32_t endRun(uint64_t size);
  uint32_t addChain(uint32_t sectors);
  void writeTail(uint64_t size);

  ByteSink& file_;
  const CompoundContents& contents_;
  XlsHeader header_;
  std::vector<uint32_t> fat_;  ///< One entry for each sector that is laid out so far.
  uint64_t bytesWritten_ = 0;  ///< Of the workbook stream.
};

}  // namespace celvo
