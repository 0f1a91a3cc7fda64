#pragma once

#include <optional>

#include "biff/records/flags.h"
#include "storage/record_string.h"
#include "storage/xls_reader.h"

namespace celvo::biff {

/// A FONT record, [MS-XLS] 2.4.122.
struct Font {
  static constexpr uint16_t fItalic = 0x0002;
  static constexpr uint16_t fStrikeOut = 0x0008;
  static constexpr uint16_t normalWeight = 400;
  static constexpr uint16_t boldWeight = 700;
  static constexpr int twipsPerPoint = 20;

  uint16_t dyHeight = 10 * twipsPerPoint;
  uint16_t grbit = 0;
  uint16_t icv = 0x7FFF;  ///< Automatic.
  uint16_t bls = normalWeight;
  uint16_t sss = 0;
  uint8_t uls = 0;
  uint8_t bFamily = 0;
  uint8_t bCharSet = 0;
  uint8_t reserved = 0;
  ShortXLUnicodeString name{"Arial"};

  /// In whole points. A size that the record cannot hold becomes the largest.
  int size() const { return dyHeight / twipsPerPoint; }
  void setSize(int points) { setPoints(points); }

  /// In points, to the nearest twentieth.
  double points() const { return dyHeight / double{twipsPerPoint}; }
  void setPoints(double points);

  bool bold() const { return bls >= boldWeight; }
  void setBold(bool bold) { bls = bold ? boldWeight : normalWeight; }

  bool has(uint16_t flag) const { return grbit & flag; }
  void set(uint16_t flag, bool on) { setFlag(grbit, flag, on); }

  void read(const Record& record, const CodePage* biff5);
  void write(XlsWriter& xls) const;
};

/// The number by which records name the font at a position of the book's list, [MS-XLS] 2.5.129: it skips 4.
struct FontIndex {
  static constexpr uint16_t skipped = 4;

  uint16_t value = 0;

  static constexpr FontIndex at(size_t position) {
    return {static_cast<uint16_t>(position < skipped ? position : position + 1)};
  }

  constexpr std::optional<size_t> position() const {
    if (value == skipped) return std::nullopt;
    return value < skipped ? value : value - 1;
  }
};

}  // namespace celvo::biff
