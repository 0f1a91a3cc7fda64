#pragma once

#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

/// Paper, scale, orientation and the margins of header and footer, [MS-XLS] 2.4.257. While fNoPls is set, the fields
/// that come from the printer hold no meaning: they are reached through functions, which take care of that.
class SetupBIFF {
 public:
  static constexpr int maxFitPages = 32767;

  uint16_t iFitWidth = 1;
  uint16_t iFitHeight = 1;
  double numHdr = 0.5;
  double numFtr = 0.5;

  uint16_t paperSize() const { return noPls() ? 0 : iPaperSize_; }
  void setPaperSize(uint16_t paperSize);

  uint16_t scale() const { return noPls() ? fullScale : iScale_; }
  /// Throws for a scale outside the range of `checkedZoom`.
  void setScale(int scale);

  /// Pages across and down when the sheet is fitted to them; 0 leaves a direction to the content. Throws for a count
  /// outside 0 to `maxFitPages`, the range that the record allows.
  void setFit(int pagesWide, int pagesHigh);

  bool landscape() const { return !noPls() && !(flags_ & fPortrait); }
  void setLandscape(bool landscape);

  void read(const Record& record);
  void write(XlsWriter& xls) const;

 private:
  static constexpr uint16_t fullScale = 100;
  static constexpr uint16_t fPortrait = 0x0002;
  static constexpr uint16_t fNoPls = 0x0004;
  static constexpr uint16_t fNoOrient = 0x0040;

  bool noPls() const { return flags_ & fNoPls; }
  void clearNoPls();

  uint16_t iPaperSize_ = 0;
  uint16_t iScale_ = fullScale;
  uint16_t iPageStart_ = 1;
  uint16_t flags_ = fPortrait | fNoPls;
  uint16_t iRes_ = 0;
  uint16_t iVRes_ = 0;
  uint16_t iCopies_ = 0;
};

}  // namespace celvo::biff
