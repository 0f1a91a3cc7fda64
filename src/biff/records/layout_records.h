#pragma once

#include <algorithm>

#include "biff/records/flags.h"
#include "biff/records/xf.h"
#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

inline constexpr int maxOutlineLevel = 7;

/// The settings of a row, [MS-XLS] 2.4.221. Its number and the span of its cells are the sheet's to know.
struct Row {
  static constexpr uint16_t iOutLevel = 0x0007;
  static constexpr uint16_t fCollapsed = 0x0010;
  static constexpr uint16_t fDyZero = 0x0020;
  static constexpr uint16_t fUnsynced = 0x0040;
  static constexpr uint16_t fGhostDirty = 0x0080;
  static constexpr uint16_t alwaysSet = 0x0100;
  static constexpr uint16_t formatMask = 0x0FFF;
  static constexpr uint16_t heightMask = 0x7FFF;

  /// The height in twips, in the low 15 bits. Some writers set bit 15, which readers pass over; it is saved as it came
  /// until the height is set.
  uint16_t miyRw = 255;
  uint16_t reserved1 = 0;
  uint16_t unused1 = 0;
  uint16_t flags = alwaysSet;
  uint16_t ixfe = defaultCellFormat;

  int height() const { return miyRw & heightMask; }
  int outlevel() const { return flags & iOutLevel; }
  void setOutlevel(int level) { flags = (flags & ~iOutLevel) | (level & iOutLevel); }
  bool hidden() const { return flags & fDyZero; }
  void setHidden(bool hidden) { setFlag(flags, fDyZero, hidden); }
  void setCollapsed(bool collapsed) { setFlag(flags, fCollapsed, collapsed); }
  bool isFormatted() const { return flags & fGhostDirty; }
  uint16_t xfe() const { return ixfe & formatMask; }

  /// Returns the row's number.
  int read(const Record& record);

  /// The row's cells lie from `colMic` to before `colMac`.
  void write(XlsWriter& xls, int rw, int colMic, int colMac) const;
};

/// The settings of a run of columns, [MS-XLS] 2.4.53.
struct ColInfo {
  static constexpr uint16_t fHidden = 0x0001;
  static constexpr uint16_t fUserSet = 0x0002;
  static constexpr uint16_t iOutLevel = 0x0700;
  static constexpr uint16_t fCollapsed = 0x1000;

  int colFirst = 0;
  int colLast = 0;     ///< 256 stands for "to the end".
  uint16_t coldx = 0;  ///< The width in 1/256 of a character.
  uint16_t ixfe = 0;
  uint16_t flags = 0;
  uint16_t unused2 = 0;

  int outlevel() const { return (flags & iOutLevel) >> 8; }
  void setOutlevel(int level) { flags = (flags & ~iOutLevel) | (level << 8 & iOutLevel); }
  bool hidden() const { return flags & fHidden; }
  void setHidden(bool hidden) { setFlag(flags, fHidden, hidden); }
  void setCollapsed(bool collapsed) { setFlag(flags, fCollapsed, collapsed); }

  void read(const Record& record);
  void write(XlsWriter& xls) const;
};

/// A used range, [MS-XLS] 2.4.90: the first row and column, and the ones behind the last. All 0 when it is empty.
struct Dimensions {
  int rwMic = 0;
  int rwMac = 0;
  int colMic = 0;
  int colMac = 0;

  void updateRow(int row) { widen(rwMic, rwMac, row); }
  void update(int row, int col) {
    updateRow(row);
    widen(colMic, colMac, col);
  }
  /// The same for the columns from `colFirst` to `colLast` of a row.
  void update(int row, int colFirst, int colLast) {
    updateRow(row);
    colMic = colMic == colMac ? colFirst : std::min(colMic, colFirst);
    colMac = std::max(colMac, colLast + 1);
  }

  /// Only the record's size is of interest, since the cells tell the range.
  static void check(const Record& record, bool biff5);
  void write(XlsWriter& xls) const;

 private:
  static void widen(int& first, int& end, int line) {
    first = first == end ? line : std::min(first, line);
    end = std::max(end, line + 1);
  }
};

}  // namespace celvo::biff
