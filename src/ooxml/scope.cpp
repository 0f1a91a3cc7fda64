/*
 * Answers which namespace prefixes are declared or used at a node, and adds elements, attributes
 * and copies to a tree. The look-ups read the attributes afresh on each call, so they follow every
 * edit, and the views they take from attributes point into the tree. The append functions test
 * what pugixml returns and remove a half-made piece before they throw.
 */
#include "ooxml/scope.h"

#include <algorithm>
#include <unordered_set>

#include "common/error.h"
#include "ooxml/namespaces.h"
#include "ooxml/xml_errors.h"

namespace celvo::ooxml {
namespace {

constexpr std::string_view xmlns = "xmlns";

void copyContent(pugi::xml_node target, pugi::xml_node source, int depth) {
  // The copied node has depth 1. The limit is one above maxDepth because text counts as a level
  // here: the text of an element at depth 256 is at 257.
  if (depth > maxDepth + 1) throw cverror(errors::badlyFormed);
  // Text, CDATA and comment nodes have no name, and set_name returns false for them, which
  // `allocated` would report as lack of memory.
  if (*source.name()) allocated(target.set_name(source.name()));
  for (pugi::xml_attribute attribute : source.attributes())
    appendAttribute(target, attribute.name(), attribute.value());
  if (*source.value()) {
    // An element of a streamed batch holds its leading text itself.
    const bool isElement = source.type() == pugi::node_element;
    // This has to come before the children are copied, or the leading text would end up behind
    // them.
    allocated((isElement ? allocated(target.append_child(pugi::node_pcdata)) : target).set_value(source.value()));
  }
  for (pugi::xml_node child : source.children())
    copyContent(allocated(target.append_child(child.type())), child, depth + 1);
}

}  // namespace

std::optional<std::string_view> declaredPrefix(std::string_view attributeName) {
  // "xmlns:r" gives "r", "xmlns" gives an empty prefix, and "xmlnsr" gives nothing, since no colon
  // follows.
  if (!attributeName.starts_with(xmlns)) return std::nullopt;
  attributeName.remove_prefix(xmlns.size());
  if (attributeName.empty()) return attributeName;
  if (attributeName.front() == ':') return attributeName.substr(1);
  return std::nullopt;
}

std::string declarationName(std::string_view prefix) {
  std::string name(xmlns);
  return prefix.empty() ? name : name.append(":").append(prefix);
}

std::optional<std::string_view> resolvePrefix(pugi::xml_node node, std::string_view prefix) {
  // The prefix xml is bound without any declaration, so the walk would not find it.
  if (prefix == "xml") return namespaceWithPrefix("xml")->transitionalUri;
  for (; node; node = node.parent()) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      // An ordinary attribute yields nullopt, which differs even from an empty prefix, so a search
      // for the default namespace stops only at a plain "xmlns". The nearest declaration wins
      // because the walk goes outwards.
      if (declaredPrefix(attribute.name()) == prefix) return attribute.value();
    }
  }
  return std::nullopt;
}

std::vector<std::pair<std::string_view, std::string_view>> declarationsInScope(pugi::xml_node node) {
  std::vector<std::pair<std::string_view, std::string_view>> declarations;
  std::unordered_set<std::string_view> seen;
  for (; node; node = node.parent()) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      const auto prefix = declaredPrefix(attribute.name());
      // An inner declaration hides an outer one of the same prefix: the first insert succeeds,
      // later ones are passed over.
      if (prefix && seen.insert(*prefix).second) declarations.emplace_back(*prefix, attribute.value());
    }
  }
  return declarations;
}

bool usesPrefix(pugi::xml_node node, std::string_view prefix) {
  if (node.type() != pugi::node_element) return false;
  if (QualifiedName(node.name()).prefix == prefix) return true;
  for (pugi::xml_attribute attribute : node.attributes()) {
    const QualifiedName name(attribute.name());
    const bool listsPrefixes = name.local == "Requires" || name.local == "Ignorable";
    const bool isListed = listsPrefixes && std::string_view(attribute.value()).find(prefix) != std::string_view::npos;
    // An empty prefix can only be used by element names, because an attribute without a prefix is
    // in no namespace. The test also matters for the list, where a search for an empty string
    // always succeeds.
    if (!prefix.empty() && (name.prefix == prefix || isListed)) return true;
  }
  return std::any_of(node.begin(), node.end(), [&](pugi::xml_node child) { return usesPrefix(child, prefix); });
}

pugi::xml_node appendElement(pugi::xml_node parent, const std::string& name) {
  pugi::xml_node node = allocated(parent.append_child(pugi::node_element));
  if (node.set_name(name.c_str())) return node;
  parent.remove_child(node);
  throw std::bad_alloc();
}

void appendAttribute(pugi::xml_node node, const std::string& name, std::string_view value) {
  pugi::xml_attribute attribute = allocated(node.append_attribute(name.c_str()));
  // append_attribute does not report a name that it failed to store, but the attribute then has an
  // empty name. A new attribute has an empty value already, so an empty `value` needs no call.
  if (*attribute.name() && (value.empty() || attribute.set_value(value.data(), value.size()))) return;
  node.remove_attribute(attribute);
  throw std::bad_alloc();
}

pugi::xml_node appendCopy(pugi::xml_node parent, pugi::xml_node source) {
  const pugi::xml_node copy = allocated(parent.append_child(source.type()));
  try {
    // The copy is filled while it hangs in `parent`. Removing its top node on failure takes with
    // it all that was copied so far.
    copyContent(copy, source, 1);
  } catch (...) {
    parent.remove_child(copy);
    throw;
  }
  return copy;
}

}  // namespace celvo::ooxml
