/*
 * Reads an XML part into a growing window of UTF-8 text. The constructor settles the encoding,
 * first from the leading bytes and then from the XML declaration. UTF-8 and ASCII input stays a
 * stream, which fill and extend lengthen and drop shortens at the front. UTF-16 and Latin-1 input
 * is read to its end and converted at once, after which there is nothing left to read.
 */
#include "ooxml/xml_input.h"

#include <algorithm>

#include "common/error.h"
#include "common/unicode.h"
#include "ooxml/xml_errors.h"

namespace celvo::ooxml {
namespace {

using namespace std::string_view_literals;

constexpr size_t firstRead = 4096;
constexpr size_t largestRead = 64 * 1024;

/// The value of a pseudo-attribute of the XML declaration, in lower case; empty when there is none.
std::string declared(std::string_view text, std::string_view name) {
  if (!text.starts_with("<?xml ")) return {};
  // Cut at the end of the declaration, so that attributes of the root element are not taken for
  // its own.
  text = text.substr(0, text.find("?>"));
  // If `name` is absent, the search starts at npos and finds nothing, so the next line covers that
  // case too.
  const size_t quote = text.find_first_of("\"'", text.find(name));
  if (quote == std::string_view::npos) return {};
  std::string value(text.substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1));
  for (char& c : value) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return value;
}

}  // namespace

XmlInput::XmlInput(ByteSource& source) : source_(source) {
  fill(firstRead);
  if (text_.empty()) throw cverror(errors::empty);

  // The sv suffix keeps the null character in the literal; as a C string it would end there.
  // Without a byte-order mark, the null beside the "<" shows the byte order.
  const bool isBigEndian = text_.starts_with("\xFE\xFF") || text_.starts_with("\0<"sv);
  const bool isUtf16 = isBigEndian || text_.starts_with("\xFF\xFE") || text_.starts_with("<\0"sv);
  if (isUtf16) decodeUtf16(isBigEndian);
  // This follows the decoding because a UTF-16 mark has the same three bytes once it is UTF-8, and
  // precedes `declared`, which expects the declaration at the very start.
  if (text_.starts_with("\xEF\xBB\xBF")) drop(3);

  const std::string version = declared(text_, "version");
  if (!version.empty() && !version.starts_with("1.")) throw cverror(errors::unsupportedVersion);

  const std::string encoding = declared(text_, "encoding");
  if (isUtf16 || encoding.empty() || encoding == "utf-8" || encoding == "utf8" || encoding == "us-ascii") return;
  // The leading bytes have already shown that this is not UTF-16.
  if (encoding.starts_with("utf-16")) throw cverror(errors::encodingMismatch);
  if (encoding != "iso-8859-1") throw cverror(errors::unsupportedEncoding);
  decodeLatin1();
}

void XmlInput::fill(size_t size) {
  while (!atEnd_ && text_.size() < size) {
    const size_t filled = text_.size();
    // Room is made for the read and cut back to what arrived. A short read is not the end; only a
    // count of 0 is.
    text_.resize(std::min(size, filled + largestRead));
    const size_t count = source_.read(text_.data() + filled, text_.size() - filled);
    text_.resize(filled + count);
    atEnd_ = count == 0;
  }
}

bool XmlInput::extend() {
  if (atEnd_) return false;
  // After everything has been dropped, twice the size is 0 and fill would read nothing, so
  // fillToEnd would never finish; firstRead prevents that.
  fill(std::max(2 * text_.size(), firstRead));
  return true;
}

void XmlInput::fillToEnd() {
  while (extend()) {
  }
}

void XmlInput::decodeUtf16(bool isBigEndian) {
  fillToEnd();
  std::u16string units(text_.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    // Big-endian 00 3C gives high 0x00 and low 0x3C, the unit for "<". The casts keep bytes from
    // 0x80 up from becoming negative.
    const auto high = static_cast<unsigned char>(text_[2 * i + (isBigEndian ? 0 : 1)]);
    const auto low = static_cast<unsigned char>(text_[2 * i + (isBigEndian ? 1 : 0)]);
    units[i] = static_cast<char16_t>(high << 8 | low);
  }
  text_ = fromUtf16(units);
}

void XmlInput::decodeLatin1() {
  fillToEnd();
  std::string decoded;
  // A Latin-1 byte is its own code point: 0xE9 is U+00E9.
  for (const char c : text_) appendCodePoint(decoded, static_cast<unsigned char>(c));
  text_ = std::move(decoded);
}

}  // namespace celvo::ooxml
