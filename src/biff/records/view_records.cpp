/*
 * Moves the records of a sheet's view between their bytes and plain structs, each `write` putting
 * the fields out in the order in which `read` takes them. `Window2` knows two layouts when it
 * reads but writes only the longer one, whatever it was loaded from.
 */
#include "biff/records/view_records.h"

#include "formula/record_ranges.h"

namespace celvo::biff {

void Window2::read(const Record& record, bool biff5Layout) {
  Cursor in = record.body("Window2");
  flags = in.u16();
  rwTop = in.u16();
  colLeft = in.u16();
  if (biff5Layout) {
    // Read only to step over it: `icvHdr` and `reserved1` keep the values they had, and those are
    // written later.
    in.u32();  // The colour of the gridlines, as RGB.
  } else {
    icvHdr = in.u16();
    reserved1 = in.u16();
  }
  // A body of 10 bytes ends here and leaves the three fields as they were; one of 18 bytes holds
  // them all.
  if (!biff5Layout && !in.empty()) {
    wScaleSLV = in.u16();
    wScaleNormal = in.u16();
    reserved2 = in.u32();
  }
  in.require(in.empty());
}

void Window2::write(XlsWriter& xls) const {
  xls.record(RecordId::Window2).u16(flags).u16(rwTop).u16(colLeft).u16(icvHdr).u16(reserved1);
  xls.u16(wScaleSLV).u16(wScaleNormal).u32(reserved2);
}

void Scl::read(const Record& record) {
  Cursor in = record.body("Scl", 4);
  *this = {in.i16(), in.i16()};
}

void Scl::write(XlsWriter& xls) const {
  // The quotient decides, not the two fields: 1/1 is left out like 100/100, while 3/4 gives 75 and
  // is written as 3 and 4.
  if (zoom() != percent) xls.record(RecordId::Scl).i16(nscl).i16(dscl);
}

void Pane::read(const Record& record) {
  Cursor in = record.body("Pane", 10);
  *this = {in.u16(), in.u16(), in.u16(), in.u16(), PaneType{in.u8()}, in.u8()};
}

void Pane::write(XlsWriter& xls) const {
  xls.record(RecordId::Pane).u16(x).u16(y).u16(rwTop).u16(colLeft).u8(static_cast<uint8_t>(pnnAcct)).u8(reserved);
}

void Selection::read(const Record& record) {
  Cursor in = record.continued("Selection");
  *this = {PaneType{in.u8()}, in.u16(), in.u16(), in.u16(), {}};
  // The assignment above has emptied `ranges`, so a second read does not add to the first.
  for (size_t cref = in.u16(); cref > 0; --cref) ranges.push_back(formula::RefU::read(in));
}

void Selection::write(XlsWriter& xls) const {
  xls.record(RecordId::Selection).u8(static_cast<uint8_t>(pnn)).u16(rwAct).u16(colAct).u16(irefAct);
  xls.u16(static_cast<uint16_t>(ranges.size()));
  for (const CellRange& range : ranges) formula::RefU::write(xls, range);
}

void PhoneticInfo::read(const Record& record) {
  Cursor in = record.continued("PhoneticInfo");
  *this = {in.u16(), in.u16(), {}};
  for (size_t cref = in.u16(); cref > 0; --cref) ranges.push_back(formula::Ref8::read(in));
  // Stricter than `Selection`, which accepts bytes after its last range.
  in.require(in.empty());
}

void PhoneticInfo::write(XlsWriter& xls) const {
  xls.record(RecordId::PhoneticInfo).u16(ifnt).u16(phs).u16(static_cast<uint16_t>(ranges.size()));
  for (const CellRange& range : ranges) formula::Ref8::write(xls, range);
}

}  // namespace celvo::biff
