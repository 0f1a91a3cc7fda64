#pragma once

#include "storage/biff.h"
#include "storage/record_string.h"

namespace celvo::biff {

/// A named cell style, [MS-XLS] 2.4.269: a built-in one has a number, any other a name.
struct Style {
  static constexpr uint16_t fBuiltIn = 0x8000;
  static constexpr uint16_t formatMask = 0x0FFF;

  uint16_t ixfe = fBuiltIn;
  uint8_t istyBuiltIn = 0;
  uint8_t iLevel = 0xFF;
  XLUnicodeString name;

  bool builtIn() const { return ixfe & fBuiltIn; }
  /// The position of the style's format.
  size_t format() const { return ixfe & formatMask; }

  void read(const Record& record, const CodePage* biff5);
  void write(XlsWriter& xls) const;
};

/// A style with the STYLEEXT record that may follow it.
struct StyleBlock {
  Style style;
  std::optional<Biff> styleExt;

  StyleBlock() = default;

  /// The built-in style of that number, formatted by the XF at `format`.
  StyleBlock(uint16_t format, uint8_t builtIn);

  void read(const Record& record, const CodePage* biff5);
  void write(XlsWriter& xls) const;
};

}  // namespace celvo::biff
