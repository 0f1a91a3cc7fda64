#pragma once

#include <memory>
#include <optional>

#include "storage/byte_source.h"
#include "storage/cursor.h"
#include "storage/record_id.h"

namespace celvo {

/// One record of the stream. `data` and the cursors over it are valid until the reader delivers another record.
/// The reader already stands behind the record, so what a record class does not read is skipped.
struct Record {
  RecordId id;
  ByteView data;
  XlsReader* reader;

  size_t size() const { return data.size(); }

  /// A cursor over the body; reading past its end fails with "<className> size is incorrect".
  Cursor body(const char* className) const { return {data, className, " size is incorrect"}; }

  /// The same for a record whose body must have exactly `size` bytes.
  Cursor body(const char* className, size_t size) const {
    const Cursor cursor = body(className);
    cursor.require(data.size() == size);
    return cursor;
  }

  /// A cursor over the body that goes on in CONTINUE records as far as it is read. When none follows it fails with
  /// the size message, or without a class name with "readInt16: CONTINUE record not found" and its like.
  Cursor continued(const char* className = nullptr) const {
    Cursor cursor = body(className);
    cursor.continuation_ = reader;
    return cursor;
  }

  /// The same with a whole failure text.
  Cursor continuedOr(const char* failure) const {
    Cursor cursor(data, failure);
    cursor.continuation_ = reader;
    return cursor;
  }
};

/// Delivers the records of a workbook stream in order, through a buffer of fixed size:
///
///     while (!xls.eof()) {
///       const Record record = xls.next();
///       if (record.id == RecordId::Country) country.read(record);
///     }
class XlsReader {
 public:
  /// `stream` must outlive the reader.
  explicit XlsReader(ByteSource& stream);

  bool eof() const { return next_ == end_; }

  /// Fails for a record that is cut off, at the end of the stream, and for the id 0.
  Record next() {
    const size_t buffered = static_cast<size_t>(end_ - next_);
    if (buffered < 2 * recordHeaderSize || buffered < nextSize() + 2 * recordHeaderSize) [[unlikely]] {
      bufferRecord();
    }
    const Record record{nextId(), {next_ + recordHeaderSize, nextSize()}, this};
    if (record.id == RecordId{}) [[unlikely]] {
      failZeroId();
    }
    next_ += recordHeaderSize + record.size();
    return record;
  }

  /// The id of the next record, 0 at the end of the stream. The current record stays valid.
  RecordId peekId() const { return end_ - next_ >= 2 ? nextId() : RecordId{}; }

  /// The body size of the next record; nothing at the end of the stream.
  std::optional<size_t> peekSize() const {
    return static_cast<size_t>(end_ - next_) >= recordHeaderSize ? std::optional(nextSize()) : std::nullopt;
  }

  /// The next record if it has this id; otherwise nothing is consumed.
  std::optional<Record> nextIf(RecordId id) { return peekId() == id ? std::optional(next()) : std::nullopt; }

  /// The bytes behind the current record, for checking a count before it sizes anything.
  uint64_t bytesLeft() const { return stream_.size() - bufferEnd_ + static_cast<uint64_t>(end_ - next_); }

 private:
  RecordId nextId() const { return RecordId{loadLittleEndian<uint16_t>(next_)}; }
  size_t nextSize() const { return loadLittleEndian<uint16_t>(next_ + 2); }

  /// Brings the next record, and the header after it if there is one, into the buffer.
  void bufferRecord();
  void refill();
  [[noreturn]] static void failZeroId();

  ByteSource& stream_;
  std::unique_ptr<uint8_t[]> buffer_;
  const uint8_t* next_ = nullptr;
  const uint8_t* end_ = nullptr;
  uint64_t bufferEnd_ = 0;  ///< The stream offset of `end_`.
};

}  // namespace celvo
