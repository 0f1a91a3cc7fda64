/*
 * Reads and writes the record that opens a substream; only the version must be present when
 * reading, while writing puts out all six fields.
 */
#include "biff/records/bof.h"

namespace celvo::biff {

void Bof::read(const Record& record) {
  Cursor in = record.body("Bof");
  vers = in.u16();
  if (!in.empty()) dt = DocType{in.u16()};
  if (!in.empty()) rupBuild = in.u16();
  if (!in.empty()) rupYear = in.u16();
  if (!in.empty()) fields1 = in.u32();
  if (!in.empty()) fields2 = in.u32();
  // Bytes left over after the sixth field fail the record.
  in.require(in.empty());
}

void Bof::write(XlsWriter& xls) const {
  xls.record(RecordId::Bof).u16(vers).u16(static_cast<uint16_t>(dt));
  xls.u16(rupBuild).u16(rupYear).u32(fields1).u32(fields2);
}

}  // namespace celvo::biff
