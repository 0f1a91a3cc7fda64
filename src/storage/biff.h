#pragma once

#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo {

/// A record that no class models, kept as it was read. The CONTINUE records after it are `Biff`s of their own.
struct Biff {
  RecordId id{};
  Bytes data;

  Biff() = default;
  Biff(RecordId recordId, ByteView body) : id(recordId), data(toBytes(body)) {}
  explicit Biff(const Record& record) : Biff(record.id, record.data) {}

  void write(XlsWriter& xls) const { xls.write(id, data); }
  bool operator==(const Biff&) const = default;
};

inline void writeAll(XlsWriter& xls, std::span<const Biff> records) {
  for (const Biff& record : records) record.write(xls);
}

/// The body of a record followed by the bodies of the CONTINUE records behind it, which are consumed.
Bytes joinContinued(const Record& record);

/// Appends the records that follow a BOF, up to and including its EOF, with any substreams nested in between.
/// Those that the end of the stream leaves open are given their EOF; returns false then.
bool readSubstream(XlsReader& xls, std::vector<Biff>& records);

}  // namespace celvo
