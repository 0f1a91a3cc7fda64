/*
 * Reads and writes the small setting records at the head of a worksheet. Both classes switch on
 * the ids that need their own layout and leave the plain one-word records to `readOneOf`. Fields
 * start with defaults, so a sheet that lacks a record is still written with a full set, except for
 * UNCALCED, which appears only if it was read.
 */
#include "biff/sheet/sheet_settings.h"

namespace celvo::biff {

void CalcSettings::Index::read(const Record& record, bool biff5) {
  Cursor in = record.body("Index");
  reserved = in.u32();
  if (biff5) {
    // BIFF5 has two 16-bit fields here instead of two 32-bit ones. They are passed over, and
    // `rwMic` and `rwMac` keep the values they had, 0 and 3 in a new object.
    in.skip(2 * sizeof(uint16_t));
  } else {
    rwMic = in.u32();
    rwMac = in.u32();
  }
  in.skip(sizeof(uint32_t));
}

void CalcSettings::Index::write(XlsWriter& xls) const {
  xls.record(RecordId::Index).u32(reserved).u32(rwMic).u32(rwMac).u32(0);
}

bool CalcSettings::read(const Record& record, bool biff5) {
  switch (record.id) {
    case RecordId::Uncalced:
      uncalced_ = record.body("Uncalced", 2).u16();
      return true;
    case RecordId::Index:
      index_.read(record, biff5);
      return true;
    case RecordId::CalcMode:
      calcMode_ = record.body("CalcMode").i16();
      return true;
    case RecordId::CalcDelta:
      // Some writers put eight more bytes into the record.
      record.body("CalcDelta").require(record.size() == sizeof(double) || record.size() == 2 * sizeof(double));
      // All the bytes are kept, so a record that came with 16 bytes is written back with 16.
      calcDelta_ = toBytes(record.data);
      return true;
    default:
      return readOneOf(record, {&calcCount_, &calcRefMode_, &calcIter_, &calcSaveRecalc_});
  }
}

void CalcSettings::write(XlsWriter& xls) const {
  if (uncalced_) xls.record(RecordId::Uncalced).u16(*uncalced_);
  index_.write(xls);
  xls.record(RecordId::CalcMode).i16(calcMode_);
  calcCount_.write(xls);
  calcRefMode_.write(xls);
  calcIter_.write(xls);
  constexpr double defaultCalcDelta = 0.001;
  xls.record(RecordId::CalcDelta);
  calcDelta_.empty() ? xls.f64(defaultCalcDelta) : xls.bytes(calcDelta_);
  calcSaveRecalc_.write(xls);
}

bool SheetOptions::read(const Record& record) {
  if (record.id != RecordId::Guts) return readOneOf(record, {&printRowCol, &printGrid, &gridSet, &wsBool});
  Cursor in = record.body("Guts", 8);
  // Initializers in braces are evaluated from left to right, so the four reads follow the order of
  // the fields in the record.
  guts = {in.u16(), in.u16(), in.u16(), in.u16()};
  return true;
}

void SheetOptions::write(XlsWriter& xls) const {
  printRowCol.write(xls);
  printGrid.write(xls);
  gridSet.write(xls);
  xls.record(RecordId::Guts).u16(guts.dxRwGut).u16(guts.dyColGut).u16(guts.iLevelRwMac).u16(guts.iLevelColMac);
}

}  // namespace celvo::biff
