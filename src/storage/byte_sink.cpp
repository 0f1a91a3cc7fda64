#include "storage/byte_sink.h"

#include <algorithm>

#include "common/error.h"

namespace celvo {

void MemorySink::append(ByteView data) { target_.insert(target_.end(), data.begin(), data.end()); }

void MemorySink::overwrite(uint64_t offset, ByteView data) {
  if (offset + data.size() > target_.size()) throw cverror(writeFailed);
  std::copy(data.begin(), data.end(), target_.data() + offset);
}

FileSink::FileSink(const char* fileName) : file_(std::fopen(fileName, "wb"), std::fclose) {
  if (!file_) throw cverror("can't open file for writing");
}

void FileSink::append(ByteView data) {
  if (!data.empty() && std::fwrite(data.data(), 1, data.size(), file_.get()) != data.size()) throw cverror(writeFailed);
}

void FileSink::overwrite(uint64_t offset, ByteView data) {
  seek(offset, SEEK_SET);
  append(data);
  seek(0, SEEK_END);
}

void FileSink::close() {
  if (std::fclose(file_.release()) != 0) throw cverror(writeFailed);
}

void FileSink::seek(uint64_t offset, int origin) {
  if (std::fseek(file_.get(), static_cast<long>(offset), origin) != 0) throw cverror(writeFailed);
}

}  // namespace celvo
