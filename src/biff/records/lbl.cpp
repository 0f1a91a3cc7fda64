/*
 * Reads and writes defined names and gives built-in ones the text that users know. The counts of
 * the name and of the tokens come ahead of both, so read() holds them until it gets there, and
 * write() takes them anew from the members.
 */
#include "biff/records/lbl.h"

#include <array>

#include "common/unicode.h"

namespace celvo::biff {
namespace {

// The position is the code, as in BuiltInName: 6 is "Print_Area". The order must not change.
constexpr auto builtInTexts = std::to_array<std::string_view>(
    {"Consolidate_Area", "Auto_Open", "Auto_Close", "Extract", "Database", "Criteria", "Print_Area", "Print_Titles",
     "Recorder", "Data_Form", "Auto_Activate", "Auto_Deactivate", "Sheet_Title", "_FilterDatabase"});

bool followsName(RecordId id) {
  return id == RecordId::Continue || id == RecordId::NameCmt || id == RecordId::NameFnGrp12 ||
         id == RecordId::NamePublish;
}

}  // namespace

std::string_view builtInText(std::string_view code) {
  // A text of any other length gets a number past the table and is returned as it is, as is "A",
  // which is 65. The result may thus view the caller's own text, which has to outlive it.
  const size_t number = code.size() == 1 ? static_cast<unsigned char>(code[0]) : builtInTexts.size();
  return number < builtInTexts.size() ? builtInTexts[number] : code;
}

void Lbl::setBuiltin(BuiltInName code) {
  // is() and text() need both the code and the flag.
  name.setString(std::string(1, static_cast<char>(code)));
  flags |= builtinFlag;
}

// An empty name matches nothing, not even an empty `other`.
bool Lbl::isContains(std::string_view other) const { return !name.empty() && sicmp(text(), other); }

void Lbl::read(const Record& record, const CodePage* biff5) {
  Cursor in = record.body("Lbl");
  flags = in.u16();
  chKey = in.u8();
  const uint8_t cch = in.u8();
  const uint16_t cce = in.u16();
  reserved3 = in.u16();
  itab = in.u16();
  reserved4 = in.u32();
  if (cch == 0 && !biff5 && in.left() > cce) in.skip(1);  // the flags byte of an empty name
  name.read(in, cch, biff5);
  const ByteView tokens = in.view(cce);
  formula = formula::NameParsedFormula(tokens, in.rest());
  while (followsName(record.reader->peekId())) following.emplace_back(record.reader->next());
}

void Lbl::write(XlsWriter& xls) const {
  Bytes body;  // in one piece: a reader does not follow a name into a CONTINUE record
  ByteWriter out(body);
  out.u16(flags).u8(chKey).u8(static_cast<uint8_t>(name.cch())).u16(static_cast<uint16_t>(formula.rgce().size()));
  out.u16(reserved3).u16(itab).u32(reserved4);
  name.write(out);
  out.bytes(formula.bytes());
  xls.write(RecordId::Lbl, body);
  writeAll(xls, following);
}

}  // namespace celvo::biff
