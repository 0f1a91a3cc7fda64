/*
 * Sorts records by id into a map of lists and one common list, and writes them back unchanged. The
 * caller of `write` sets the order of the placed ones.
 */
#include "biff/book/kept_records.h"

namespace celvo::biff {
namespace {

/// Records of which a book has one at most: a second replaces the first.
constexpr RecordId singles[] = {
    RecordId::ObjProj,     RecordId::ObNoMacros,       RecordId::CodeName,    RecordId::XFCRC,
    RecordId::TableStyles, RecordId::ClrtClient,       RecordId::MTRSettings, RecordId::ForceFullCalculation,
    RecordId::Theme,       RecordId::CompressPictures, RecordId::Compat12};
constexpr RecordId lists[] = {RecordId::XFExt, RecordId::HFPicture};
constexpr RecordId continuations[] = {RecordId::Continue, RecordId::ContinueFrt12};

bool isAmong(RecordId id, std::span<const RecordId> ids) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

std::vector<Biff>& KeptRecords::placeFor(RecordId id) {
  // The assignment also drops the continuations of the earlier record.
  if (isAmong(id, singles)) return placed_[id] = {};
  return isAmong(id, lists) ? placed_[id] : others_;
}

void KeptRecords::read(const Record& record) {
  // The place is chosen once: continuations must directly follow their record, and by their own
  // ids they would land in `others_`.
  std::vector<Biff>& place = placeFor(record.id);
  place.emplace_back(record);
  while (isAmong(record.reader->peekId(), continuations)) place.emplace_back(record.reader->next());
}

void KeptRecords::write(XlsWriter& xls, std::initializer_list<RecordId> ids) const {
  for (const RecordId id : ids) {
    // Ids without a stored record are skipped.
    if (const auto found = placed_.find(id); found != placed_.end()) writeAll(xls, found->second);
  }
}

}  // namespace celvo::biff
