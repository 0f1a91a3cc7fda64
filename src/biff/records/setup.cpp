/*
 * Holds a sheet's page setup, in which one flag marks the printer's fields as not valid. The
 * setters for paper, scale and orientation call clearNoPls() before they store their value, so
 * that dropping the flag does not bring stale values of the other fields to life.
 */
#include "biff/records/setup.h"

#include "biff/records/view_records.h"

namespace celvo::biff {

void SetupBIFF::setPaperSize(uint16_t paperSize) {
  clearNoPls();
  iPaperSize_ = paperSize;
}

void SetupBIFF::setScale(int scale) {
  // Checked before anything changes, so that a refused scale leaves the setup alone.
  const auto checked = static_cast<uint16_t>(checkedZoom(scale));
  clearNoPls();
  iScale_ = checked;
}

void SetupBIFF::setFit(int pagesWide, int pagesHigh) {
  const auto holds = [](int pages) { return pages >= 0 && pages <= maxFitPages; };
  if (!holds(pagesWide) || !holds(pagesHigh)) throw cverror(messages::fitPagesOutOfRange);
  iFitWidth = static_cast<uint16_t>(pagesWide);
  iFitHeight = static_cast<uint16_t>(pagesHigh);
}

void SetupBIFF::setLandscape(bool landscape) {
  // Must come first, since it may set `fPortrait`, which would undo a landscape setting.
  clearNoPls();
  flags_ &= ~(fPortrait | fNoOrient);
  if (!landscape) flags_ |= fPortrait;
}

void SetupBIFF::clearNoPls() {
  if (!noPls()) return;
  iPaperSize_ = iRes_ = iVRes_ = iCopies_ = 0;
  iScale_ = fullScale;
  flags_ = (flags_ & ~fNoPls) | fPortrait;
}

void SetupBIFF::read(const Record& record) {
  Cursor in = record.body("Setup", 34);
  // The list follows the record's order: 8 fields of 2 bytes, then 8 + 8 + 2, make the 34.
  for (uint16_t* field : {&iPaperSize_, &iScale_, &iPageStart_, &iFitWidth, &iFitHeight, &flags_, &iRes_, &iVRes_}) {
    *field = in.u16();
  }
  numHdr = in.f64();
  numFtr = in.f64();
  iCopies_ = in.u16();
}

void SetupBIFF::write(XlsWriter& xls) const {
  xls.record(RecordId::Setup).u16(iPaperSize_).u16(iScale_).u16(iPageStart_).u16(iFitWidth).u16(iFitHeight);
  xls.u16(flags_).u16(iRes_).u16(iVRes_).f64(numHdr).f64(numFtr).u16(iCopies_);
}

}  // namespace celvo::biff
