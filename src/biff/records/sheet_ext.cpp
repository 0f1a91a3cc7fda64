/*
 * Loads, changes and writes a tab's colour, with `cb_` as the switch: at zero no record goes out,
 * at the plain size only the index word counts, and at the full size the RGB part follows it.
 */
#include "biff/records/sheet_ext.h"

namespace celvo::biff {

void SheetExt::setColor(int index) {
  // An earlier RGB colour stays in `color_` but no longer shows, as `rgbColor` and `write` look at
  // `cb_` first.
  cb_ = plainSize;
  icvPlain_ = static_cast<uint32_t>(index) & icvMask;
}

std::optional<CFColor> SheetExt::rgbColor() const {
  if (cb_ != fullSize || color_.xclrType != CFColor::rgbType) return std::nullopt;
  return color_;
}

void SheetExt::setColor(uint8_t red, uint8_t green, uint8_t blue) {
  constexpr uint8_t opaque = 0xFF;
  cb_ = fullSize;
  icvPlain_ = optionalBits_ = icvMask;
  color_ = {CFColor::rgbType, red, green, blue, opaque, 0};
}

void SheetExt::read(const Record& record) {
  Cursor in = record.body("SheetExt");
  frtHeader_.read(in);
  cb_ = in.u32();
  icvPlain_ = in.u32();
  if (cb_ == fullSize) {
    optionalBits_ = in.u32();
    // Braces evaluate their reads from left to right, which keeps them in the order of the bytes.
    color_ = {in.u32(), in.u8(), in.u8(), in.u8(), in.u8(), in.f64()};
  }
  in.require(in.empty());
}

void SheetExt::write(XlsWriter& xls) const {
  if (cb_ == 0) return;
  frtHeader_.write(xls.record(RecordId::SheetExt));
  xls.u32(cb_).u32(icvPlain_);
  if (cb_ != fullSize) return;
  xls.u32(optionalBits_).u32(color_.xclrType);
  xls.u8(color_.red).u8(color_.green).u8(color_.blue).u8(color_.alpha).f64(color_.numTint);
}

}  // namespace celvo::biff
