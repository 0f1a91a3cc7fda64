#include "biff/sheet/raw_records.h"

namespace celvo::biff {
namespace {

/// Whether a HEADERFOOTER record ([MS-XLS] 2.4.137) names a custom view, and so is not the sheet's own.
bool belongsToCustomView(const Record& record) {
  constexpr size_t guidOffset = 12;
  constexpr size_t guidSize = 16;
  if (record.size() < guidOffset + guidSize || RecordId{record.body("HeaderFooter").u16()} != record.id) return false;
  return std::ranges::any_of(record.data.subspan(guidOffset, guidSize), [](uint8_t byte) { return byte != 0; });
}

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

void RawRecords::read(const Record& record) {
  switch (record.id) {
    case RecordId::HeaderFooter:
      return belongsToCustomView(record) ? addOther(record) : replace(record);
    case RecordId::Sort:
    case RecordId::FilterMode:
    case RecordId::DropDownObjIds:
    case RecordId::AutoFilterInfo:
    case RecordId::EntExU2:
    case RecordId::DCon:
    case RecordId::CodeName:
      return replace(record);
    case RecordId::AutoFilter:
    case RecordId::AutoFilter12:
      return addAt(RecordId::AutoFilter, record);
    case RecordId::Bof:
      addOther(record);
      return readSubstream(*record.reader, others());
    case RecordId::UserSViewBegin:
      addOther(record);
      return readCustomView(*record.reader, others());
    default:
      return addOther(record);
  }
}

void RawRecords::removeFilter() noexcept {
  // FILTERMODE, AUTOFILTERINFO, and the AUTOFILTER or AUTOFILTER12 records of the columns, each with its continuations.
  for (const RecordId place : {RecordId::FilterMode, RecordId::AutoFilterInfo, RecordId::AutoFilter}) erase(place);
}

void RawRecords::forEachSharedString(const std::function<void(uint32_t&)>& visit) {
  constexpr size_t isstOffset = 6;
  for (Biff& record : others()) {
    if (record.id != RecordId::LabelSst || record.data.size() < isstOffset + sizeof(uint32_t)) continue;
    auto isst = loadLittleEndian<uint32_t>(&record.data[isstOffset]);
    visit(isst);
    storeLittleEndian(&record.data[isstOffset], isst);
  }
}

}  // namespace celvo::biff
