/*
 * Holds the formats in record order with a map from id to position, and hands out ids for new
 * codes. Reading and adding both end in `append`, which keeps the two in step.
 */
#include "biff/book/number_formats.h"

#include "common/error.h"
#include "common/reserve.h"
#include "common/text_limits.h"

namespace celvo::biff {
namespace {

/// Some writers count more characters than they put into the record. Returns those that are there, or nothing for a
/// code that is whole.
std::optional<std::string> shortenedCode(Cursor code) {
  constexpr size_t headerSize = 3;
  if (code.left() < headerSize) return std::nullopt;
  const size_t cch = code.u16();
  const bool highByte = code.u8() & highByteFlag;
  // A count of 10 two-byte characters needs 20 bytes; if only 12 are left, the rest of the record
  // is taken as the text.
  if (cch * (highByte ? 2 : 1) <= code.left()) return std::nullopt;
  std::string text;
  appendStoredChars(text, code.rest(), highByte);
  return text;
}

}  // namespace

std::optional<std::string_view> NumberFormats::code(int id) const {
  const auto found = positionOfId_.find(id);
  if (found == positionOfId_.end()) return std::nullopt;
  return formats_[found->second].stFormat.text();
}

std::optional<int> NumberFormats::find(std::string_view code) const {
  const auto found = std::ranges::find(formats_, code,
                                       [](const Format& format) -> std::string_view { return format.stFormat.text(); });
  if (found == formats_.end()) return std::nullopt;
  return found->ifmt;
}

int NumberFormats::add(std::string_view code) {
  // Looking first means that a code already in the book is found even if it exceeds the length
  // limit.
  if (const std::optional<int> known = find(code)) return *known;
  checkUnits(code, maxNumberFormat);
  Format format{firstCustomId, XLUnicodeString(code)};
  // If 164 has a code and 165 is reserved, the result is 166. With all ids up to 392 taken, the
  // loop stops at 393 and the check below fails.
  while ((positionOfId_.contains(format.ifmt) || reserved_.contains(format.ifmt)) && format.ifmt <= lastCustomId) {
    ++format.ifmt;
  }
  if (format.ifmt > lastCustomId) throw cverror(messages::tooManyNumberFormats);
  return append(std::move(format));
}

int NumberFormats::append(Format format) {
  reserveOneMore(formats_);
  // `emplace` leaves an existing id alone, so `code` keeps answering with the first record, while
  // a repeated one still stays in the list and is written.
  positionOfId_.emplace(format.ifmt, formats_.size());
  return formats_.emplace_back(std::move(format)).ifmt;
}

void NumberFormats::read(const Record& record, const CodePage* biff5) {
  record.body("Format").require(record.size() > sizeof(uint16_t));
  Cursor in = record.continued();
  Format format{in.u16(), {}};
  const bool continues = record.reader->peekId() == RecordId::Continue;
  // With a Continue record next, the missing characters may be there, so a count beyond this
  // record is no sign of a short code.
  if (const auto code = biff5 != nullptr || continues ? std::nullopt : shortenedCode(in)) {
    format.stFormat.setString(*code);
  } else {
    format.stFormat.read(in, biff5, biff5 != nullptr);
  }
  append(std::move(format));
}

void NumberFormats::write(XlsWriter& xls) const {
  for (const Format& format : formats_) format.stFormat.write(xls.record(RecordId::Format).u16(format.ifmt));
}

}  // namespace celvo::biff
