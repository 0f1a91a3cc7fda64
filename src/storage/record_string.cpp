#include "storage/record_string.h"

#include <algorithm>
#include <array>

#include "common/error.h"
#include "common/unicode.h"

namespace celvo {
namespace {

constexpr char32_t firstSupplementary = 0x10000;
constexpr uint16_t leadSurrogate = 0xD800;
constexpr uint16_t trailSurrogate = 0xDC00;
constexpr unsigned surrogateBits = 10;
constexpr uint16_t firstNonAscii = 0x80;
constexpr uint16_t firstThreeByte = 0x800;
constexpr size_t maxUtf8PerUnit = 3;

using CharBuffer = std::array<uint8_t, 512>;

/// Stores the characters of `text` from `position` on, as many as fit whole into `target`. Returns the bytes used.
ByteView encodeChars(std::string_view text, size_t& position, bool highByte, std::span<uint8_t> target) {
  const size_t width = highByte ? 2 : 1;
  size_t used = 0;
  const auto put = [&](char32_t unit) {
    target[used++] = static_cast<uint8_t>(unit);
    if (highByte) target[used++] = static_cast<uint8_t>(unit >> 8);
  };
  while (position < text.size() && used + width <= target.size()) {
    if (isAscii(text[position])) {
      put(static_cast<char32_t>(text[position++]));
      continue;
    }
    size_t next = position;
    const char32_t c = nextCodePoint(text, next);
    if (c < firstSupplementary) {
      put(c);
    } else {
      if (used + 2 * width > target.size()) break;
      put(leadSurrogate + ((c - firstSupplementary) >> surrogateBits));
      put(trailSurrogate + (c & ((1u << surrogateBits) - 1)));
    }
    position = next;
  }
  return target.first(used);
}

/// What the readers of characters differ in.
struct CharRules {
  const CodePage* biff5;    ///< The code page of BIFF5's bytes, which have no flags byte in a CONTINUE record.
  const char* dataIsEmpty;  ///< The failure for a CONTINUE record without characters; null to pass over it.
};

bool readCharChunks(Cursor& in, size_t cch, bool highByte, std::string& out, const CharRules& rules) {
  bool anyHighByte = highByte;
  while (cch > 0) {
    if (in.empty()) {
      if (!in.checkContinue()) in.fail("error in XLUnicodeString record #1");
      if (!rules.biff5) highByte = in.u8() & highByteFlag;
      if (in.empty() && rules.dataIsEmpty) throw cverror(rules.dataIsEmpty);
      anyHighByte |= highByte;
    }
    const size_t width = highByte ? 2 : 1;
    const size_t size = std::min(cch * width, in.left());
    if (size % width != 0) in.fail("error in XLUnicodeString record #2");
    const ByteView chars = in.view(size);
    rules.biff5 ? rules.biff5->append(out, asChars(chars)) : appendStoredChars(out, chars, highByte);
    cch -= size / width;
  }
  return anyHighByte;
}

}  // namespace

void appendStoredChars(std::string& out, ByteView chars, bool highByte) {
  if (!highByte && isAscii(asChars(chars))) {
    out += asChars(chars);
    return;
  }
  const size_t width = highByte ? 2 : 1;
  const size_t count = chars.size() / width;
  // Room for the most that a unit can take, written in place and cut to what was used. A surrogate, which may join
  // the text before it, takes the general way.
  size_t end = out.size();
  out.resize(end + count * maxUtf8PerUnit);
  char* next = out.data() + end;
  for (size_t i = 0; i < count; ++i) {
    const uint16_t unit = highByte ? loadLittleEndian<uint16_t>(&chars[i * width]) : chars[i];
    if (unit < firstNonAscii) {
      *next++ = static_cast<char>(unit);
    } else if (unit < firstThreeByte) {
      *next++ = static_cast<char>(0xC0 | unit >> 6);
      *next++ = static_cast<char>(0x80 | (unit & 0x3F));
    } else if (!isSurrogate(unit)) {
      *next++ = static_cast<char>(0xE0 | unit >> 12);
      *next++ = static_cast<char>(0x80 | (unit >> 6 & 0x3F));
      *next++ = static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      end = static_cast<size_t>(next - out.data());
      const size_t room = out.size() - end;
      out.resize(end);
      appendCodePoint(out, unit);
      end = out.size();
      out.resize(end + room);
      next = out.data() + end;
    }
  }
  out.resize(static_cast<size_t>(next - out.data()));
}

bool readChars(Cursor& in, size_t cch, bool highByte, std::string& out) {
  return readCharChunks(in, cch, highByte, out, {.biff5 = nullptr, .dataIsEmpty = nullptr});
}

void writeChars(XlsWriter& out, std::string_view text, bool highByte) {
  CharBuffer buffer;
  for (size_t position = 0; position < text.size();) {
    const ByteView chars = encodeChars(text, position, highByte, {buffer.data(), std::min(buffer.size(), out.left())});
    if (chars.empty()) out.writeContinue().u8(highByte ? highByteFlag : 0);
    out.bytes(chars);
  }
}

void writeChars(ByteWriter& out, std::string_view text, bool highByte) {
  CharBuffer buffer;
  for (size_t position = 0; position < text.size();) out.bytes(encodeChars(text, position, highByte, buffer));
}

void RecordString::assign(std::string_view text, size_t maxCch, const char* tooLong) {
  const size_t cch = utf16Length(text);
  if (cch > maxCch) throw cverror(tooLong);
  text_ = text;
  cch_ = static_cast<uint32_t>(cch);
  flags_ = highByteFlag;
}

void RecordString::clear() {
  text_.clear();
  cch_ = 0;
  flags_ = 0;
}

void RecordString::readBody(Cursor& in, size_t cch, const CodePage* biff5, const char* dataIsEmpty) {
  if (!biff5) flags_ = in.u8();
  if (readCharChunks(in, cch, highByte(), text_, {biff5, dataIsEmpty})) flags_ |= highByteFlag;
  cch_ = static_cast<uint32_t>(cch);
  if (biff5) takeBiff8Form(*biff5);
}

void RecordString::takeBiff8Form(const CodePage& codePage) {
  // A code page of one byte a character gives one character of the first plane for each byte, so the count stays;
  // one of two bytes gives fewer. In UTF-8 a character beyond Latin-1 begins with a byte above 0xC3.
  if (codePage.doubleByte()) cch_ = static_cast<uint32_t>(utf16Length(text_));
  constexpr uint8_t lastLatin1Lead = 0xC3;
  const bool latin1 = std::ranges::none_of(text_, [](char c) { return static_cast<uint8_t>(c) > lastLatin1Lead; });
  flags_ = latin1 ? 0 : highByteFlag;
}

void XLUnicodeString::setString(std::string_view text) { assign(text, UINT16_MAX, messages::stringTooLong); }

void XLUnicodeString::read(Cursor& in, const CodePage* biff5, bool shortCount) {
  clear();
  const size_t cch = shortCount ? in.u8() : in.u16();
  if (cch > 0 || !in.empty()) readBody(in, cch, biff5, "XLUnicodeString::read(): data is empty");
}

void XLUnicodeStringNoCch::setString(std::string_view text) { assign(text, UINT32_MAX, messages::stringTooLong); }

void XLUnicodeStringNoCch::read(Cursor& in, size_t cch, const CodePage* biff5) {
  clear();
  if (cch > 0) readBody(in, cch, biff5, "XLUnicodeStringNoCch::read(): data is empty");
}

void ShortXLUnicodeString::setString(std::string_view text) { assign(text, UINT8_MAX, tooLong); }

void ShortXLUnicodeString::read(Cursor& in, const CodePage* biff5) {
  clear();
  cch_ = in.u8();
  if (biff5) {
    biff5->append(text_, asChars(in.view(cch_)));
    return takeBiff8Form(*biff5);
  }
  flags_ = in.u8();
  appendStoredChars(text_, in.view(size_t{cch_} * (highByte() ? 2 : 1)), highByte());
}

}  // namespace celvo
