#pragma once

#include <optional>

#include "biff/records/future_record.h"

namespace celvo::biff {

/// [MS-XLS] 2.5.21.
struct CFColor {
  static constexpr uint32_t rgbType = 2;

  uint32_t xclrType = 0;
  uint8_t red = 0;  ///< The four bytes of xclrValue, which are a colour's only in `rgbType`.
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;
  double numTint = 0;
};

/// The colour of a sheet's tab, [MS-XLS] 2.4.259. It is written once a colour was set or loaded.
class SheetExt {
 public:
  /// The palette index: 0 when no colour was ever set, 127 for one in RGB form.
  int color() const { return static_cast<int>(icvPlain_ & icvMask); }
  void setColor(int index);

  /// Nothing unless the colour is in RGB form.
  std::optional<CFColor> rgbColor() const;
  void setColor(uint8_t red, uint8_t green, uint8_t blue);

  void read(const Record& record);
  void write(XlsWriter& xls) const;

 private:
  static constexpr uint32_t icvMask = 0x7F;
  static constexpr uint32_t plainSize = 20;
  static constexpr uint32_t fullSize = 40;

  FrtHeader frtHeader_{RecordId::SheetExt};
  uint32_t cb_ = 0;
  uint32_t icvPlain_ = 0;

  // SheetExtOptional, which counts only at the full size.
  uint32_t optionalBits_ = 0;
  CFColor color_;
};

}  // namespace celvo::biff
