#include "biff/records/note.h"

#include "common/error.h"
#include "common/text_limits.h"

namespace celvo::biff {

void NoteSh::setAuthor(std::string_view name) {
  checkUnits(name, maxCommentAuthor);
  author.setString(name);
}

void NoteSh::read(const Record& record, const CodePage* biff5) {
  Cursor in = record.continued();
  rw = in.u16();
  col = in.u16();
  if (biff5) {
    // The count is that of the whole text, of which a long one has only the first piece here.
    const size_t cch = in.u16();
    std::string& text = biff5Text.emplace();
    for (size_t done = 0; done < cch && in.checkContinue();) {
      const ByteView chars = in.view(std::min(cch - done, in.left()));
      biff5->append(text, asChars(chars));
      done += chars.size();
    }
    return;
  }
  grbit = in.u16();
  idObj = in.u16();
  author.read(in);
  if (!in.empty()) unused = in.rest().back();
}

void NoteSh::write(XlsWriter& xls) const {
  author.write(xls.record(RecordId::Note).u16(rw).u16(col).u16(grbit).u16(idObj));
  xls.u8(unused);
}

}  // namespace celvo::biff
