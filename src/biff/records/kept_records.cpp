/*
 * Keeps a record together with the continuations behind it, and writes such groups back in the
 * order of places that the caller lists.
 */
#include "biff/records/kept_records.h"

namespace celvo::biff {

void KeptRecords::append(std::vector<Biff>& records, const Record& record) {
  XlsReader& xls = *record.reader;
  records.emplace_back(record);
  // Only peeks, so the first other record stays unread.
  while (xls.peekId() == RecordId::Continue || xls.peekId() == RecordId::ContinueFrt12)
    records.emplace_back(xls.next());
}

void KeptRecords::write(XlsWriter& xls, std::initializer_list<RecordId> places) const {
  for (const RecordId place : places) {
    if (const auto found = placed_.find(place); found != placed_.end()) writeAll(xls, found->second);
  }
}

}  // namespace celvo::biff
