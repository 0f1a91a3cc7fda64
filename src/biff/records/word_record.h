#pragma once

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

}  // namespace celvo::biff
