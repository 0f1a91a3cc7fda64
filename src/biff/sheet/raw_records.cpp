#include "biff/sheet/raw_records.h"

namespace celvo::biff {
namespace {

/// Records of which a sheet has one at most: a second replaces the first.
constexpr RecordId singles[] = {
    RecordId::HeaderFooter, RecordId::Sort, RecordId::FilterMode, RecordId::DropDownObjIds, RecordId::AutoFilterInfo,
    RecordId::EntExU2,      RecordId::DCon, RecordId::PLV,        RecordId::CodeName};

bool isContinuation(RecordId id) { return id == RecordId::Continue || id == RecordId::ContinueFrt12; }

/// A custom view repeats records such as the page setup, which are not the sheet's own there. One that is never closed
/// ends with the sheet.
void readCustomView(XlsReader& xls, std::vector<Biff>& records) {
  while (!xls.eof() && xls.peekId() != RecordId::Eof) {
    const RecordId id = records.emplace_back(xls.next()).id;
    if (id == RecordId::UserSViewEnd) return;
    if (id == RecordId::Bof) readSubstream(xls, records);
  }
}

}  // namespace

std::vector<Biff>& RawRecords::placeFor(RecordId id) {
  if (std::ranges::find(singles, id) != std::end(singles)) return placed_[id] = {};
  if (id == RecordId::AutoFilter || id == RecordId::AutoFilter12) return placed_[RecordId::AutoFilter];
  return others_;
}

void RawRecords::read(const Record& record) {
  XlsReader& xls = *record.reader;
  std::vector<Biff>& place = placeFor(record.id);
  place.emplace_back(record);
  if (record.id == RecordId::Bof) return readSubstream(xls, place);
  if (record.id == RecordId::UserSViewBegin) return readCustomView(xls, place);
  while (isContinuation(xls.peekId())) place.emplace_back(xls.next());
}

void RawRecords::write(XlsWriter& xls, std::initializer_list<RecordId> ids) const {
  for (const RecordId id : ids) {
    if (const auto found = placed_.find(id); found != placed_.end()) writeAll(xls, found->second);
  }
}

void RawRecords::forEachSharedString(const std::function<void(uint32_t&)>& visit) {
  constexpr size_t isstOffset = 6;
  for (Biff& record : others_) {
    if (record.id != RecordId::LabelSst || record.data.size() < isstOffset + sizeof(uint32_t)) continue;
    auto isst = loadLittleEndian<uint32_t>(&record.data[isstOffset]);
    visit(isst);
    storeLittleEndian(&record.data[isstOffset], isst);
  }
}

}  // namespace celvo::biff
