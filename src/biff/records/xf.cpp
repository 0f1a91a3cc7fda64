/*
 * Keeps a format's properties packed in four words laid out as in BIFF8. A BIFF8 body is copied
 * into them whole, while a BIFF5 body is taken apart and stored property by property through
 * `XF::set`, so that `write` needs one layout only.
 */
#include "biff/records/xf.h"

#include <algorithm>

namespace celvo::biff {
namespace {

int bits(uint32_t word, int shift, int width) { return static_cast<int>(word >> shift & ((1U << width) - 1)); }

void readBiff5Properties(Cursor& in, XF& format) {
  const uint8_t alignment = in.u8();
  format.set(xf::alc, bits(alignment, 0, 3));
  format.set(xf::fWrap, bits(alignment, 3, 1));
  format.set(xf::alcV, bits(alignment, 4, 3));

  // Two bits pick the entry, so the index stays within 0 to 3; a stored 1 becomes 255 and a 3
  // becomes 180.
  constexpr int rotations[] = {0, xf::stackedText, 90, 180};
  format.set(xf::trot, rotations[bits(in.u8(), 0, 2)]);

  const uint32_t fill = in.u32();
  format.set(xf::icvFore, bits(fill, 0, 7));
  format.set(xf::icvBack, bits(fill, 7, 7));
  format.set(xf::fls, bits(fill, 16, 6));
  // The bottom border shares the word of the fill; the other three sides come in the next one.
  format.set(xf::dgBottom, bits(fill, 22, 3));
  format.set(xf::icvBottom, bits(fill, 25, 7));

  const uint32_t borders = in.u32();
  format.set(xf::dgTop, bits(borders, 0, 3));
  format.set(xf::dgLeft, bits(borders, 3, 3));
  format.set(xf::dgRight, bits(borders, 6, 3));
  format.set(xf::icvTop, bits(borders, 9, 7));
  format.set(xf::icvLeft, bits(borders, 16, 7));
  format.set(xf::icvRight, bits(borders, 23, 7));
}

void readBiff8Properties(Cursor& in, XF& format) {
  format.alignment = in.u32();
  if (!in.empty()) format.border1 = in.u32();
  if (!in.empty()) format.border2 = in.u32();
  if (!in.empty()) format.pattern = in.u16();
}

}  // namespace

void XF::set(const Field& field, int value) {
  uint32_t& word = this->*field.word;
  // Clears the field, then masks the shifted value so that it cannot spill into its neighbours: 17
  // stored in the four bits of `dgTop` leaves 1.
  word = (word & ~field.mask()) | (static_cast<uint32_t>(value) << field.shift & field.mask());
  // The flag goes into `alignment` even when the value lies in another word; a field with
  // attribute 0, such as `ixfParent`, raises none.
  alignment |= field.attribute;
}

void XF::setFont(size_t position) {
  fontIndex = FontIndex::at(position);
  alignment |= fAtrFnt;
}

void XF::setNumFormat(int id) {
  formatIndex = static_cast<uint16_t>(id);
  alignment |= fAtrNum;
}

void XF::setIndent(int indent) {
  constexpr int maxIndent = 15;
  // Without the cap `set` would cut 20 down to its low four bits, 4, instead of keeping 15.
  if (indent >= 0) set(xf::cIndent, std::min(indent, maxIndent));
}

void XF::read(const Record& record, bool biff5) {
  Cursor in = record.body("XF");
  fontIndex = {in.u16()};
  if (!in.empty()) formatIndex = in.u16();
  if (!in.empty()) protection = in.u16();
  if (!in.empty()) biff5 ? readBiff5Properties(in, *this) : readBiff8Properties(in, *this);
  in.require(in.empty());
}

void XF::write(XlsWriter& xls) const {
  // `protection` and `pattern` are 32 bits wide so that a `Field` can point to them like the other
  // words; their fields end below bit 16, so the casts lose none.
  xls.record(RecordId::XF).u16(fontIndex.value).u16(formatIndex).u16(static_cast<uint16_t>(protection));
  xls.u32(alignment).u32(border1).u32(border2).u16(static_cast<uint16_t>(pattern));
}

}  // namespace celvo::biff
