#pragma once

// Records that came after the first BIFF8 applications begin by repeating their type, and go on in continuation
// records of their own kinds.

#include <initializer_list>

#include "storage/biff.h"

namespace celvo::biff {

/// [MS-XLS] 2.5.135.
struct FrtHeader {
  static constexpr size_t size = 12;

  RecordId rt{};
  uint16_t grbitFrt = 0;
  uint64_t reserved = 0;

  void read(Cursor& in);
  void write(XlsWriter& xls) const;
};

/// Appends a record, and the CONTINUE records behind it, to `records`.
void keepContinued(const Record& record, std::vector<Biff>& records);

/// Appends the records that come next to `records` for as long as they are of one of the `kinds`: continuation, list,
/// filter and sort records. They are not interpreted, but one that is shorter than its fixed part is refused.
void keepWhileOneOf(std::initializer_list<RecordId> kinds, XlsReader& xls, std::vector<Biff>& records);

}  // namespace celvo::biff
