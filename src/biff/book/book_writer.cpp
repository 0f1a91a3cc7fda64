/*
 * Writes a book as a BIFF8 stream into its container, to a file or to memory. Both ways first run
 * `prepare`, which refuses what cannot be written and drops unused strings; the container then
 * calls back for the stream. The globals go out before the sheets, so the directory is written
 * with open offset fields that are patched at the end.
 */
#include "biff/book/book_writer.h"

#include "biff/book/book.h"
#include "biff/sheet/sheet.h"

namespace celvo::biff {
namespace {

// The fold over the comma runs from left to right, so the order of the arguments is the order in
// the file.
template <class... Records>
void writeEach(XlsWriter& xls, const Records&... records) {
  (records.write(xls), ...);
}

/// From the BOF to the record before the fonts.
void writeBookSettings(Book& book, XlsWriter& xls) {
  const Globals& globals = book.globals();
  globals.bof.write(xls);
  // These two records get no body: being there is the whole message.
  if (globals.writeProtected) xls.record(RecordId::WriteProtect);
  if (globals.templateFlag) xls.record(RecordId::Template);
  writeEach(xls, globals.interfaceHdr, globals.mms);
  xls.record(RecordId::InterfaceEnd);
  writeEach(xls, globals.writeAccess, globals.codePage, globals.dsf, book.sheets().rrTabId());
  book.keptRecords().write(xls, {RecordId::ObjProj, RecordId::ObNoMacros, RecordId::CodeName});
  writeEach(xls, globals.builtInFnGroupCount, globals.winProtect, globals.protect, globals.password, globals.prot4Rev,
            globals.prot4RevPass);
  book.sheets().writeWindows(xls);
  writeEach(xls, globals.backup, globals.hideObj, globals.date1904, globals.calcPrecision, globals.refreshAll,
            globals.bookBool);
}

/// From the record after the directory to the EOF.
void writeSharedContent(Book& book, XlsWriter& xls) {
  const KeptRecords& kept = book.keptRecords();
  kept.write(xls, {RecordId::MTRSettings, RecordId::ForceFullCalculation});
  writeEach(xls, book.globals().country, book.names(), book.globals().recalcId);
  kept.write(xls, {RecordId::HFPicture});
  writeEach(xls, book.msoDrawingGroup(), book.sst());
  kept.write(xls, {RecordId::Theme, RecordId::CompressPictures, RecordId::Compat12});
  // Kept records that no list of ids asks for go out here, just before the EOF of the globals.
  kept.writeOthers(xls);
  xls.record(RecordId::Eof);
}

/// The order is that of [MS-XLS] 2.1.7.20.3.
void writeStream(Book& book, XlsWriter& xls) {
  writeBookSettings(book, xls);
  book.styles().write(xls, book.keptRecords());
  book.globals().usesELFs.write(xls);
  const std::vector<uint32_t> offsetFields = book.sheets().write(xls);
  writeSharedContent(book, xls);

  std::vector<uint32_t> offsets;
  for (int index = 0; index < book.sheets().sheetCount(); ++index) {
    // Taken before the sheet writes anything, so it is the place of the sheet's first record.
    offsets.push_back(xls.writePos());
    book.sheets().sheet(index).write(xls);
  }
  for (size_t index = 0; index < offsets.size(); ++index) xls.patch(offsetFields[index], offsets[index]);
}

void prepare(Book& book) {
  book.sheets().checkComplete();
  const bool lacksStyles = book.styles().fontCount() == 0 || book.styles().formatCount() == 0;
  if (book.isPartlyRead() && lacksStyles) throw cverror(noFonts);
  // A BIFF5 book can be loaded but not saved.
  if (book.globals().bof.vers != Bof::biff8) throw cverror(unsupportedFormat);
  // The string table goes out before the cells that index it, so any renumbering has to be over
  // before the stream begins.
  book.removeUnusedStrings();
}

void save(Book& book, ByteSink& file) {
  book.container().save(file, [&](XlsWriter& xls) { writeStream(book, xls); });
}

}  // namespace

void saveFile(Book& book, const char* fileName) {
  // Runs before the sink is made, so a refused book never gets as far as the target file.
  prepare(book);
  FileSink file(fileName);
  save(book, file);
}

Bytes saveToMemory(Book& book) {
  prepare(book);
  Bytes bytes;
  MemorySink file(bytes);
  save(book, file);
  return bytes;
}

}  // namespace celvo::biff
