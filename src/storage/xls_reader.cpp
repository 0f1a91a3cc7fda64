/*
 * Keeps a window of the stream in one buffer, which `refill` slides forward, so that a record
 * always lies in one piece.
 */
#include "storage/xls_reader.h"

#include "common/error.h"

namespace celvo {
namespace {

/// Holds the largest record with its own header and the next one.
constexpr size_t bufferSize = 68 * 1024;
static_assert(bufferSize >= UINT16_MAX + 2 * recordHeaderSize);

}  // namespace

XlsReader::XlsReader(ByteSource& stream) : stream_(stream), buffer_(new uint8_t[bufferSize]) {
  next_ = end_ = buffer_.get();
  refill();
}

void XlsReader::bufferRecord() {
  refill();
  const size_t buffered = static_cast<size_t>(end_ - next_);
  // The header must be there before `nextSize` may read it. A missing header behind the record is
  // no failure, as the last record has none after it.
  if (buffered < recordHeaderSize || buffered < recordHeaderSize + nextSize()) throw cverror(readFailed);
}

void XlsReader::refill() {
  const size_t kept = static_cast<size_t>(end_ - next_);
  std::memmove(buffer_.get(), next_, kept);
  const size_t added = stream_.read(bufferEnd_, {buffer_.get() + kept, bufferSize - kept});
  bufferEnd_ += added;
  next_ = buffer_.get();
  end_ = next_ + kept + added;
}

void XlsReader::failZeroId() { throw cverror("read error: record id can't be 0"); }

}  // namespace celvo
