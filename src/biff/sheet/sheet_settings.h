#pragma once

// The small records at the head of a worksheet.

#include <celvo/enums.h>

#include <optional>

#include "biff/records/flags.h"
#include "biff/records/word_record.h"

namespace celvo::biff {

/// The records from UNCALCED to CALCSAVERECALC. Every sheet repeats the book's calculation settings.
class CalcSettings {
 public:
  bool refA1() const { return calcRefMode_.value != 0; }
  void setRefA1(bool a1) { calcRefMode_.value = a1; }

  CalcModeType calcMode() const { return static_cast<CalcModeType>(calcMode_); }
  void setCalcMode(CalcModeType mode) { calcMode_ = static_cast<int16_t>(mode); }

  /// Takes one of the records; false for any other.
  bool read(const Record& record, bool biff5);
  void write(XlsWriter& xls) const;

 private:
  /// [MS-XLS] 2.4.144, without the stream offsets, which no save keeps true.
  struct Index {
    uint32_t reserved = 0;
    uint32_t rwMic = 0;
    uint32_t rwMac = 3;

    void read(const Record& record, bool biff5);
    void write(XlsWriter& xls) const;
  };

  std::optional<uint16_t> uncalced_;
  Index index_;
  int16_t calcMode_ = CALCMODETYPE_AUTO;
  WordRecord calcCount_{RecordId::CalcCount, "CalcCount", 100};
  WordRecord calcRefMode_{RecordId::CalcRefMode, "CalcRefMode", 1};
  WordRecord calcIter_{RecordId::CalcIter, "CalcIter", 0};
  Bytes calcDelta_;  ///< As it was read; empty for a new sheet.
  WordRecord calcSaveRecalc_{RecordId::CalcSaveRecalc, "CalcSaveRecalc", 1};
};

/// The size of the outline's margins, [MS-XLS] 2.4.134.
struct Guts {
  uint16_t dxRwGut = 0;
  uint16_t dyColGut = 0;
  uint16_t iLevelRwMac = 0;  ///< One more than the deepest level, or 0 without an outline.
  uint16_t iLevelColMac = 0;
};

/// The switches of printing and of the outline.
struct SheetOptions {
  /// [MS-XLS] 2.4.351.
  enum Flag : uint16_t { fRowSumsBelow = 0x0040, fColSumsRight = 0x0080, fFitToPage = 0x0100 };

  /// [MS-XLS] 2.4.202.
  static constexpr uint16_t fPrintGrid = 0x0001;

  WordRecord printRowCol{RecordId::PrintRowCol, "PrintRowCol", 0};
  WordRecord printGrid{RecordId::PrintGrid, "PrintGrid", 0};
  WordRecord gridSet{RecordId::GridSet, "GridSet", 1};
  Guts guts;
  WordRecord wsBool{RecordId::WsBool, "WsBool", 0x04C1};

  bool has(Flag flag) const { return wsBool.value & flag; }
  void set(Flag flag, bool on) { setFlag(wsBool.value, flag, on); }

  bool printGridlines() const { return printGrid.value & fPrintGrid; }
  void setPrintGridlines(bool print) { setFlag(printGrid.value, fPrintGrid, print); }

  /// Takes one of the records; false for any other.
  bool read(const Record& record);

  /// Writes all but WSBOOL, which stands behind the default row height.
  void write(XlsWriter& xls) const;
};

}  // namespace celvo::biff
