/*
 * Holds the slow paths of the cursor, where a read may run over from one record into the CONTINUE
 * records behind it. The loops take what `chunk` yields piece by piece, and `chunk` moves to the
 * next record only once the current one is used up.
 */
#include "storage/cursor.h"

#include <string>

#include "common/error.h"
#include "storage/xls_reader.h"

namespace celvo {

void Cursor::read(std::span<uint8_t> target) {
  while (!target.empty()) {
    const ByteView part = chunk(target.size());
    std::copy(part.begin(), part.end(), target.begin());
    target = target.subspan(part.size());
  }
}

Bytes Cursor::bytes(size_t count) {
  Bytes result;
  while (result.size() < count) {
    const ByteView part = chunk(count - result.size());
    result.insert(result.end(), part.begin(), part.end());
  }
  return result;
}

void Cursor::skip(size_t count) {
  while (count > 0) count -= chunk(count).size();
}

void Cursor::fail(const char* fallback) const {
  throw cverror(failure_ ? std::string(failure_) + failureTail_ : fallback);
}

uint64_t Cursor::splitField(size_t width) {
  uint64_t value = 0;
  // Each byte may lie in another record: 34 at the end of one and 12 in the next give 0x1234.
  for (size_t i = 0; i < width; ++i) value |= uint64_t{chunk(1, width).front()} << (8 * i);
  return value;
}

bool Cursor::enterContinue() {
  while (continuation_ && empty()) {
    const RecordId id = continuation_->peekId();
    if (id != RecordId::Continue && id != otherContinue_) break;
    // `next` may refill the reader's buffer, so views of the earlier record end here.
    const ByteView body = continuation_->next().data;
    next_ = body.data();
    end_ = next_ + body.size();
  }
  return !empty();
}

ByteView Cursor::chunk(size_t count, size_t width) {
  if (checkContinue()) return view(std::min(count, left()));
  if (width == sizeof(uint16_t)) fail("readInt16: CONTINUE record not found");
  if (width == sizeof(uint32_t)) fail("readInt32: CONTINUE record not found");
  fail();
}

}  // namespace celvo
