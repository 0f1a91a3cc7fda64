#pragma once

#include <optional>

#include "biff/records/xf.h"
#include "biff/sheet/cells.h"

namespace celvo::biff {

class SST;

/// What a partial load keeps of a sheet's rows and cells.
struct LoadFilter {
  RowWindow rows;
  bool skipBlanks = false;
};

/// Puts the cell records of one substream into `Cells`. Of two records for one place the later counts.
///
/// A cell that names a shared string or a format which the book lacks gets what a reader shows for it, an empty text
/// or the default format, so that a string or format that is added later does not become the cell's.
class CellReader {
 public:
  CellReader(Cells& cells, const LoadFilter& filter, Book& book);

  /// Takes a cell record with the records that belong to it; false for any other.
  bool read(const Record& record) {
    switch (record.id) {
      case RecordId::RK:
        readRk(record.data);
        return true;
      case RecordId::Number:
        readNumber(record.data);
        return true;
      case RecordId::LabelSst:
        readLabelSst(record.data);
        return true;
      case RecordId::Blank:
        readBlank(record);
        return true;
      case RecordId::BoolErr:
        readBoolErr(record);
        return true;
      case RecordId::Label:
        readLabel(record);
        return true;
      case RecordId::RString:  // Its runs of fonts follow the text; a BIFF8 book keeps the record as it came.
        if (!biff5_) return false;
        readLabel(record);
        return true;
      case RecordId::Formula:
        readFormula(record);
        return true;
      case RecordId::MulRk:
        readMulRk(record);
        return true;
      case RecordId::MulBlank:
        readMulBlank(record);
        return true;
      default:
        return false;
    }
  }

  CellReader(const CellReader&) = delete;
  CellReader& operator=(const CellReader&) = delete;
  ~CellReader() { cells_.endLoad(); }

  /// To be called after the last record.
  void finish() {
    cells_.countLoadedRow();
    cells_.finishLoad(std::move(groups_));
  }

 private:
  /// The fields that every cell record begins with, [MS-XLS] 2.5.19.
  struct Head {
    static constexpr size_t size = 6;

    int rw;
    int col;
    uint16_t ixfe;

    explicit Head(Cursor& in) : rw(in.u16()), col(in.u16()), ixfe(in.u16()) {}

    /// From the start of a body that has been checked to hold the fields.
    explicit Head(ByteView body)
        : rw(loadLittleEndian<uint16_t>(body.data())),
          col(loadLittleEndian<uint16_t>(body.data() + 2)),
          ixfe(loadLittleEndian<uint16_t>(body.data() + 4)) {}
  };

  void readRk(ByteView body);
  void readNumber(ByteView body);
  void readLabelSst(ByteView body);
  void readBlank(const Record& record);
  void readBoolErr(const Record& record);
  void readLabel(const Record& record);
  void readFormula(const Record& record);
  void readMulRk(const Record& record);
  void readMulBlank(const Record& record);

  /// Whether the load keeps cells of this row; a kept cell outside the sheet fails it.
  bool keeps(int row, int col) const {
    if (!filter_.rows.keeps(row)) return false;
    if (!binaryLimits.holdsCol(col)) [[unlikely]] {
      failCol();
    }
    return true;
  }
  [[noreturn]] static void failCol();

  /// The row that the cells gather for has passed `keeps`, so that most cells need no other check.
  void put(int row, int col, uint16_t ixfe, Cell cell) {
    cell = cell.withFormat(format(ixfe));
    if (!cells_.loadBehind(row, col, cell) && keeps(row, col)) cells_.loadAgain(row, col, cell);
  }
  void put(const Head& head, Cell cell) { put(head.rw, head.col, head.ixfe, cell); }

  uint16_t format(uint16_t ixfe) const { return ixfe < formatCount_ ? ixfe : defaultCellFormat; }
  uint32_t sharedString(uint32_t isst);

  Cells& cells_;
  LoadFilter filter_;
  const CodePage* biff5_;
  SST& sst_;
  uint32_t stringCount_;  ///< in the table that the globals brought
  size_t formatCount_;    ///< `Styles::loadedFormatCount`
  std::optional<uint32_t> emptyString_;
  std::map<CellPosition, FormulaGroup> groups_;
};

}  // namespace celvo::biff
