#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ooxml/byte_stream.h"
#include "ooxml/element.h"

namespace celvo::ooxml {

class XmlWriter;

/// A list of elements that is too long to be held as a tree: {"sheetData", "row"}, or {"", "si"} for children of the
/// root. The items pass through a callback on reading and come from one on writing; the document holds the rest.
struct StreamedList {
  std::string_view container;
  std::string_view item;
};

/// One XML part. Everything that was read is kept in place, understood or not: elements, attributes, comments and
/// namespace declarations. Elements stay valid when the document is moved; a copy shares nothing.
///
/// Roots are named with their usual prefix: "x:worksheet", "xdr:wsDr", "a:theme", "rel:Relationships", "ct:Types".
/// Reading takes UTF-8, UTF-16 and ISO-8859-1, and throws cverror with one of the texts of xml_errors.h.
class Document {
 public:
  /// A new part: an empty root with the declarations usual for it.
  Document(Flavour flavour, std::string_view rootName);

  /// Reads a whole part. Another root, or one of the other flavour, is refused; no flavour accepts either.
  static Document read(ByteSource& source, std::optional<Flavour> flavour, std::string_view rootName);
  static Document read(std::string_view bytes, std::optional<Flavour> flavour, std::string_view rootName);

  /// Reads a part in small batches, handing each item of `list` to `onItem`; the element dies when that returns.
  /// The root is checked before the first item.
  static Document read(ByteSource& source, std::optional<Flavour> flavour, std::string_view rootName, StreamedList list,
                       const std::function<void(Element)>& onItem);

  /// Turns markup from Element::xml back into elements: they are the children of the result's root, which repeats
  /// the name of `scope` and the declarations in force there.
  static Document fragment(Element scope, std::string_view markup);

  Document(const Document& other);
  Document(Document&&) noexcept = default;
  Document& operator=(Document other) noexcept;
  ~Document() = default;

  Element root() const { return Element(tree_->document_element()); }
  Flavour flavour() const { return root().flavour(); }

  /// Writes the XML declaration and the document, as UTF-8.
  void write(ByteSink& sink) const;
  /// The same, with the items that `writeItems` writes in front of whatever else the container holds. The container
  /// must exist.
  void write(ByteSink& sink, StreamedList list, const std::function<void(XmlWriter&)>& writeItems) const;
  std::string xml() const;

 private:
  explicit Document(std::unique_ptr<pugi::xml_document> tree) : tree_(std::move(tree)) {}

  std::unique_ptr<pugi::xml_document> tree_;
};

}  // namespace celvo::ooxml
