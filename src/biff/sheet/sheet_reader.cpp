/*
 * Loads one sheet from the record stream. A worksheet's records are offered to the cell reader
 * first, and what it declines goes by id to the member that keeps that kind of record. Ids that
 * nobody claims end up among the raw records. A sheet of another kind is not parsed but kept whole
 * as raw records.
 */
#include "biff/book/book.h"
#include "biff/sheet/sheet.h"

namespace celvo::biff {
namespace {

/// DBCELL only speeds up the search for a row in the file that it came in, [MS-XLS] 2.4.78.
void skipDBCell(const Record& record) { record.body("DBCell").require(record.size() >= 4 && record.size() % 2 == 0); }

}  // namespace

void Sheet::read(XlsReader& xls, const LoadFilter& filter) {
  // False means that the whole substream has already been consumed into the raw records, so
  // nothing is left to parse.
  if (!readBof(xls)) return;
  CellReader cellReader(cells_, filter, book_);
  while (!xls.eof()) {
    const Record record = xls.next();
    // The end record is the one regular way out, and only there is the cell reader finished.
    if (record.id == RecordId::Eof) return cellReader.finish();
    if (!cellReader.read(record)) readRecord(record, filter.rows);
  }
  // Reached when the stream ends before the sheet's end record.
  throw cverror(readFailed);
}

bool Sheet::readBof(XlsReader& xls) {
  const std::optional<Record> record = xls.nextIf(RecordId::Bof);
  if (record) bof_.read(*record);
  if (isWorksheet()) return true;
  // The begin record goes in first, so that the raw records hold the substream from its start.
  rawRecords_.addOther(*record);
  if (!readSubstream(xls, rawRecords_.others())) throw cverror(readFailed);
  return false;
}

void Sheet::readRecord(const Record& record, const RowWindow& window) {
  // A code page is there only for a BIFF5 book, so the pointer serves both as the text decoder and
  // as the version flag.
  const CodePage* biff5Text = book_.biff5Text();
  const bool biff5 = biff5Text != nullptr;
  switch (record.id) {
    case RecordId::Row:
      return rows_.readRow(record, window, book_.styles().loadedFormatCount());
    case RecordId::DefaultRowHeight:
      return rows_.readDefault(record);
    case RecordId::DBCell:
      return skipDBCell(record);
    case RecordId::Dimensions:
      return Dimensions::check(record, biff5);
    case RecordId::HorizontalPageBreaks:
      return rowBreaks_.read(record);
    case RecordId::VerticalPageBreaks:
      return colBreaks_.read(record);
    case RecordId::MergeCells:
      return mergedRanges_.read(record);
    case RecordId::PhoneticInfo:
      return phoneticInfo_.read(record);
    case RecordId::HLink:
      return hyperlinks_.read(record);
    case RecordId::SheetExt:
      return sheetExt_.read(record);
    case RecordId::FeatHdr:
      return sharedFeatures_.read(record);
    case RecordId::FeatHdr11:
      return tables_.read(record, biff5Text);
    default:
      // The chain stops at the first member that returns true, so a record has one owner at most.
      // Each member must return false for ids that are not its own, or those behind it would miss
      // their records.
      const bool taken = calc_.read(record, biff5) || options_.read(record) ||
                         columns_.read(record, book_.styles().loadedFormatCount()) ||
                         pageSetup_.read(record, biff5Text) || protection_.read(record) ||
                         view_.read(record, biff5, book_.sheets().windowCount()) || drawing_.read(record, biff5Text);
      if (!taken) rawRecords_.read(record);
  }
}

}  // namespace celvo::biff
