#include "biff/sheet/cell_reader.h"

#include "biff/book/book.h"

namespace celvo::biff {
namespace {

/// The entries of a MULRK or MULBLANK record whose row and first column have been read; its last column follows them.
size_t entryCount(const Cursor& in, size_t entrySize) {
  in.require(in.left() >= sizeof(uint16_t));
  return (in.left() - sizeof(uint16_t)) / entrySize;
}

/// Apart from the readers, so that they need no room for a cursor.
[[noreturn]] void failSize(ByteView body, const char* className) {
  Cursor(body, className, " size is incorrect").fail();
}

/// Fails with "<className> size is incorrect" unless the body of a record that is read in place has the right size.
/// The cursor is made only for the failure, so that the common case costs one comparison.
void checkSize(ByteView body, const char* className, bool sizeIsRight) {
  if (!sizeIsRight) [[unlikely]] {
    failSize(body, className);
  }
}

}  // namespace

CellReader::CellReader(Cells& cells, const LoadFilter& filter, Book& book)
    : cells_(cells),
      filter_(filter),
      biff5_(book.biff5Text()),
      sst_(book.sst()),
      stringCount_(book.sst().size()),
      formatCount_(book.styles().loadedFormatCount()) {
  cells_.beginLoad();
}

uint32_t CellReader::sharedString(uint32_t isst) {
  if (isst < stringCount_) [[likely]] {
    return isst;
  }
  if (!emptyString_) emptyString_ = sst_.insert("");
  return *emptyString_;
}

// The records that most cells come in have a fixed size, so that one check covers all their fields.
void CellReader::readRk(ByteView body) {
  checkSize(body, "RK", body.size() == 10);
  put(Head(body), Cell::rk(loadLittleEndian<uint32_t>(body.data() + Head::size)));
}

void CellReader::readNumber(ByteView body) {
  const size_t size = body.size();
  checkSize(body, "Number", size == 14 || size == 16 || size == 18);
  put(Head(body), Cell::number(std::bit_cast<double>(loadLittleEndian<uint64_t>(body.data() + Head::size))));
}

void CellReader::readLabelSst(ByteView body) {
  checkSize(body, "LabelSst", body.size() == 10);
  put(Head(body), Cell::labelSst(sharedString(loadLittleEndian<uint32_t>(body.data() + Head::size))));
}

void CellReader::readBlank(const Record& record) {
  Cursor in = record.body("Blank", 6);
  if (!filter_.skipBlanks) put(Head(in), Cell::blank());
}

void CellReader::readBoolErr(const Record& record) {
  Cursor in = record.body("BoolErr");
  in.require(record.size() == 8 || record.size() == 9);
  const Head head(in);
  const uint8_t bBoolErr = in.u8();
  put(head, Cell::boolErr(bBoolErr, in.u8()));
}

void CellReader::readLabel(const Record& record) {
  Cursor in = record.continued();
  const Head head(in);
  XLUnicodeString text;
  text.read(in, biff5_);
  if (keeps(head.rw, head.col)) cells_.loadLabel(head.rw, head.col, format(head.ixfe), std::move(text));
}

void CellReader::readFormula(const Record& record) {
  LoadedFormula loaded(record, biff5_);
  const auto [row, col] = loaded.cell;
  if (loaded.group) {
    loaded.group->ref = filter_.rows.clip(loaded.group->ref);
    const CellPosition master = loaded.block.master().value_or(loaded.cell);
    loaded.block.leadsGroup = groups_.try_emplace(master, std::move(*loaded.group)).second;
  }
  if (keeps(row, col)) cells_.loadFormula(row, col, format(loaded.ixfe), std::move(loaded.block));
}

void CellReader::readMulRk(const Record& record) {
  Cursor in = record.body("MulRk");
  const int row = in.u16();
  int col = in.u16();
  for (size_t left = entryCount(in, sizeof(uint16_t) + sizeof(uint32_t)); left > 0; --left) {
    const uint16_t ixfe = in.u16();
    put(row, col++, ixfe, Cell::rk(in.u32()));
  }
}

void CellReader::readMulBlank(const Record& record) {
  Cursor in = record.body("MulBlank");
  const int row = in.u16();
  int col = in.u16();
  for (size_t left = entryCount(in, sizeof(uint16_t)); left > 0 && !filter_.skipBlanks; --left) {
    put(row, col++, in.u16(), Cell::blank());
  }
}

void CellReader::failCol() { throw cverror("SheetIndex: col can't be more than 255"); }

}  // namespace celvo::biff
