/*
 * Serialises markup into a fixed buffer that is emptied into a sink whenever the next bytes do not
 * fit. Element content closes a start tag that is still open, so attributes have to be written
 * before it. Text and attribute values pass through putEscaped, while whole nodes are walked by
 * putNode. The last bytes reach the sink only through flush, which a user of the writer must call
 * at the end.
 */
#include "ooxml/xml_writer.h"

#include "common/error.h"
#include "common/unicode.h"
#include "ooxml/xml_errors.h"

namespace celvo::ooxml {
namespace {

constexpr char32_t replacement = 0xFFFD;

// Bytes of multi-byte characters fail this test whether char is signed or not. Quotes, tabs and
// line ends fail it too, as `escape` decides about them by context.
bool isPlainAscii(char c) { return c >= ' ' && c <= '~' && c != '&' && c != '<' && c != '>' && c != '"'; }

bool isForbidden(char32_t c) {
  return (c < ' ' && c != '\t' && c != '\n' && c != '\r') || isSurrogate(c) || c == 0xFFFE || c == 0xFFFF;
}

/// What stands for `c` in the file; empty when it stands for itself.
std::string escape(char32_t c, bool inAttribute) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    // An XML parser turns a raw carriage return into a line feed, and a raw tab or line feed in an
    // attribute into a space. References bring them back unchanged.
    case '\r':
      return "&#13;";
    case '"':
      return inAttribute ? "&quot;" : "";
    case '\t':
      return inAttribute ? "&#9;" : "";
    case '\n':
      return inAttribute ? "&#10;" : "";
    // An empty result would copy the source bytes, which may be the malformed ones that were
    // decoded to this character.
    case replacement:
      return "\xEF\xBF\xBD";
    default:
      break;
  }
  if (!isForbidden(c)) return {};
  std::string code = "_x";
  // Four hexadecimal digits are enough, since no forbidden character is above 0xFFFF: U+000B
  // becomes _x000B_.
  for (int shift = 12; shift >= 0; shift -= 4) code += "0123456789ABCDEF"[c >> shift & 0xF];
  return code + '_';
}

}  // namespace

// Members are initialised in the order of their declaration, so buffer_, next_ and end_ must stay
// in that order.
XmlWriter::XmlWriter(ByteSink& sink, size_t bufferSize)
    : sink_(sink), buffer_(new char[bufferSize]), next_(buffer_.get()), end_(next_ + bufferSize) {}

void XmlWriter::setPrefix(std::string_view prefix) {
  prefix_ = prefix;
  if (!prefix_.empty()) prefix_ += ':';
}

XmlWriter& XmlWriter::attribute(std::string_view name, std::string_view value) {
  put(" ");
  put(name);
  put("=\"");
  putEscaped(value, true);
  put("\"");
  return *this;
}

XmlWriter& XmlWriter::text(std::string_view text) {
  // Returning before closeStartTag leaves the element open, so that `end` can still write it as an
  // empty tag.
  if (text.empty()) return *this;
  closeStartTag();
  putEscaped(text, false);
  return *this;
}

XmlWriter& XmlWriter::node(pugi::xml_node node) {
  closeStartTag();
  // Names are written as the document has them, without the prefix from setPrefix.
  putNode(node, 1);
  return *this;
}

void XmlWriter::flush() {
  const std::string_view filled(buffer_.get(), static_cast<size_t>(next_ - buffer_.get()));
  // The buffer is reset before the write, so bytes whose write throws are not sent again by a
  // later flush.
  next_ = buffer_.get();
  if (!filled.empty()) sink_.write(filled);
}

void XmlWriter::putLarge(std::string_view bytes) {
  flush();
  // Flushing first keeps the order. With a buffer of 128 that holds 100 bytes, 50 more go into the
  // emptied buffer, while 200 go straight to the sink.
  if (bytes.size() > static_cast<size_t>(end_ - next_)) return sink_.write(bytes);
  put(bytes);
}

void XmlWriter::putEscaped(std::string_view text, bool inAttribute) {
  // Everything before `written` has been put. Characters that stand for themselves are only passed
  // over and go out in one run: "a<b" is put as "a", "&lt;" and "b".
  size_t written = 0;
  for (size_t at = 0; at < text.size();) {
    if (isPlainAscii(text[at])) {
      ++at;
      continue;
    }
    const size_t begin = at;
    const std::string escaped = escape(nextCodePoint(text, at), inAttribute);
    if (escaped.empty()) continue;
    put(text.substr(written, begin - written));
    put(escaped);
    written = at;
  }
  put(text.substr(written));
}

void XmlWriter::putNode(pugi::xml_node node, int depth) {
  switch (node.type()) {
    case pugi::node_element:
      break;
    case pugi::node_pcdata:
    case pugi::node_cdata:
      return putEscaped(node.value(), false);
    case pugi::node_comment:
      return put("<!--" + std::string(node.value()) + "-->");
    case pugi::node_pi:
      return put("<?" + std::string(node.name()) + " " + node.value() + "?>");
    default:
      return;
  }
  // Only elements get this far, so text inside an element at depth 256 is still written.
  if (depth > maxDepth) throw cverror(errors::badlyFormed);
  put("<");
  put(node.name());
  for (pugi::xml_attribute item : node.attributes()) attribute(item.name(), item.value());
  // An element from parseBatch holds its text as its own value and may have no child, so both are
  // tested.
  if (!node.first_child() && !*node.value()) return put("/>");
  put(">");
  putEscaped(node.value(), false);
  for (pugi::xml_node child : node.children()) putNode(child, depth + 1);
  put("</");
  put(node.name());
  put(">");
}

std::string attributeXml(std::string_view name, std::string_view value) {
  constexpr size_t bufferSize = 128;
  std::string markup;
  StringSink sink(markup);
  // A value longer than the buffer is handled by putLarge, so bufferSize is no limit on the
  // length.
  XmlWriter(sink, bufferSize).attribute(name, value).flush();
  return markup;
}

}  // namespace celvo::ooxml
