#pragma once

#include <memory>

#include "storage/byte_sink.h"
#include "storage/record_id.h"

namespace celvo {

/// Writes the records of a workbook stream through a buffer of fixed size. A record ends where the next one begins,
/// and the writer fills in its size:
///
///     xls.record(RecordId::Number).u16(row).u16(col).u16(xf).f64(value);
///
/// A body that passes `maxRecordSize` goes on in CONTINUE records, cut at any byte. Records whose continuations have
/// rules of their own steer the cuts with `left`, `keepTogether` and `writeContinue`.
class XlsWriter : public FieldWriter<XlsWriter> {
 public:
  /// `stream` must outlive the writer, and is complete only after `flush`.
  explicit XlsWriter(ByteSink& stream);

  /// Begins a record.
  XlsWriter& record(RecordId id) {
    endRecord();
    if (next_ > flushMark_) [[unlikely]] {
      flush();
    }
    storeLittleEndian(next_, static_cast<uint16_t>(id));
    body_ = next_ += recordHeaderSize;
    limit_ = body_ + maxRecordSize;
    return *this;
  }

  /// Appends to the current record; `u8`, `u16`, `u32`, `f64`, `zeros` and their like do so too.
  XlsWriter& bytes(ByteView data) {
    if (data.size() > left()) [[unlikely]] {
      return spill(data);
    }
    if (!data.empty()) std::memcpy(next_, data.data(), data.size());
    next_ += data.size();
    return *this;
  }

  /// Writes a record as it was read: in one piece, even if its body (below 64 KiB) passes `maxRecordSize`.
  void write(RecordId id, ByteView body);

  /// The bytes that still fit in the current record.
  size_t left() const { return static_cast<size_t>(limit_ - next_); }

  XlsWriter& writeContinue() { return record(RecordId::Continue); }

  /// Begins a CONTINUE record unless `count` more bytes fit in the current one.
  XlsWriter& keepTogether(size_t count) { return count <= left() ? *this : writeContinue(); }

  /// The offset of the next byte in the stream.
  uint32_t writePos() const { return static_cast<uint32_t>(flushed_ + static_cast<size_t>(next_ - buffer_.get())); }

  /// Ends the current record and overwrites the four bytes at an earlier `writePos`.
  void patch(uint32_t position, uint32_t value);

  /// Ends the current record and hands all bytes to the stream.
  void flush();

 private:
  void endRecord() {
    if (body_) storeLittleEndian(body_ - 2, static_cast<uint16_t>(next_ - body_));
  }
  XlsWriter& spill(ByteView data);

  ByteSink& stream_;
  std::unique_ptr<uint8_t[]> buffer_;
  const uint8_t* flushMark_;  ///< Up to here the largest record still fits in the buffer.
  uint8_t* body_ = nullptr;   ///< Of the current record; null when there is none.
  uint8_t* next_;
  uint8_t* limit_;
  uint64_t flushed_ = 0;
};

}  // namespace celvo
