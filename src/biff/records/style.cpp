/*
 * Reads and writes a style together with the extension that may come right behind it; the top bit
 * of `ixfe` decides in both directions whether a number and a level or a name follows.
 */
#include "biff/records/style.h"

namespace celvo::biff {

void Style::read(const Record& record, const CodePage* biff5) {
  Cursor in = record.continued();
  ixfe = in.u16();
  if (builtIn()) {
    istyBuiltIn = in.u8();
    iLevel = in.u8();
  } else {
    name.read(in, biff5, biff5 != nullptr);
  }
  // Some writers pad the record with one byte.
  if (in.left() > 1) record.body("Style").fail();
}

void Style::write(XlsWriter& xls) const {
  xls.record(RecordId::Style).u16(ixfe);
  if (builtIn()) {
    xls.u8(istyBuiltIn).u8(iLevel);
  } else {
    name.write(xls);
  }
}

StyleBlock::StyleBlock(uint16_t format, uint8_t builtIn) {
  // The OR keeps the built-in flag that `ixfe` starts with: format 16 gives 0x8010, from which
  // `format()` masks 16 again.
  style.ixfe |= format;
  style.istyBuiltIn = builtIn;
}

void StyleBlock::read(const Record& record, const CodePage* biff5) {
  style.read(record, biff5);
  if (const auto extension = record.reader->nextIf(RecordId::StyleExt)) styleExt.emplace(*extension);
}

void StyleBlock::write(XlsWriter& xls) const {
  style.write(xls);
  if (styleExt) styleExt->write(xls);
}

}  // namespace celvo::biff
