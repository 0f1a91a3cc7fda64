/*
 * Takes in records that are kept without being interpreted. keepWhileOneOf looks at the next type
 * before it reads, stops at the first one not wanted and leaves that for the caller; a record it
 * takes brings along the plain CONTINUE records behind it.
 */
#include "biff/records/future_record.h"

#include <algorithm>

namespace celvo::biff {
namespace {

struct FixedPart {
  RecordId id;
  const char* className;
  size_t size;
};

constexpr FixedPart fixedParts[] = {
    {RecordId::ContinueFrt, "ContinueFrt", 4},
    {RecordId::ContinueFrt11, "ContinueFrt11", FrtHeader::size},
    {RecordId::ContinueFrt12, "ContinueFrt12", FrtHeader::size},
    {RecordId::List12, "List12", 18},
    {RecordId::AutoFilter12, "AutoFilter12", 60},
    {RecordId::SortData, "SortData", 38},
};

void checkFixedPart(const Record& record) {
  for (const FixedPart& part : fixedParts) {
    // A type that the table lacks, such as Continue, passes without a size check.
    if (part.id == record.id) record.body(part.className).skip(part.size);
  }
}

}  // namespace

void FrtHeader::read(Cursor& in) {
  rt = RecordId{in.u16()};
  grbitFrt = in.u16();
  reserved = in.u64();
}

void FrtHeader::write(XlsWriter& xls) const { xls.u16(static_cast<uint16_t>(rt)).u16(grbitFrt).u64(reserved); }

void keepContinued(const Record& record, std::vector<Biff>& records) {
  records.emplace_back(record);
  while (const auto next = record.reader->nextIf(RecordId::Continue)) records.emplace_back(*next);
}

void keepWhileOneOf(std::initializer_list<RecordId> kinds, XlsReader& xls, std::vector<Biff>& records) {
  while (std::find(kinds.begin(), kinds.end(), xls.peekId()) != kinds.end()) {
    const Record record = xls.next();
    // Checked before it is stored, so a refused record does not enter the list, though those
    // before it stay.
    checkFixedPart(record);
    keepContinued(record, records);
  }
}

}  // namespace celvo::biff
