// The order of a worksheet's records, after [MS-XLS] 2.1.7.20.5.

#include "biff/book/book.h"
#include "biff/sheet/sheet.h"

namespace celvo::biff {

// A sheet that is not a worksheet was never parsed, so its raw records are the entire output. For
// a worksheet the five parts run in the order in which their records must stand in the file, and
// the end record, at which `read` stops, closes them.
void Sheet::write(XlsWriter& xls) {
  if (!isWorksheet()) return rawRecords_.writeOthers(xls);
  bof_.write(xls);
  writeSettings(xls);
  writeGrid(xls);
  writeObjects(xls);
  writeView(xls);
  writeFeatures(xls);
  xls.record(RecordId::Eof);
}

void Sheet::writeSettings(XlsWriter& xls) {
  calc_.write(xls);
  options_.write(xls);
  rows_.writeDefault(xls);
  options_.wsBool.write(xls);
  rowBreaks_.write(xls);
  colBreaks_.write(xls);
  pageSetup_.write(xls);
  // Records that are kept raw are written by id at their own place between the parsed ones, here
  // and in the parts below.
  rawRecords_.write(xls, {RecordId::HeaderFooter});
  protection_.write(xls);
}

void Sheet::writeGrid(XlsWriter& xls) const {
  columns_.write(xls);
  rawRecords_.write(xls, {RecordId::Sort, RecordId::FilterMode, RecordId::DropDownObjIds, RecordId::AutoFilterInfo,
                          RecordId::AutoFilter});
  // Comes before the call of `dimensions()`, so that the record written does not rest on an
  // earlier result.
  cells_.invalidateDimensions();
  cells_.dimensions().write(xls);
  rows_.write(xls, cells_.index());
  cells_.write(xls);
  rawRecords_.write(xls, {RecordId::EntExU2});
}

void Sheet::writeObjects(XlsWriter& xls) const {
  drawing_.write(xls);
  rawRecords_.write(xls, {RecordId::DCon});
}

void Sheet::writeView(XlsWriter& xls) const {
  // The count is the book's at the time of saving, which may differ from the number of views that
  // were loaded.
  view_.write(xls, book_.sheets().windowCount());
  columns_.writeDxGCol(xls);
}

void Sheet::writeFeatures(XlsWriter& xls) const {
  mergedRanges_.write(xls);
  phoneticInfo_.write(xls);
  hyperlinks_.write(xls);
  rawRecords_.write(xls, {RecordId::CodeName});
  sheetExt_.write(xls);
  rawRecords_.writeOthers(xls);
  sharedFeatures_.write(xls);
  tables_.write(xls);
}

}  // namespace celvo::biff
