/*
 * Connects the callbacks that read and write records with the compound file around them;
 * `contents_` carries everything else from `load` to `save`.
 */
#include "storage/xls.h"

#include "storage/compound_reader.h"
#include "storage/compound_writer.h"

namespace celvo {

Xls::Xls() {
  contents_.dir = {DirEntry("Root Entry", DirEntry::root, 1), DirEntry("Workbook", DirEntry::stream, noStream)};
  contents_.workbookEntry = 1;
}

std::vector<std::string> Xls::load(ByteSource& file, const std::function<void(XlsReader&)>& readRecords) {
  CompoundReader compound(file);
  SectorChain workbook = compound.openWorkbook();
  XlsReader records(workbook);
  readRecords(records);
  // Assigned only after the records are read, so an exception from `readRecords` leaves the old
  // contents.
  contents_ = compound.readSections();
  return compound.damagedStreams();
}

void Xls::save(ByteSink& file, const std::function<void(XlsWriter&)>& writeRecords) const {
  CompoundWriter compound(file, contents_);
  XlsWriter records(compound);
  writeRecords(records);
  // Must precede `close`, which takes what was appended so far as the whole workbook stream.
  records.flush();
  compound.close();
}

}  // namespace celvo
