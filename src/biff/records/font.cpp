/*
 * Moves a font between a FONT record and its fields; read and write go through the fixed fields in
 * the same order and take the name last.
 */
#include "biff/records/font.h"

#include <cmath>

namespace celvo::biff {

void Font::setPoints(double points) {
  constexpr double maxHeight = 8191;
  const double height = std::round(points * twipsPerPoint);
  // NaN fails both comparisons and becomes the largest height, as a negative size does; 10.52
  // points give 210.4, stored as 210.
  const bool fits = height >= 0 && height <= maxHeight;
  dyHeight = static_cast<uint16_t>(fits ? height : maxHeight);
}

void Font::read(const Record& record, const CodePage* biff5) {
  Cursor in = record.body("Font");
  for (uint16_t* field : {&dyHeight, &grbit, &icv, &bls, &sss}) *field = in.u16();
  for (uint8_t* field : {&uls, &bFamily, &bCharSet, &reserved}) *field = in.u8();
  Cursor rest(in.rest(), "error in Font record");
  name.read(rest, biff5);
}

void Font::write(XlsWriter& xls) const {
  xls.record(RecordId::Font).u16(dyHeight).u16(grbit).u16(icv).u16(bls).u16(sss);
  xls.u8(uls).u8(bFamily).u8(bCharSet).u8(reserved);
  name.write(xls);
}

}  // namespace celvo::biff
