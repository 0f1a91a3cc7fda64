#include "biff/records/note.h"

#include "common/error.h"
#include "common/text_limits.h"

namespace celvo::biff {

void NoteSh::setAuthor(std::string_view name) {
  checkUnits(name, maxCommentAuthor);
  author.setString(name);
}

void NoteSh::read(const Record& record) {
  Cursor in = record.continued();
  rw = in.u16();
  col = in.u16();
  grbit = in.u16();
  idObj = in.u16();
  author.read(in);
  if (!in.empty()) unused = in.rest().back();
}

namespace {

constexpr uint16_t continuedRow = 0xFFFF;

/// One BIFF5 NOTE record: the cell, or row 0xFFFF for a piece that goes on with the text before it, and the bytes of
/// its piece in the book's code page.
struct Biff5Piece {
  uint16_t rw;
  uint16_t col;
  std::string bytes;

  explicit Biff5Piece(const Record& record) {
    Cursor in = record.continued();
    rw = in.u16();
    col = in.u16();
    for (const size_t count = in.u16(); bytes.size() < count && in.checkContinue();) {
      bytes += asChars(in.view(std::min(count - bytes.size(), in.left())));
    }
  }

  bool continues() const { return rw == continuedRow; }
};

}  // namespace

std::vector<NoteSh> NoteSh::readBiff5(const Record& record, const CodePage& codePage) {
  XlsReader& xls = *record.reader;
  std::vector<NoteSh> notes;
  std::optional<Biff5Piece> next(std::in_place, record);
  while (next) {
    Biff5Piece first = std::move(*next);
    next.reset();
    // The NOTE records of row 0xFFFF right behind it go on with its text; one of a cell begins the next note.
    while (const std::optional<Record> more = xls.nextIf(RecordId::Note)) {
      next.emplace(*more);
      if (!next->continues()) break;
      first.bytes += next->bytes;
      next.reset();
    }
    if (first.continues()) continue;
    NoteSh& note = notes.emplace_back();
    note.rw = first.rw;
    note.col = first.col;
    codePage.append(note.biff5Text.emplace(), first.bytes);
  }
  return notes;
}

void NoteSh::write(XlsWriter& xls) const {
  author.write(xls.record(RecordId::Note).u16(rw).u16(col).u16(grbit).u16(idObj));
  xls.u8(unused);
}

}  // namespace celvo::biff
