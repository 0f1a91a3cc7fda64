#include "drawing/text_object.h"

#include "common/error.h"
#include "drawing/obj.h"

namespace celvo::drawing {
namespace {

constexpr char badTextObject[] = "error in record TextObject";
constexpr uint16_t leftTopLocked = 0x0212;
constexpr size_t rotationAndReservedSize = 8;
constexpr uint16_t runSize = 8;

Record nextContinue(XlsReader& xls) {
  const auto record = xls.nextIf(RecordId::Continue);
  if (!record) throw cverror(badTextObject);
  return *record;
}

}  // namespace

TextObject::TextObject(std::string_view text, uint16_t ifnt) : text_(text) {
  if (text_.cch() > UINT16_MAX) throw cverror(messages::stringTooLong);
  const auto cchText = static_cast<uint16_t>(text_.cch());
  // The last run only marks where the text ends.
  if (cchText > 0) ByteWriter(runs_).u16(0).u16(ifnt).u32(0).u16(cchText).u16(0).u32(0);

  ByteWriter out(fields_);
  out.u16(leftTopLocked).zeros(rotationAndReservedSize).u16(cchText).u16(static_cast<uint16_t>(runs_.size()));
  out.u16(0).u16(0);  // ifntEmpty, and an empty formula.
}

TextObject::TextObject(const Record& record) : fields_(toBytes(record.data)) {
  Cursor in(fields_, badTextObject);
  in.skip(sizeof leftTopLocked + rotationAndReservedSize);
  const uint16_t cchText = in.u16();
  const uint16_t cbRuns = in.u16();
  in.u16();  // ifntEmpty
  if (readObjFmlaSize(in) > in.left()) throw cverror("error in record ObjFmla");
  if (cchText == 0) return;
  in.require(cbRuns >= runSize);

  XlsReader& xls = *record.reader;
  Cursor chars = nextContinue(xls).continued();
  text_.read(chars, cchText);
  while (runs_.size() + runSize <= cbRuns) ByteWriter(runs_).bytes(nextContinue(xls).data);
}

void TextObject::write(XlsWriter& xls) const {
  xls.write(RecordId::TxO, fields_);
  if (text_.empty()) return;
  text_.write(xls.writeContinue());
  xls.writeContinue().bytes(runs_);
}

}  // namespace celvo::drawing
