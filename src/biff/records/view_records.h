#pragma once

// The records that tell how a sheet is shown.

#include <vector>

#include "biff/records/flags.h"
#include "common/cell_range.h"
#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

/// Display flags and the first cell shown, [MS-XLS] 2.4.346.
struct Window2 {
  enum Flag : uint16_t { fDspGridRt = 0x0002, fFrozenRt = 0x0008, fRightToLeft = 0x0040, fSelected = 0x0200 };

  uint16_t flags = 0x04B6;
  uint16_t rwTop = 0;
  uint16_t colLeft = 0;
  uint16_t icvHdr = 0x0040;
  uint16_t reserved1 = 0;
  uint16_t wScaleSLV = 0;
  uint16_t wScaleNormal = 0;
  uint32_t reserved2 = 0;

  bool has(Flag flag) const { return flags & flag; }
  void set(Flag flag, bool on) { setFlag(flags, flag, on); }

  void read(const Record& record, bool biff5Layout);
  void write(XlsWriter& xls) const;
};

/// A zoom of a window or of a printout, in percent; throws for one that applications refuse ([MS-XLS] 2.4.247,
/// 2.4.257).
inline int checkedZoom(int percent) {
  constexpr int least = 10;
  constexpr int most = 400;
  if (percent < least || percent > most) throw cverror(messages::zoomOutOfRange);
  return percent;
}

/// The zoom as a fraction, [MS-XLS] 2.4.247. At 100 percent it is not written.
struct Scl {
  static constexpr int16_t percent = 100;

  int16_t nscl = percent;
  int16_t dscl = percent;

  int zoom() const { return dscl < 1 ? 0 : nscl * percent / dscl; }
  void setZoom(int zoom) { *this = {static_cast<int16_t>(checkedZoom(zoom)), percent}; }

  void read(const Record& record);
  void write(XlsWriter& xls) const;
};

/// [MS-XLS] 2.5.199.
enum class PaneType : uint8_t { bottomRight, topRight, bottomLeft, topLeft };

/// Where the window is split, [MS-XLS] 2.4.189.
struct Pane {
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t rwTop = 0;
  uint16_t colLeft = 0;
  PaneType pnnAcct = PaneType::topLeft;
  uint8_t reserved = 0;

  void read(const Record& record);
  void write(XlsWriter& xls) const;
};

/// The active cell and the selected ranges of one pane, [MS-XLS] 2.4.248.
struct Selection {
  PaneType pnn = PaneType::topLeft;
  uint16_t rwAct = 0;
  uint16_t colAct = 0;
  uint16_t irefAct = 0;
  std::vector<CellRange> ranges;

  void read(const Record& record);
  void write(XlsWriter& xls) const;
};

/// How and where phonetic guides are shown, [MS-XLS] 2.4.192.
struct PhoneticInfo {
  uint16_t ifnt = 0;
  uint16_t phs = 0x0037;
  std::vector<CellRange> ranges;

  void read(const Record& record);
  void write(XlsWriter& xls) const;
};

}  // namespace celvo::biff
