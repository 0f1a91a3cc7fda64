/*
 * Reads and edits elements of a pugixml tree by names that don't depend on the prefixes a file
 * happens to use. Lookups go through matches, which resolves a node's prefix to a URI and compares
 * that with the parent's namespace or with the table of known ones. Additions work the other way:
 * childName and declare turn a usual prefix into one that is in scope, adding a declaration to the
 * root when there is none, and putInOrder then moves the appended node to its place. Nothing is
 * cached, so prefixes and flavour are worked out from the tree on each call.
 */
#include "ooxml/element.h"

#include "common/str_util.h"
#include "ooxml/child_order.h"
#include "ooxml/parser.h"
#include "ooxml/scope.h"
#include "ooxml/xml_writer.h"

namespace celvo::ooxml {
namespace {

// Null both for a prefix that nothing in scope declares and for a URI that the table doesn't hold.
const Namespace* namespaceAt(pugi::xml_node node, std::string_view prefix) {
  const auto uri = resolvePrefix(node, prefix);
  return uri ? namespaceWithUri(*uri) : nullptr;
}

bool hasDeclarations(pugi::xml_node node) {
  for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
    if (declaredPrefix(attribute.name())) return true;
  }
  return false;
}

// Compares URIs rather than table entries, so it also works for namespaces that the table doesn't
// know.
bool inSameNamespace(pugi::xml_node node, pugi::xml_node context) {
  const std::string_view prefix = Element(node).prefix();
  const std::string_view contextPrefix = Element(context).prefix();
  // A direct child with the same prefix and no declarations of its own must resolve as its parent
  // does, which spares the common case two walks up the tree.
  if (prefix == contextPrefix && node.parent() == context && !hasDeclarations(node)) return true;
  return resolvePrefix(node, prefix) == resolvePrefix(context, contextPrefix);
}

/// Whether `node` is an element of that name, a name without a prefix being in the namespace of `context`.
bool matches(pugi::xml_node node, const QualifiedName& name, pugi::xml_node context) {
  // Text, comments and the null node all stop here, so the code below can rely on having an
  // element.
  if (node.type() != pugi::node_element) return false;
  if (name.local.empty()) return true;
  if (Element(node).name() != name.local) return false;
  if (name.prefix.empty()) return inSameNamespace(node, context);
  // The table's prefix is compared, not the file's: with the DrawingML namespace declared as "d",
  // the node "d:xfrm" matches the name "a:xfrm".
  const Namespace* space = Element(node).space();
  return space && space->prefix == name.prefix;
}

// Starts with `node` itself and goes on through its later siblings. Running off the end leaves a
// null node, which becomes the null view that callers test for.
Element firstMatch(pugi::xml_node node, const QualifiedName& name) {
  const pugi::xml_node parent = node.parent();
  while (node && !matches(node, name, parent)) node = node.next_sibling();
  return Element(node);
}

// `context` stays the element where the search began at every depth, so a name without a prefix
// means that element's namespace and not the one of each nested parent. Adding a match before
// going into it gives document order.
void collect(pugi::xml_node node, const QualifiedName& name, pugi::xml_node context, std::vector<Element>& found) {
  for (pugi::xml_node child : node.children()) {
    if (matches(child, name, context)) found.emplace_back(child);
    collect(child, name, context, found);
  }
}

std::string joinName(std::string_view prefix, std::string_view local) {
  return prefix.empty() ? std::string(local) : std::string(prefix).append(":").append(local);
}

/// The name that the file gives a new child of `parent`.
std::string childName(Element parent, const QualifiedName& name) {
  // A child in the parent's namespace takes over the parent's prefix: "c" under "x:row" becomes
  // "x:c", and under "row" it stays "c".
  if (name.prefix.empty()) return joinName(parent.prefix(), name.local);
  // The prefix must be one from the table, as the pointer is dereferenced. An element may use the
  // default namespace, hence the true.
  return joinName(parent.declare(*namespaceWithPrefix(name.prefix), true), name.local);
}

/// A markup-compatibility wrapper takes the place of the element that it offers.
int rankOf(Element child, const ChildOrder& order) {
  // For a wrapper, the name comes from the first element inside its first child element.
  return order.rank(child.name() == "AlternateContent" ? child.child().child().name() : child.name());
}

/// Moves a last child in front of the siblings that the schema puts after it.
Element putInOrder(pugi::xml_node node) {
  // Expects `node` to be the last child, since only earlier siblings are looked at. With siblings
  // of ranks 1, 3 and 5 and a new node of rank 3, the walk notes 5 as successor, stops at 3 and
  // moves the node between them. Stopping at an equal rank is what keeps children of one name in
  // the order they were added.
  const ChildOrder order(Element(node.parent()).name());
  const int rank = rankOf(Element(node), order);
  if (rank == ChildOrder::unknown) return Element(node);
  pugi::xml_node successor;
  for (pugi::xml_node sibling = node.previous_sibling(); sibling; sibling = sibling.previous_sibling()) {
    const int siblingRank = rankOf(Element(sibling), order);
    // A sibling the schema order doesn't list neither stops the walk nor serves as the place to
    // insert.
    if (siblingRank == ChildOrder::unknown) continue;
    if (siblingRank <= rank) break;
    successor = sibling;
  }
  if (successor) node.parent().insert_move_before(node, successor);
  return Element(node);
}

/// Adds to `parent` what `source` spells with usual prefixes.
Element addTranslated(Element parent, pugi::xml_node source) {
  // The source's prefixes are read as usual prefixes and never resolved, so the markup needs no
  // declarations; add and set put in the prefixes that the target file uses.
  const Element added = parent.add(source.name());
  for (pugi::xml_attribute attribute : source.attributes()) added.set(attribute.name(), attribute.value());
  // Text is copied only from an element without child elements; text that stands beside child
  // elements is not carried over.
  if (!Element(source).child()) return added.setText(Element(source).text());
  for (Element child : Element(source).children()) addTranslated(added, child.node());
  return added;
}

bool isText(pugi::xml_node node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

}  // namespace

bool Element::is(std::string_view name) const { return matches(node_, QualifiedName(name), node_.parent()); }

const Namespace* Element::space() const { return namespaceAt(node_, prefix()); }

// Judged by the root's namespace alone. An unknown namespace counts as transitional, and so does
// one whose two URIs are the same, such as that of "rel".
Flavour Element::flavour() const {
  Element root = *this;
  while (root.parent()) root = root.parent();
  const Namespace* space = root.space();
  const bool isStrict = space && resolvePrefix(root.node_, root.prefix()) != space->transitionalUri;
  return isStrict ? Flavour::strict : Flavour::transitional;
}

pugi::xml_attribute Element::attribute(std::string_view name) const {
  const QualifiedName wanted(name);
  for (pugi::xml_attribute attribute = node_.first_attribute(); attribute; attribute = attribute.next_attribute()) {
    // An attribute without a prefix is in no namespace, whatever the default one is, so the plain
    // name is compared as it stands.
    if (wanted.prefix.empty()) {
      if (name == attribute.name()) return attribute;
    } else if (const QualifiedName found(attribute.name()); found.local == wanted.local && !found.prefix.empty()) {
      // Resolved only once the local name agrees, which keeps the walk up the tree for real
      // candidates.
      const Namespace* space = namespaceAt(node_, found.prefix);
      if (space && space->prefix == wanted.prefix) return attribute;
    }
  }
  return {};
}

// An attribute that is present but empty gives an empty view, not nullopt. The view points into
// the tree.
std::optional<std::string_view> Element::find(std::string_view name) const {
  const pugi::xml_attribute found = attribute(name);
  return found ? std::optional<std::string_view>(found.value()) : std::nullopt;
}

Element Element::set(std::string_view name, std::string_view value) const {
  if (pugi::xml_attribute found = attribute(name)) {
    // An equal value is left alone, so setting it again allocates nothing. An attribute that
    // exists keeps the prefix it has in the file.
    if (value != found.value()) allocated(found.set_value(std::string(value).c_str()));
  } else if (const QualifiedName parts(name); parts.prefix.empty()) {
    appendAttribute(node_, std::string(name), value);
  } else {
    // The default namespace is not allowed here, because an attribute without a prefix would be in
    // no namespace at all.
    appendAttribute(node_, joinName(declare(*namespaceWithPrefix(parts.prefix)), parts.local), value);
  }
  return *this;
}

Element Element::unset(std::string_view name) const {
  // The copy of the handle is there because remove_attribute is not const. A missing attribute
  // gives a null handle, which pugixml ignores.
  pugi::xml_node(node_).remove_attribute(attribute(name));
  return *this;
}

std::string Element::getXstring(std::string_view name) const { return StrUtil::xmlUnEsc(get(name)); }

// A text that needs no escape is set as it is: the copy that an escape makes could fail for want of memory after
// an edit has begun, and a value equal to the present one then changes nothing and allocates nothing.
Element Element::setXstring(std::string_view name, std::string_view text) const {
  return StrUtil::mayNeedXmlEsc(text) ? set(name, StrUtil::xmlEsc(text)) : set(name, text);
}

std::string Element::xstringText() const { return StrUtil::xmlUnEsc(text()); }

Element Element::setXstringText(std::string_view text) const {
  return StrUtil::mayNeedXmlEsc(text) ? setText(StrUtil::xmlEsc(text)) : setText(text);
}

std::string_view Element::text() const {
  const pugi::xml_node first = node_.first_child();
  // Also the answer for a null view, whose value is an empty string. An element can hold text in
  // its own value when pugixml parses with embedded character data.
  if (!first) return node_.value();
  // The usual case, a single piece, is returned straight from the tree without a copy.
  if (!*node_.value() && isText(first) && !first.next_sibling()) return first.value();

  // Text in several pieces (CDATA sections, comments between) is joined once, in the first piece.
  std::string joined = node_.value();
  for (pugi::xml_node piece : node_.children()) {
    if (isText(piece)) joined += piece.value();
  }
  if (joined.empty()) return "";
  pugi::xml_text whole = node_.text();
  // Although const, this can write to the tree: "ab" followed by a CDATA section "cd" becomes
  // "abcd" and an empty section. The next call finds the joined text equal to the first piece and
  // changes nothing.
  if (joined != whole.get()) {
    allocated(whole.set(joined.c_str()));
    for (pugi::xml_node piece : node_.children()) {
      // The other pieces must be emptied, or the next call would join their text a second time.
      if (isText(piece) && piece != whole.data()) piece.set_value("");
    }
  }
  return whole.get();
}

Element Element::setText(std::string_view text) const {
  pugi::xml_node node = node_;
  pugi::xml_node content;
  if (!text.empty()) {
    // The new text is copied in before the old content goes, so `text` may be a view of this
    // element's present text.
    content = allocated(node.append_child(pugi::node_pcdata));
    allocated(content.set_value(text.data(), text.size()));
  }
  while (node.first_child() != content) node.remove_child(node.first_child());
  return *this;
}

Element Element::parent() const {
  const pugi::xml_node parent = node_.parent();
  // The root's parent is the document node, which is no element; the null view returned for it
  // ends the loops that climb to the root.
  return parent.type() == pugi::node_element ? Element(parent) : Element();
}

Element Element::child(std::string_view name) const { return firstMatch(node_.first_child(), QualifiedName(name)); }

Element Element::next(std::string_view name) const { return firstMatch(node_.next_sibling(), QualifiedName(name)); }

// The range keeps `name` as a view, so its characters must outlive the loop.
ElementRange Element::children(std::string_view name) const { return {child(name), name}; }

size_t Element::count(std::string_view name) const {
  size_t count = 0;
  for (Element element = child(name); element; element = element.next(name)) ++count;
  return count;
}

// The index counts from 0, and one past the last match gives a null view: with three rows, index 3
// is null.
Element Element::childAt(std::string_view name, size_t index) const {
  Element element = child(name);
  for (; element && index > 0; --index) element = element.next(name);
  return element;
}

std::vector<Element> Element::descendants(std::string_view name) const {
  std::vector<Element> found;
  collect(node_, QualifiedName(name), node_, found);
  return found;
}

std::vector<std::string_view> Element::valuesInNamespace(std::string_view usualPrefix) const {
  std::vector<std::string_view> values;
  const Namespace* wanted = namespaceWithPrefix(usualPrefix);
  // A walk without recursion, as a file decides the depth.
  for (pugi::xml_node node = node_; node;) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const QualifiedName name(attribute.name());
      // A declaration such as xmlns:r has a prefix too and is passed over. The prefix is resolved
      // at the node that holds the attribute, so a declaration further down is respected.
      if (!name.prefix.empty() && !declaredPrefix(attribute.name()) && namespaceAt(node, name.prefix) == wanted) {
        values.emplace_back(attribute.value());
      }
    }
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != node_ && !node.next_sibling()) node = node.parent();
    // Coming back to the starting node ends the walk; its own siblings are never visited.
    node = node == node_ ? pugi::xml_node() : node.next_sibling();
  }
  return values;
}

Element Element::add(std::string_view name) const {
  return putInOrder(appendElement(node_, childName(*this, QualifiedName(name))));
}

Element Element::ensure(std::string_view name) const {
  const Element found = child(name);
  return found ? found : add(name);
}

Element Element::addCopy(Element source) const {
  const pugi::xml_node copy = appendCopy(node_, source.node_);
  // A copy under the same parent sees the same declarations, so nothing can have changed its
  // meaning.
  if (source.node_.parent() != node_) {
    for (const auto& [prefix, uri] : declarationsInScope(source.node_)) {
      // Only a prefix that the copy uses and that means something else here, or nothing, is
      // declared again, on the copy itself.
      if (resolvePrefix(copy, prefix) != uri && usesPrefix(copy, prefix)) {
        appendAttribute(copy, declarationName(prefix), uri);
      }
    }
  }
  return putInOrder(copy);
}

Element Element::addXml(std::string_view markup) const {
  // The parsed document is a temporary that lasts until the return; the element returned belongs
  // to this tree.
  return addTranslated(*this, parseDocument(markup)->document_element());
}

// Both must have the same parent, otherwise pugixml moves nothing. The schema's order is not
// consulted.
void Element::moveBefore(Element sibling) const { node_.parent().insert_move_before(node_, sibling.node_); }

void Element::remove() const { node_.parent().remove_child(node_); }

void Element::removeChildren(std::string_view name) const {
  // Removing inside the loop works because the iterator has fetched the next element beforehand.
  for (Element element : children(name)) element.remove();
}

std::string Element::declare(const Namespace& space, bool allowDefault) const {
  // The usual prefix is preferred where it already stands for this namespace; any other prefix in
  // scope comes second.
  if (namespaceAt(node_, space.prefix) == &space) return std::string(space.prefix);
  for (const auto& [prefix, uri] : declarationsInScope(node_)) {
    if ((allowDefault || !prefix.empty()) && namespaceWithUri(uri) == &space) return std::string(prefix);
  }
  std::string prefix(space.prefix);
  while (resolvePrefix(node_, prefix)) prefix += '_';
  Element root = *this;
  while (root.parent()) root = root.parent();
  // On the root the declaration serves the whole document, so later calls from other elements find
  // it. The URI follows the document's flavour.
  appendAttribute(root.node_, declarationName(prefix), space.uri(flavour()));
  return prefix;
}

std::string Element::xml() const {
  constexpr size_t bufferSize = 512;
  std::string markup;
  StringSink sink(markup);
  XmlWriter out(sink, bufferSize);
  // The flush brings what is still in the buffer into `markup` before it is returned.
  out.element(*this).flush();
  return markup;
}

std::vector<Element> ElementRange::toVector() const {
  std::vector<Element> elements;
  for (Element element : *this) elements.push_back(element);
  return elements;
}

}  // namespace celvo::ooxml
