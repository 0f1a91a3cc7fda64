#pragma once

#include <cstdint>

#include "common/cell_range.h"
#include "storage/cursor.h"

namespace celvo::formula {

/// How records store a range of cells: first and last row, then first and last column, in fields of these widths.
/// The value itself is a `CellRange`.
template <class Row, class Col>
struct RecordRange {
  static constexpr size_t size = 2 * (sizeof(Row) + sizeof(Col));

  static CellRange read(Cursor& in) { return {field<Row>(in), field<Row>(in), field<Col>(in), field<Col>(in)}; }

  /// `Out` is `XlsWriter` or `ByteWriter`.
  template <class Out>
  static void write(Out& out, const CellRange& range) {
    uint8_t bytes[size];
    storeLittleEndian(bytes, static_cast<Row>(range.rowFirst));
    storeLittleEndian(bytes + sizeof(Row), static_cast<Row>(range.rowLast));
    storeLittleEndian(bytes + 2 * sizeof(Row), static_cast<Col>(range.colFirst));
    storeLittleEndian(bytes + 2 * sizeof(Row) + sizeof(Col), static_cast<Col>(range.colLast));
    out.bytes(bytes);
  }

 private:
  template <class T>
  static int field(Cursor& in) {
    return sizeof(T) == 1 ? in.u8() : in.u16();
  }
};

using Ref8 = RecordRange<uint16_t, uint16_t>;   ///< [MS-XLS] 2.5.208
using Ref8U = RecordRange<uint16_t, uint16_t>;  ///< [MS-XLS] 2.5.209
using RefU = RecordRange<uint16_t, uint8_t>;    ///< [MS-XLS] 2.5.211

}  // namespace celvo::formula
