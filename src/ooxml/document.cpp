/*
 * Builds, reads, copies and writes an XML part held as a pugixml tree. Reading parses text and
 * hands the finished tree to the private constructor, with parseWithRoot() checking the root where
 * one is expected. A long list bypasses the tree: ListReader takes the items out on reading, and
 * writeAround() calls back for them in the middle of the output. Plain writing takes the same path
 * with a callback that writes nothing.
 */
#include "ooxml/document.h"

#include "common/error.h"
#include "ooxml/list_reader.h"
#include "ooxml/parser.h"
#include "ooxml/scope.h"
#include "ooxml/xml_errors.h"
#include "ooxml/xml_input.h"
#include "ooxml/xml_writer.h"

namespace celvo::ooxml {
namespace {

constexpr std::string_view xmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::unique_ptr<pugi::xml_document> parseWithRoot(std::string_view text, std::optional<Flavour> flavour,
                                                  std::string_view rootName) {
  auto tree = parseDocument(text);
  const Element root(tree->document_element());
  // A prefix can be bound to any namespace, so the URI it has in this document is compared with
  // that of the wanted flavour.
  const bool fits =
      root.is(rootName) && (!flavour || resolvePrefix(root.node(), root.prefix()) == root.space()->uri(*flavour));
  if (!fits) throw cverror(errors::elementNotFound);
  return tree;
}

/// Writes `node`, which is `container` or its parent, with the items at the start of the container.
void writeAround(XmlWriter& out, pugi::xml_node node, Element container,
                 const std::function<void(XmlWriter&)>& writeItems) {
  out.start(node.name());
  for (pugi::xml_attribute attribute : node.attributes()) out.attribute(attribute.name(), attribute.value());
  if (node == container.node()) {
    // The items get the prefix that the container has in this document. It is cleared before the
    // kept children follow, whose names already include theirs.
    out.setPrefix(container.prefix());
    writeItems(out);
    out.setPrefix({});
  }
  for (pugi::xml_node child : node.children()) {
    if (child == container.node()) {
      writeAround(out, child, container, writeItems);
    } else {
      out.node(child);
    }
  }
  out.end(node.name());
}

}  // namespace

Document::Document(Flavour flavour, std::string_view rootName) : tree_(std::make_unique<pugi::xml_document>()) {
  const QualifiedName name(rootName);
  const bool isDrawing = name.prefix == "xdr" || name.prefix == "a";
  // "xdr:wsDr" keeps its prefix in the element name, while "x:worksheet" becomes worksheet, whose
  // namespace is declared below with an empty prefix.
  const pugi::xml_node root = appendElement(*tree_, std::string(isDrawing ? rootName : name.local));
  const auto declare = [&](std::string_view prefix, std::string_view usualPrefix) {
    appendAttribute(root, declarationName(prefix), namespaceWithPrefix(usualPrefix)->uri(flavour));
  };
  if (isDrawing) {
    for (const char* prefix : {"a", "xdr", "r"}) declare(prefix, prefix);
    return;
  }
  declare("", name.prefix);
  if (name.prefix == "x") {
    for (const char* prefix : {"r", "xdr"}) declare(prefix, prefix);
  }
}

Document Document::read(ByteSource& source, std::optional<Flavour> flavour, std::string_view rootName) {
  XmlInput input(source);
  input.fillToEnd();
  return Document(parseWithRoot(input.text(), flavour, rootName));
}

Document Document::read(std::string_view bytes, std::optional<Flavour> flavour, std::string_view rootName) {
  MemorySource source(bytes);
  return read(source, flavour, rootName);
}

Document Document::read(ByteSource& source, std::optional<Flavour> flavour, std::string_view rootName,
                        StreamedList list, const std::function<void(Element)>& onItem) {
  ListReader reader(source, list);
  // The tree made here is dropped; the call is there for its exception and must stay ahead of
  // readRest(), which is given onItem.
  parseWithRoot(reader.readRoot(), flavour, rootName);
  return Document(parseDocument(reader.readRest(onItem)));
}

Document Document::fragment(Element scope, std::string_view markup) {
  const std::string name = scope.node().name();
  std::string text = "<" + name;
  // The markup is parsed away from its old ancestors, so without these declarations its prefixes
  // would be unbound.
  for (const auto& [prefix, uri] : declarationsInScope(scope.node()))
    text += attributeXml(declarationName(prefix), uri);
  text.append(">").append(markup).append("</" + name + ">");
  return Document(parseDocument(text));
}

Document::Document(const Document& other) : tree_(std::make_unique<pugi::xml_document>()) {
  // Goes over all top nodes and not just the root, so comments beside the root are copied too.
  for (pugi::xml_node node : other.tree_->children()) appendCopy(*tree_, node);
}

Document& Document::operator=(Document other) noexcept {
  // `other` is already a copy or a moved document, so nothing can fail here, self-assignment
  // works, and the old tree is freed together with `other`.
  tree_.swap(other.tree_);
  return *this;
}

void Document::write(ByteSink& sink) const {
  write(sink, {}, [](XmlWriter&) {});
}

void Document::write(ByteSink& sink, StreamedList list, const std::function<void(XmlWriter&)>& writeItems) const {
  // Without a container name the root is the container, and the items become its first children.
  const Element container = list.container.empty() ? root() : root().child(list.container);
  XmlWriter out(sink);
  out.markup(xmlDeclaration);
  for (pugi::xml_node node : tree_->children()) {
    if (node.type() == pugi::node_element) {
      writeAround(out, node, container, writeItems);
    } else {
      out.node(node);
    }
  }
  out.flush();
}

std::string Document::xml() const {
  std::string text;
  StringSink sink(text);
  write(sink);
  return text;
}

}  // namespace celvo::ooxml
