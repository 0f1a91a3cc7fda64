#pragma once

// The small records of the workbook globals that have more than one field.

#include <array>
#include <string>
#include <vector>

#include "common/code_page.h"
#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

/// The name of the user who last saved the file, [MS-XLS] 2.4.349.
class WriteAccess {
 public:
  WriteAccess();

  /// A longer body is cut; a shorter one leaves the rest as it was.
  void read(const Record& record);
  void write(XlsWriter& xls) const { xls.record(RecordId::WriteAccess).bytes(body_); }

 private:
  std::array<uint8_t, 112> body_;
};

/// The sheets' identifiers in the revision log, [MS-XLS] 2.4.241.
class RRTabId {
 public:
  /// Makes the identifiers 1 to `count`.
  void renumber(size_t count) noexcept;

  void read(const Record& record);

  /// Writes nothing when the list does not fit in one record, as the format demands.
  void write(XlsWriter& xls) const;

 private:
  std::vector<uint16_t> loaded_;  ///< Empty when the identifiers simply count up.
  size_t count_ = 1;
};

/// The book's window, [MS-XLS] 2.4.345.
struct Window1 {
  uint16_t xWn = 0;
  uint16_t yWn = 15;
  uint16_t dxWn = 16155;
  uint16_t dyWn = 10230;
  uint16_t flags = 0x0038;  ///< Both scroll bars and the tabs are shown.
  uint16_t itabCur = 0;
  uint16_t itabFirst = 0;
  uint16_t ctabSel = 1;
  uint16_t wTabRatio = 600;

  void read(const Record& record);
  void write(XlsWriter& xls) const;
};

/// [MS-XLS] 2.4.63.
struct Country {
  uint16_t iCountryDef = 1;
  uint16_t iCountryWinIni = 1;

  void read(const Record& record);
  void write(XlsWriter& xls) const { xls.record(RecordId::Country).u16(iCountryDef).u16(iCountryWinIni); }
};

/// The build of the engine that last calculated the book, [MS-XLS] 2.4.215.
struct RecalcId {
  uint16_t rt = static_cast<uint16_t>(RecordId::RecalcId);
  uint16_t reserved = 0;
  uint32_t dwBuild = 114210;

  void read(const Record& record);
  void write(XlsWriter& xls) const { xls.record(RecordId::RecalcId).u16(rt).u16(reserved).u32(dwBuild); }
};

/// A sheet's entry in the directory, [MS-XLS] 2.4.28.
struct BoundSheet8 {
  uint8_t hsState = 0;
  uint8_t dt = 0;
  std::string stName;

  void read(const Record& record, const CodePage* biff5);

  /// Returns the stream position of the sheet's offset, which is known only when the sheet is written.
  uint32_t write(XlsWriter& xls) const;
};

}  // namespace celvo::biff
