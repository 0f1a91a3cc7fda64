#pragma once

#include <cstdint>

#include "common/cell_range.h"
#include "storage/cursor.h"

namespace celvo::formula {

/// The cell of a reference token, [MS-XLS] 2.5.198.109. A relative part prints without "$".
struct RgceLoc {
  uint16_t row = 0;
  uint16_t col = 0;  ///< 14 bits
  bool rowRelative = false;
  bool colRelative = false;

  static RgceLoc read(Cursor& in) {
    const uint16_t row = in.u16();
    return unpack(row, in.u16());
  }
  void write(ByteWriter& out) const { out.u16(row).u16(columnWord()); }

  /// Takes the relative parts for offsets from `origin`; they wrap around the sheet.
  RgceLoc seenFrom(CellPosition origin) const {
    return {static_cast<uint16_t>((row + (rowRelative ? origin.row : 0)) % binaryLimits.rows),
            static_cast<uint16_t>((col + (colRelative ? origin.col : 0)) % binaryLimits.cols), rowRelative,
            colRelative};
  }

 private:
  friend struct RgceArea;

  static constexpr uint16_t columnMask = 0x3FFF;
  static constexpr uint16_t colRelativeFlag = 0x4000;
  static constexpr uint16_t rowRelativeFlag = 0x8000;

  static RgceLoc unpack(uint16_t row, uint16_t word) {
    return {row, static_cast<uint16_t>(word & columnMask), (word & rowRelativeFlag) != 0,
            (word & colRelativeFlag) != 0};
  }
  uint16_t columnWord() const {
    return static_cast<uint16_t>(col | (rowRelative ? rowRelativeFlag : 0) | (colRelative ? colRelativeFlag : 0));
  }
};

/// The two corners of an area token, in the order in which they were written, [MS-XLS] 2.5.198.105.
struct RgceArea {
  RgceLoc first;
  RgceLoc last;

  static RgceArea read(Cursor& in) {
    const uint16_t rowFirst = in.u16();
    const uint16_t rowLast = in.u16();
    return {RgceLoc::unpack(rowFirst, in.u16()), RgceLoc::unpack(rowLast, in.u16())};
  }
  void write(ByteWriter& out) const { out.u16(first.row).u16(last.row).u16(first.columnWord()).u16(last.columnWord()); }

  RgceArea seenFrom(CellPosition origin) const { return {first.seenFrom(origin), last.seenFrom(origin)}; }

  CellRange range() const { return {first.row, last.row, first.col, last.col}; }

  /// Moves the corners, which stay relative or absolute as they were.
  void setRange(const CellRange& range) {
    first.row = static_cast<uint16_t>(range.rowFirst);
    last.row = static_cast<uint16_t>(range.rowLast);
    first.col = static_cast<uint16_t>(range.colFirst);
    last.col = static_cast<uint16_t>(range.colLast);
  }
};

}  // namespace celvo::formula
