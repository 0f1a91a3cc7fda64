/*
 * Moves small records of the workbook globals between the stream and objects that start from
 * defaults. Reading replaces those defaults, and writing puts the fields out in the order in which
 * they are read. A sheet's entry is written before its offset is known, so the caller has to fill
 * that in later.
 */
#include "biff/records/globals_records.h"

#include "storage/record_string.h"

namespace celvo::biff {

WriteAccess::WriteAccess() {
  constexpr uint8_t userName[] = {1, 0, 0, 'C'};
  // The spaces go in first, so the 108 bytes behind the four copied ones stay blank.
  body_.fill(' ');
  std::ranges::copy(userName, body_.begin());
}

void WriteAccess::read(const Record& record) {
  std::copy_n(record.data.begin(), std::min(record.size(), body_.size()), body_.begin());
}

void RRTabId::renumber(size_t count) noexcept {
  loaded_.clear();
  count_ = count;
}

void RRTabId::read(const Record& record) {
  Cursor in = record.body("RRTabId");
  // An empty record keeps the former identifiers; so does a failure below, as the list is replaced
  // only after it has been read in full.
  if (in.empty()) return;
  std::vector<uint16_t> ids;
  while (!in.empty()) ids.push_back(in.u16());
  loaded_ = std::move(ids);
  count_ = loaded_.size();
}

void RRTabId::write(XlsWriter& xls) const {
  if (count_ * sizeof(uint16_t) > maxRecordSize) return;
  xls.record(RecordId::RRTabId);
  // After renumber(3) this writes 1, 2, 3.
  for (size_t i = 0; i < count_; ++i) xls.u16(loaded_.empty() ? static_cast<uint16_t>(i + 1) : loaded_[i]);
}

void Window1::read(const Record& record) {
  Cursor in = record.body("Window1", 18);
  for (uint16_t* field : {&xWn, &yWn, &dxWn, &dyWn, &flags, &itabCur, &itabFirst, &ctabSel, &wTabRatio}) {
    *field = in.u16();
  }
}

void Window1::write(XlsWriter& xls) const {
  xls.record(RecordId::Window1);
  for (const uint16_t field : {xWn, yWn, dxWn, dyWn, flags, itabCur, itabFirst, ctabSel, wTabRatio}) xls.u16(field);
}

void Country::read(const Record& record) {
  Cursor in = record.body("Country", 4);
  iCountryDef = in.u16();
  iCountryWinIni = in.u16();
}

void RecalcId::read(const Record& record) {
  Cursor in = record.body("RecalcId", 8);
  rt = in.u16();
  reserved = in.u16();
  dwBuild = in.u32();
}

void BoundSheet8::read(const Record& record, const CodePage* biff5) {
  constexpr size_t minSize = 8;
  Cursor in = record.body("BoundSheet8");
  in.require(record.size() >= minSize);
  in.u32();  // lbPlyPos: the substreams are read in the order in which they stand.
  hsState = in.u8();
  dt = in.u8();
  ShortXLUnicodeString name;
  name.read(in, biff5);
  stName = name.text();
}

uint32_t BoundSheet8::write(XlsWriter& xls) const {
  // Taken after the record is opened and before the zero is written, so it is the position of that
  // placeholder.
  const uint32_t lbPlyPos = xls.record(RecordId::BoundSheet8).writePos();
  xls.u32(0).u8(hsState).u8(dt);
  ShortXLUnicodeString(stName).write(xls);
  return lbPlyPos;
}

}  // namespace celvo::biff
