#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "storage/biff.h"

namespace celvo::biff {

/// The records of a sheet that no class models, as they were read. Some have a place of their own in a worksheet's
/// order; the others are written together, in file order.
class RawRecords {
 public:
  /// Keeps a record with all that belongs to it: its continuations, the substream that it opens, or the rest of a
  /// custom view.
  void read(const Record& record);

  /// Writes those that the sheet has of some records with a place of their own.
  void write(XlsWriter& xls, std::initializer_list<RecordId> ids) const;
  void writeOthers(XlsWriter& xls) const { writeAll(xls, others_); }

  /// The cells of a macro sheet are among these records. `visit` may change the index.
  void forEachSharedString(const std::function<void(uint32_t&)>& visit);

 private:
  std::vector<Biff>& placeFor(RecordId id);

  std::map<RecordId, std::vector<Biff>> placed_;
  std::vector<Biff> others_;
};

}  // namespace celvo::biff
