/*
 * Holds the record writer's slower paths. Bytes reach the stream only through flush, which first
 * fills in the open record's size.
 */
#include "storage/xls_writer.h"

#include <algorithm>

#include "common/error.h"

namespace celvo {
namespace {

constexpr size_t flushSize = 64 * 1024;
// A record that starts exactly at the flush mark still has room for its header and 65,535 body
// bytes.
constexpr size_t bufferSize = flushSize + recordHeaderSize + UINT16_MAX;

}  // namespace

XlsWriter::XlsWriter(ByteSink& stream)
    : stream_(stream),
      buffer_(new uint8_t[bufferSize]),
      flushMark_(buffer_.get() + flushSize),
      next_(buffer_.get()),
      limit_(next_) {}

void XlsWriter::write(RecordId id, ByteView body) {
  record(id);
  // A short body keeps the usual limit; a longer one raises it to its own size, so bytes does not
  // split it.
  limit_ = body_ + std::clamp<size_t>(body.size(), maxRecordSize, UINT16_MAX);
  bytes(body);
}

void XlsWriter::patch(uint32_t position, uint32_t value) {
  flush();
  uint8_t field[sizeof value];
  storeLittleEndian(field, value);
  stream_.overwrite(position, field);
}

void XlsWriter::flush() {
  endRecord();
  const ByteView buffered(buffer_.get(), next_);
  body_ = nullptr;
  limit_ = next_ = buffer_.get();
  if (buffered.empty()) return;
  if (flushed_ + buffered.size() > UINT32_MAX) throw cverror("can't get the current write position");
  stream_.append(buffered);
  flushed_ += buffered.size();
}

XlsWriter& XlsWriter::spill(ByteView data) {
  while (data.size() > left()) {
    const size_t fitting = left();
    bytes(data.first(fitting)).writeContinue();
    data = data.subspan(fitting);
  }
  return bytes(data);
}

}  // namespace celvo
