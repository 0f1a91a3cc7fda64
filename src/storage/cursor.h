#pragma once

#include <algorithm>

#include "storage/bytes.h"
#include "storage/record_id.h"

namespace celvo {

class XlsReader;

/// Reads little-endian fields from untrusted bytes, which it does not own. A read past the end throws `cverror` with
/// the cursor's failure text, unless the cursor comes from `Record::continued`: then it goes on in the CONTINUE
/// record that follows, also in the middle of a field.
class Cursor {
 public:
  /// The failure text is `failure` followed by `failureTail`; both must outlive the cursor. With a null
  /// `failure` it is "readInt16: CONTINUE record not found" or its like.
  Cursor(ByteView bytes, const char* failure, const char* failureTail = "")
      : next_(bytes.data()), end_(bytes.data() + bytes.size()), failure_(failure), failureTail_(failureTail) {}

  uint8_t u8() { return field<uint8_t>(); }
  uint16_t u16() { return field<uint16_t>(); }
  uint32_t u32() { return field<uint32_t>(); }
  uint64_t u64() { return field<uint64_t>(); }
  int16_t i16() { return static_cast<int16_t>(u16()); }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  double f64() { return std::bit_cast<double>(u64()); }

  /// Fills `target`.
  void read(std::span<uint8_t> target);

  /// A copy of the next `count` bytes. It grows only as they arrive, so `count` may be any value from the file.
  Bytes bytes(size_t count);

  void skip(size_t count);

  /// The next `count` bytes in place; they must lie in the current record.
  ByteView view(size_t count) {
    require(count <= left());
    next_ += count;
    return {next_ - count, count};
  }

  /// Consumes what is left of the current record.
  ByteView rest() { return view(left()); }

  /// What is left of the current record, without consuming it.
  ByteView peek() const { return {next_, end_}; }

  /// A cursor over the next `count` bytes of the current record, with the same failure text.
  Cursor sub(size_t count) { return {view(count), failure_, failureTail_}; }

  /// Bytes not yet consumed of the current record.
  size_t left() const { return static_cast<size_t>(end_ - next_); }
  bool empty() const { return next_ == end_; }

  /// Steps into the next CONTINUE record that has a body when the current record is used up and this cursor follows
  /// continuations. Returns whether there is a byte to read.
  bool checkContinue() { return !empty() || enterContinue(); }

  /// Lets records with this id continue the body as CONTINUE records do.
  void alsoContinueIn(RecordId id) { otherContinue_ = id; }

  /// Throws the failure text unless `condition` holds.
  void require(bool condition) const {
    if (!condition) [[unlikely]] {
      fail();
    }
  }

  /// Throws the failure text; a cursor that has none (`Record::continued` without a class name) throws `fallback`.
  [[noreturn]] void fail(const char* fallback = "readWithContinueRecords: CONTINUE record not found") const;

 private:
  friend struct Record;

  template <class T>
  T field() {
    if (left() < sizeof(T)) [[unlikely]] {
      return static_cast<T>(splitField(sizeof(T)));
    }
    next_ += sizeof(T);
    return loadLittleEndian<T>(next_ - sizeof(T));
  }

  uint64_t splitField(size_t width);
  bool enterContinue();

  /// Between 1 and `count` bytes, for the read of a value that is `width` bytes wide (0 for plain bytes).
  ByteView chunk(size_t count, size_t width = 0);

  const uint8_t* next_;
  const uint8_t* end_;
  const char* failure_;
  const char* failureTail_;
  XlsReader* continuation_ = nullptr;
  RecordId otherContinue_ = RecordId::Continue;
};

}  // namespace celvo
