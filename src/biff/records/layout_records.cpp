/*
 * Converts the row, column and used-range records between their stored bytes and plain structs.
 * The order of the fields in each read must match that in the write below it.
 */
#include "biff/records/layout_records.h"

namespace celvo::biff {

int Row::read(const Record& record) {
  // The fields in place, behind one check of the size; colMic and colMac follow from the cells.
  const ByteView body = record.body("Row", 16).rest();
  // Checks no bounds itself: with 16 bytes assured, 14 is the last offset that may be passed.
  const auto field = [&](size_t offset) { return loadLittleEndian<uint16_t>(body.data() + offset); };
  *this = {field(6), field(8), field(10), field(12), field(14)};
  return field(0);
}

void Row::write(XlsWriter& xls, int rw, int colMic, int colMac) const {
  xls.record(RecordId::Row).u16(static_cast<uint16_t>(rw));
  xls.u16(static_cast<uint16_t>(colMic)).u16(static_cast<uint16_t>(colMac));
  xls.u16(miyRw).u16(reserved1).u16(unused1).u16(flags).u16(ixfe);
}

void ColInfo::read(const Record& record) {
  // A braced list is evaluated from left to right, so the fields are taken in their stored order.
  Cursor in = record.body("ColInfo");
  *this = {in.u16(), in.u16(), in.u16(), in.u16(), in.u16()};
  // Some writers cut the last field to one byte.
  unused2 = in.left() == 1 ? in.u8() : in.u16();
}

void ColInfo::write(XlsWriter& xls) const {
  xls.record(RecordId::ColInfo).u16(static_cast<uint16_t>(colFirst)).u16(static_cast<uint16_t>(colLast));
  xls.u16(coldx).u16(ixfe).u16(flags).u16(unused2);
}

void Dimensions::check(const Record& record, bool biff5) {
  // So 8, 10 or 12 bytes pass for BIFF5, and 12, 14 or 16 otherwise.
  const size_t bounds = biff5 ? 8 : 12;
  const size_t size = record.size();
  record.body("Dimensions").require(size == bounds || size == bounds + 2 || size == bounds + 4);
}

void Dimensions::write(XlsWriter& xls) const {
  xls.record(RecordId::Dimensions).i32(rwMic).i32(rwMac);
  // The closing 0 brings the record to 14 bytes, a size that check() accepts.
  xls.u16(static_cast<uint16_t>(colMic)).u16(static_cast<uint16_t>(colMac)).u16(0);
}

}  // namespace celvo::biff
