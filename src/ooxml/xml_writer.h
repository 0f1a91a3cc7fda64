#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "ooxml/byte_stream.h"
#include "ooxml/element.h"

namespace celvo::ooxml {

/// Writes XML through a small buffer into a sink. Whatever text it is given, the output is well-formed: a carriage
/// return becomes a character reference, a character that XML forbids becomes _xHHHH_ (ECMA-376 22.9.2.19), and
/// bytes that are not UTF-8 become U+FFFD.
///
///     out.start("si").start("t").attribute("xml:space", "preserve").text(" a").end("t").end("si");
class XmlWriter {
 public:
  explicit XmlWriter(ByteSink& sink, size_t bufferSize = 64 * 1024);

  /// The prefix that start and end put before names: that of the streamed container.
  void setPrefix(std::string_view prefix);

  XmlWriter& start(std::string_view name) {
    closeStartTag();
    put("<");
    putName(name);
    inStartTag_ = true;
    return *this;
  }
  XmlWriter& end(std::string_view name) {
    if (inStartTag_) {
      put("/>");
      inStartTag_ = false;
    } else {
      put("</");
      putName(name);
      put(">");
    }
    return *this;
  }

  /// An attribute of the element just started.
  XmlWriter& attribute(std::string_view name, std::string_view value);
  template <Scalar T>
  XmlWriter& attribute(std::string_view name, T value) {
    return plainAttribute(name, ValueText(value).view());
  }
  /// The same for a value that is known to need no escapes.
  XmlWriter& plainAttribute(std::string_view name, std::string_view value) {
    put(" ");
    put(name);
    put("=\"");
    put(value);
    put("\"");
    return *this;
  }
  /// Attributes that are markup already, each with its leading space: see attributeXml.
  XmlWriter& attributeMarkup(std::string_view attributes) {
    put(attributes);
    return *this;
  }

  XmlWriter& text(std::string_view text);
  /// Content that is markup already, or text that is known to need no escapes.
  XmlWriter& markup(std::string_view content) {
    if (content.empty()) return *this;
    closeStartTag();
    put(content);
    return *this;
  }
  /// A node of a document with all that it holds.
  XmlWriter& node(pugi::xml_node node);
  XmlWriter& element(Element element) { return node(element.node()); }

  /// Hands the buffered bytes to the sink. The destructor does not.
  void flush();

 private:
  void put(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(end_ - next_)) return putLarge(bytes);
    next_ = std::copy(bytes.begin(), bytes.end(), next_);
  }
  void putName(std::string_view name) {
    if (!prefix_.empty()) put(prefix_);
    put(name);
  }
  void closeStartTag() {
    if (inStartTag_) put(">");
    inStartTag_ = false;
  }
  void putLarge(std::string_view bytes);
  void putEscaped(std::string_view text, bool inAttribute);
  void putNode(pugi::xml_node node, int depth);

  ByteSink& sink_;
  std::unique_ptr<char[]> buffer_;
  char* next_;
  char* end_;
  std::string prefix_;
  bool inStartTag_ = false;
};

/// ` name="value"`, escaped.
std::string attributeXml(std::string_view name, std::string_view value);

}  // namespace celvo::ooxml
