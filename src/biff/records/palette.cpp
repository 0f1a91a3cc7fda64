/*
 * Holds the colours behind the palette's indexes and makes room for new ones. Each entry that
 * addRGB() hands out is marked in `assigned_`, which keeps later calls from replacing its colour
 * and makes write() save the palette.
 */
#include "biff/records/palette.h"

#include "common/error.h"

namespace celvo::biff {
namespace {

// Each cast keeps the low 8 bits, so the constructor may pass 0x336699 >> 8 = 0x3366 for a green
// of 0x66.
LongRGB longRGB(int red, int green, int blue) {
  return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

}  // namespace

Palette::Palette() {
  colors_.reserve(entryCount);
  for (const int rgb : defaultPalette) colors_.push_back(longRGB(rgb >> 16, rgb >> 8, rgb));
}

int Palette::addRGB(int red, int green, int blue, const std::function<Entries()>& inUse) {
  const auto matches = [&](LongRGB color) { return color.red == red && color.green == green && color.blue == blue; };
  size_t entry = 0;
  while (entry < editableCount() && !matches(colors_[entry])) ++entry;
  if (entry == editableCount()) {
    entry = freeEntry(inUse());
    colors_[entry] = longRGB(red, green, blue);
  }
  // An entry that already matched is marked too, or a later colour could replace it.
  assigned_.set(entry);
  return firstPaletteIndex + static_cast<int>(entry);
}

size_t Palette::freeEntry(const Entries& inUse) const {
  // The first pass spares entries in use; the second gives up on that and may recolour one, but
  // never one handed out.
  for (const Entries& taken : {assigned_ | inUse, assigned_}) {
    for (size_t entry = 0; entry < editableCount(); ++entry) {
      if (!taken[entry]) return entry;
    }
  }
  throw cverror("no free color index, limit is reached for xls format");
}

void Palette::read(const Record& record) {
  Cursor in = record.body("Palette");
  const size_t ccv = std::max<int16_t>(in.i16(), 0);
  in.require(in.left() == ccv * sizeof(LongRGB));
  loaded_ = true;
  // A negative count was raised to 0; either way the colours stay, and write() still saves them.
  if (ccv == 0) return;
  colors_.resize(ccv);
  for (LongRGB& color : colors_) color = {in.u8(), in.u8(), in.u8(), in.u8()};
}

void Palette::write(XlsWriter& xls) const {
  if (!loaded_ && assigned_.none()) return;
  Bytes body;
  ByteWriter out(body);
  out.u16(static_cast<uint16_t>(colors_.size()));
  for (const LongRGB& color : colors_) out.u8(color.red).u8(color.green).u8(color.blue).u8(color.reserved);
  xls.write(RecordId::Palette, body);
}

}  // namespace celvo::biff
