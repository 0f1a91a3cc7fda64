#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "storage/biff.h"

namespace celvo::biff {

/// The records of the workbook globals that no class models, each with its continuations, as they were read. Some have
/// a place of their own in the order of the globals; the others are written together at the end.
class KeptRecords {
 public:
  void read(const Record& record);

  /// Writes those that the book has of some records with a place of their own.
  void write(XlsWriter& xls, std::initializer_list<RecordId> ids) const;
  void writeOthers(XlsWriter& xls) const { writeAll(xls, others_); }

 private:
  std::vector<Biff>& placeFor(RecordId id);

  std::map<RecordId, std::vector<Biff>> placed_;
  std::vector<Biff> others_;
};

}  // namespace celvo::biff
