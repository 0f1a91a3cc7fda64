#include "storage/biff.h"

namespace celvo {

Bytes joinContinued(const Record& record) {
  Bytes body = toBytes(record.data);
  while (const auto next = record.reader->nextIf(RecordId::Continue)) ByteWriter(body).bytes(next->data);
  return body;
}

void readSubstream(XlsReader& xls, std::vector<Biff>& records) {
  for (size_t depth = 1; depth > 0;) {
    const RecordId id = records.emplace_back(xls.eof() ? Biff(RecordId::Eof, {}) : Biff(xls.next())).id;
    if (id == RecordId::Bof) ++depth;
    if (id == RecordId::Eof) --depth;
  }
}

}  // namespace celvo
