#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>

#include "storage/biff.h"

namespace celvo::biff {

/// The records of a substream that no class models, as they were read. Some have a place of their own in the order of
/// the substream; the others are written together, in file order.
class KeptRecords {
 public:
  // Each of these keeps a record with its continuations.

  /// For a record of which the substream has one at most: a second replaces the first.
  void replace(const Record& record) { append(placed_[record.id] = {}, record); }
  void addAt(RecordId place, const Record& record) { append(placed_[place], record); }
  void addOther(const Record& record) { append(others_, record); }

  std::vector<Biff>& others() { return others_; }
  void erase(RecordId place) noexcept { placed_.erase(place); }

  /// Every record that is kept, continuations included.
  template <class Visit>
  void forEach(Visit visit) {
    for (auto& [place, records] : placed_) std::ranges::for_each(records, visit);
    std::ranges::for_each(others_, visit);
  }

  /// Writes what is kept at these places.
  void write(XlsWriter& xls, std::initializer_list<RecordId> places) const;
  void writeOthers(XlsWriter& xls) const { writeAll(xls, others_); }

 private:
  static void append(std::vector<Biff>& records, const Record& record);

  std::map<RecordId, std::vector<Biff>> placed_;
  std::vector<Biff> others_;
};

}  // namespace celvo::biff
