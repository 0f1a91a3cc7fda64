#pragma once

#include <initializer_list>

#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

/// A record whose body is one 16-bit field.
struct WordRecord {
  RecordId id;
  const char* className;
  uint16_t value = 0;

  void read(const Record& record) { value = record.body(className, sizeof value).u16(); }
  void write(XlsWriter& xls) const { xls.record(id).u16(value); }
};

/// Reads `record` into the candidate that has its id; false when there is none.
inline bool readOneOf(const Record& record, std::initializer_list<WordRecord*> candidates) {
  for (WordRecord* candidate : candidates) {
    if (candidate->id != record.id) continue;
    candidate->read(record);
    return true;
  }
  return false;
}

}  // namespace celvo::biff
