/*
 * Writes bytes to a vector or an output file, and turns a failed file write or commit into an
 * exception.
 */
#include "storage/byte_sink.h"

#include <algorithm>

#include "common/error.h"

namespace celvo {

void MemorySink::append(ByteView data) { target_.insert(target_.end(), data.begin(), data.end()); }

void MemorySink::overwrite(uint64_t offset, ByteView data) {
  if (offset + data.size() > target_.size()) throw cverror(writeFailed);
  std::copy(data.begin(), data.end(), target_.data() + offset);
}

// The current file size is the append position, so overwriting earlier bytes does not move the
// next append.
void FileSink::append(ByteView data) { overwrite(file_.size(), data); }

void FileSink::overwrite(uint64_t offset, ByteView data) {
  if (!file_.write(offset, asChars(data))) throw cverror(writeFailed);
}

void FileSink::close() {
  if (!file_.commit()) throw cverror(writeFailed);
}

}  // namespace celvo
