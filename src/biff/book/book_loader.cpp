#include "biff/book/book_loader.h"

#include "biff/book/book.h"
#include "biff/sheet/sheet.h"
#include "common/error.h"
#include "common/unicode.h"

namespace celvo::biff {
namespace {

void skipContinuations(XlsReader& xls) {
  while (xls.peekId() == RecordId::Continue) xls.next();
}

void keepRaw(KeptRecords& kept, const Record& record) {
  switch (record.id) {
    case RecordId::ObjProj:
    case RecordId::ObNoMacros:
    case RecordId::CodeName:
    case RecordId::XFCRC:
    case RecordId::TableStyles:
    case RecordId::ClrtClient:
    case RecordId::MTRSettings:
    case RecordId::ForceFullCalculation:
    case RecordId::Theme:
    case RecordId::CompressPictures:
    case RecordId::Compat12:
      return kept.replace(record);
    case RecordId::XFExt:
    case RecordId::HFPicture:
      return kept.addAt(record.id, record);
    default:
      return kept.addOther(record);
  }
}

void readGlobalsRecord(Book& book, const Record& record) {
  const CodePage* biff5 = book.biff5Text();
  switch (record.id) {
    case RecordId::SST:
      book.sst().read(record);
      return skipContinuations(*record.reader);
    case RecordId::ExtSST:  // A save moves the strings, and with them every offset in here.
      return skipContinuations(*record.reader);
    case RecordId::MsoDrawingGroup:
      return book.msoDrawingGroup().read(record);
    case RecordId::SupBook:
      return book.names().readSupBook(record);
    case RecordId::ExternSheet:
      // BIFF5 has another record under this id.
      return biff5 != nullptr ? book.keptRecords().addOther(record) : book.names().readExternSheet(record);
    case RecordId::Lbl:
      return book.names().readLbl(record, biff5);
    default:
      if (book.styles().read(record, biff5) || book.sheets().read(record, biff5) || book.globals().read(record)) return;
      keepRaw(book.keptRecords(), record);
  }
}

/// The first BOF decides the form in which every record of the globals is read, and so the form that a save can write
/// back: a stream without it is no workbook, and a later one is damage.
void readGlobals(Book& book, XlsReader& xls) {
  if (xls.peekId() != RecordId::Bof) throw cverror(unsupportedFormat);
  book.globals().read(xls.next());
  while (!xls.eof()) {
    const Record record = xls.next();
    if (record.id == RecordId::Eof) return;
    if (record.id == RecordId::Bof) throw cverror("Bof: unexpected record");
    readGlobalsRecord(book, record);
  }
}

void readSheet(Book& book, XlsReader& xls, const LoadOptions& options) {
  auto sheet = std::make_unique<Sheet>(book);
  sheet->read(xls, {options.rows, options.skipBlanks});
  book.sheets().attach(std::move(sheet));
}

/// Fails, as `Sheet::read` does, where the stream ends before the sheet's EOF.
void skipSheet(XlsReader& xls) {
  for (int depth = 0; !xls.eof();) {
    const RecordId id = xls.next().id;
    if (id == RecordId::Bof) ++depth;
    if (id == RecordId::Eof && --depth <= 0) return;
  }
  throw cverror(readFailed);
}

/// Leaves the book as if all other sheets had been deleted.
void readOneSheet(Book& book, XlsReader& xls, const LoadOptions& options) {
  const int count = book.sheets().sheetCount();
  if (options.sheetIndex < 0 || options.sheetIndex >= count) throw cverror("sheetIndex is out of range");
  const std::string kept(book.sheets().sheetName(options.sheetIndex));
  std::vector<std::string> gone;
  for (int index = count - 1; index >= 0; --index) {
    if (index == options.sheetIndex) continue;
    book.names().sheetRemoved(index);
    if (!sicmp(book.sheets().sheetName(index), kept)) gone.emplace_back(book.sheets().sheetName(index));
  }
  book.sheets().keepOnly(options.sheetIndex);
  for (int index = 0; index < count; ++index) {
    index == options.sheetIndex ? readSheet(book, xls, options) : skipSheet(xls);
  }
  for (const std::string& name : gone) book.sheetGone(name);
  book.sheets().setActiveSheet(0);
}

void readStream(Book& book, XlsReader& xls, const LoadOptions& options) {
  readGlobals(book, xls);
  if (options.infoOnly) return;
  if (options.sheetIndex != LoadOptions::allSheets) return readOneSheet(book, xls, options);
  while (book.sheets().loadedCount() < book.sheets().sheetCount()) readSheet(book, xls, options);
}

/// New shapes must not take the ids of loaded ones, whatever the loaded drawing group says, nor new pictures the place
/// of one that a shape names and the store lacks.
void coverDrawings(Book& book) {
  std::vector<drawing::OfficeArtFDGGBlock::LoadedDrawing> drawings;
  book.msoDrawingGroup().forgetMissingPictures();
  for (int index = 0; index < book.sheets().loadedCount(); ++index) {
    drawing::Objects& objects = book.sheets().sheet(index).drawing().objects();
    objects.forgetMissingPictures(book.msoDrawingGroup().blipStore());
    auto ids = objects.ids();
    if (!ids.spids.empty()) drawings.push_back(std::move(ids));
  }
  book.msoDrawingGroup().noteLoaded(std::move(drawings));
}

/// Tokens that name a defined name or an external-sheet entry which the file lacks read as "?" or "#REF!"; they must
/// not come to name what an edit adds. Most books never get one, so the walk waits for the first. It knows the sizes
/// of BIFF8 tokens only.
void forgetMissingEntriesBeforeGrowth(Book& book) {
  if (book.isBiff5()) return;
  book.names().settleBeforeGrowth([&book] {
    DefinedNames& names = book.names();
    names.forgetMissingEntries();
    for (int index = 0; index < book.sheets().loadedCount(); ++index) {
      book.sheets().sheet(index).rewriteTokens(
          [&](std::span<uint8_t> tokens) { return names.forgetMissingEntries(tokens); });
    }
  });
}

/// What the book needs beyond what the file gave, so that it saves what it reads.
void complete(Book& book, const Book::Settings& settings) {
  forgetMissingEntriesBeforeGrowth(book);
  book.styles().ensureDefaultCellFormat();
  book.styles().keepReferencesInside();
  book.sheets().settleWindows();
  coverDrawings(book);
  book.globals().templateFlag |= settings.templateRequested;
  book.updateFontMetrics();
}

/// "warning: streams 'A', 'B' and 'C' are damaged and are left out"
std::string damageWarning(std::span<const std::string> streams) {
  std::string text = streams.size() == 1 ? "warning: stream " : "warning: streams ";
  for (size_t i = 0; i < streams.size(); ++i) {
    text += (i == 0 ? "'" : i + 1 < streams.size() ? ", '" : " and '") + streams[i] + "'";
  }
  return text + (streams.size() == 1 ? " is damaged and is left out" : " are damaged and are left out");
}

/// A load from memory that fails leaves the book with what it read, which is completed all the same.
void fill(Book& book, const Book::Settings& settings, ByteSource& file, const LoadOptions& options) {
  book.settings() = settings;
  book.setPartlyRead(true);
  std::vector<std::string> damaged;
  try {
    damaged = book.container().load(file, [&](XlsReader& xls) { readStream(book, xls, options); });
  } catch (...) {
    complete(book, settings);
    throw;
  }
  book.setPartlyRead(false);
  complete(book, settings);
  if (!damaged.empty()) book.context().message().set(damageWarning(damaged));
}

}  // namespace

void loadFile(std::unique_ptr<Book>& book, const char* fileName, const LoadOptions& options) {
  const Book::Settings settings = book->settings();
  book = Book::create(book->context());
  if (!fileName) throw cverror("file name name can't be 0");
  FileSource file(fileName);
  auto loaded = std::make_unique<Book>(book->context());
  fill(*loaded, settings, file, options);
  book = std::move(loaded);
}

void loadMemory(std::unique_ptr<Book>& book, ByteView file, const LoadOptions& options) {
  const Book::Settings settings = book->settings();
  book = std::make_unique<Book>(book->context());
  MemorySource source(file);
  fill(*book, settings, source, options);
}

}  // namespace celvo::biff
