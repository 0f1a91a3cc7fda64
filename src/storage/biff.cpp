/*
 * Joins a record body split over CONTINUE records, and copies a substream record by record until
 * its nesting closes.
 */
#include "storage/biff.h"

namespace celvo {

Bytes joinContinued(const Record& record) {
  Bytes body = toBytes(record.data);
  while (const auto next = record.reader->nextIf(RecordId::Continue)) ByteWriter(body).bytes(next->data);
  return body;
}

bool readSubstream(XlsReader& xls, std::vector<Biff>& records) {
  bool whole = true;
  for (size_t depth = 1; depth > 0;) {
    whole = whole && !xls.eof();
    // After the input ends, each pass adds an empty EOF, so a depth of 2 gets two.
    const RecordId id = records.emplace_back(whole ? Biff(xls.next()) : Biff(RecordId::Eof, {})).id;
    if (id == RecordId::Bof) ++depth;
    if (id == RecordId::Eof) --depth;
  }
  return whole;
}

}  // namespace celvo
