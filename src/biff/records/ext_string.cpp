/*
 * Reads a shared string from its record, serves it piece by piece, extends it and writes it back.
 * The text is held once, without breaks; a run stores just where its font starts, and it ends
 * where the next run starts or the text does. Run positions and cch_ count 16-bit units, not bytes
 * of text_, hence the conversions. flags_ decides which optional parts write puts out, so read and
 * addText keep it in step with the runs and the phonetic guide.
 */
#include "biff/records/ext_string.h"

#include "common/error.h"
#include "common/unicode.h"

namespace celvo::biff {
namespace {

/// The count and the flags.
constexpr size_t shortHeaderSize = 3;

// What must lie in one record: the longest header with a byte to spare, a run, and the head of a phonetic guide.
constexpr size_t headerRoom = 10;
constexpr size_t runRoom = 4;
constexpr size_t phoneticRoom = 16;

void writeHeader(XlsWriter& xls, size_t cch, uint8_t flags) {
  xls.keepTogether(headerRoom).u16(static_cast<uint16_t>(cch)).u8(flags);
}

}  // namespace

ExtString::ExtString(std::string_view text, uint8_t flags)
    : text_(text), cch_(static_cast<uint16_t>(utf16Length(text))), flags_(flags) {}

int ExtString::textSize() const { return static_cast<int>(runs_.size()) + hasLeadingPiece(); }

ExtString::Piece ExtString::getText(int index) const {
  if (isPlain()) throw cverror("rich string format records are not found");
  // nextRun is the run that ends the piece. With one run at 2 in "abcdef", index 0 gives nextRun 0
  // and "ab" without a font, index 1 gives nextRun 1 and "cdef"; with a first run at 0, index 0
  // already gives nextRun 1.
  const size_t nextRun = checkedIndex(index, static_cast<size_t>(textSize())) + !hasLeadingPiece();
  const std::string_view upToEnd = nextRun < runs_.size() ? cutToUtf16Units(text_, runs_[nextRun].ich) : text();
  if (nextRun == 0) return {upToEnd, std::nullopt};
  const FormatRun& run = runs_[nextRun - 1];
  // Loaded runs are not checked for order. If this run starts past the end of its piece, the
  // minimum yields an empty piece where substr would throw.
  return {upToEnd.substr(std::min(cutToUtf16Units(text_, run.ich).size(), upToEnd.size())), run.ifnt};
}

void ExtString::addText(std::string_view text, FontIndex font) {
  const size_t cch = cch_ + utf16Length(text);
  if (cch > UINT16_MAX) throw cverror(messages::stringTooLong);
  text_.reserve(text_.size() + text.size());
  runs_.push_back({cch_, font});
  text_ += text;
  cch_ = static_cast<uint16_t>(cch);
  flags_ = highByteFlag | fRichSt;
  phonetic_.clear();
}

void ExtString::read(Cursor& in) {
  text_.clear();
  runs_.clear();
  phonetic_.clear();
  in.require(in.checkContinue() && in.left() >= shortHeaderSize);
  cch_ = in.u16();
  flags_ = in.u8();
  bool highByte = flags_ & highByteFlag;
  // The record ended where the counts should start. An empty string is then taken as plain;
  // otherwise a new flags byte comes first, and its width bit replaces the one from the header.
  if (in.empty() && !isPlain()) {
    if (cch_ == 0) {
      flags_ &= ~(fExtSt | fRichSt);
      return;
    }
    highByte = in.u8() & highByteFlag;
  }
  const size_t cRun = flags_ & fRichSt ? in.u16() : 0;
  const int32_t cbExtRst = flags_ & fExtSt ? in.i32() : 0;
  in.require(cbExtRst >= 0);
  if (readChars(in, cch_, highByte, text_)) flags_ |= highByteFlag;
  while (runs_.size() < cRun) runs_.push_back({in.u16(), {in.u16()}});
  if (cbExtRst > 0) phonetic_ = in.bytes(static_cast<size_t>(cbExtRst));
}

std::optional<std::string_view> ExtString::readAscii(Cursor& in) {
  const ByteView rest = in.peek();
  if (rest.size() < shortHeaderSize || rest[2] != 0) return std::nullopt;
  const size_t cch = loadLittleEndian<uint16_t>(rest.data());
  if (rest.size() - shortHeaderSize < cch) return std::nullopt;
  const std::string_view text = asChars(rest.subspan(shortHeaderSize, cch));
  if (!isAscii(text)) return std::nullopt;
  in.skip(shortHeaderSize + cch);
  return text;
}

/// The format forbids two runs at one position, so the runs of empty pieces are left out.
std::vector<FormatRun> ExtString::storedRuns() const {
  std::vector<FormatRun> stored;
  for (size_t i = 0; i < runs_.size() && stored.size() < UINT16_MAX; ++i) {
    // Of runs at one position the last wins, since the earlier ones cover no text: positions 0, 3,
    // 3 store the first and third run.
    if (i + 1 == runs_.size() || runs_[i + 1].ich != runs_[i].ich) stored.push_back(runs_[i]);
  }
  return stored;
}

void ExtString::write(XlsWriter& xls) const {
  const std::vector<FormatRun> runs = storedRuns();
  writeHeader(xls, cch_, flags_);
  if (flags_ & fRichSt) xls.u16(static_cast<uint16_t>(runs.size()));
  if (flags_ & fExtSt) xls.u32(static_cast<uint32_t>(phonetic_.size()));
  writeChars(xls, text_, flags_ & highByteFlag);
  for (const FormatRun& run : runs) xls.keepTogether(runRoom).u16(run.ich).u16(run.ifnt.value);
  if (!phonetic_.empty()) xls.keepTogether(phoneticRoom).bytes(phonetic_);
}

void ExtString::writePlain(XlsWriter& xls, std::string_view text, uint8_t flags) {
  writeHeader(xls, utf16Length(text), flags);
  writeChars(xls, text, flags & highByteFlag);
}

}  // namespace celvo::biff
