/*
 * Reads from any offset of a memory block or a file; an offset at or past the end yields 0 bytes.
 */
#include "storage/byte_source.h"

#include <algorithm>

#include "common/error.h"

namespace celvo {

size_t MemorySource::read(uint64_t offset, std::span<uint8_t> target) {
  if (offset >= bytes_.size()) return 0;
  // With 10 bytes, offset 8 and a target of 4, this gives 2.
  const size_t count = std::min<uint64_t>(target.size(), bytes_.size() - offset);
  std::copy_n(bytes_.data() + offset, count, target.data());
  return count;
}

FileSource::FileSource(const char* fileName) : file_(std::fopen(fileName, "rb"), std::fclose) {
  if (!file_) throw cverror("can't open file for reading");
  const long end = std::fseek(file_.get(), 0, SEEK_END) == 0 ? std::ftell(file_.get()) : 0;
  // The size probe leaves the file position at the end, so a first read at offset 0 has to seek. A
  // failed probe counts as size 0.
  position_ = size_ = static_cast<uint64_t>(std::max(end, 0L));
}

size_t FileSource::read(uint64_t offset, std::span<uint8_t> target) {
  if (offset >= size_ || target.empty()) return 0;
  // Seeking is skipped when a read starts where the last one ended.
  if (offset != position_ && std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0) {
    throw cverror("Xls::goSector(): stream error");
  }
  const size_t count = std::fread(target.data(), 1, target.size(), file_.get());
  position_ = offset + count;
  if (std::ferror(file_.get())) throw cverror(readFailed);
  return count;
}

}  // namespace celvo
