#pragma once

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ooxml/namespaces.h"
#include "ooxml/value.h"

namespace celvo::ooxml {

class ElementRange;

/// A view of one element of a Document: a pointer, passed by value and valid until the element is removed.
///
/// Names. A child's name without a prefix is in this element's own namespace. Any other namespace is named by its
/// usual prefix (see Namespace), whatever the file calls it: `pic.child("spPr").child("a:xfrm")`, `link.get("r:id")`.
/// A namespace is declared on the root when it is first written.
///
/// Absence. A missing element is a null view. It can be read like any other and answers with the fallbacks, so
/// `root.child("sheetPr").child("outlinePr").get("summaryBelow", true)` needs no test; removing from it does nothing.
/// To write, make the path: `root.ensure("sheetPr").ensure("outlinePr").set("summaryBelow", false)`.
///
/// Texts are UTF-8 without XML escapes; a returned view lives until that text is changed.
class Element {
 public:
  Element() = default;
  explicit Element(pugi::xml_node node) : node_(node) {}

  explicit operator bool() const { return !node_.empty(); }
  bool operator==(const Element& other) const { return node_ == other.node_; }

  /// The name without its prefix, and the prefix that the file gives it.
  std::string_view name() const {
    // Most names are a letter or two long, for which a plain loop beats strlen and memchr.
    const char* local = node_.name();
    const char* end = local;
    while (*end) {
      if (*end++ == ':') local = end;
    }
    return {local, end};
  }
  std::string_view prefix() const { return QualifiedName(node_.name()).prefix; }
  /// Whether the parent would find this element under `name`.
  bool is(std::string_view name) const;
  /// The flavour of the document.
  Flavour flavour() const;

  // Attributes. A value that does not parse as the type asked for counts as absent.

  bool has(std::string_view name) const { return !attribute(name).empty(); }
  std::optional<std::string_view> find(std::string_view name) const;
  template <Scalar T>
  std::optional<T> find(std::string_view name) const {
    const auto text = find(name);
    return text ? parseValue<T>(*text) : std::nullopt;
  }
  std::string_view get(std::string_view name, std::string_view fallback = "") const {
    return find(name).value_or(fallback);
  }
  template <Scalar T>
  T get(std::string_view name, T fallback) const {
    return find<T>(name).value_or(fallback);
  }
  /// The position of the attribute's value in `words`, as an enumerator or an integer.
  template <class Enum>
  Enum getEnum(std::string_view name, std::span<const std::string_view> words, Enum fallback) const {
    const auto text = find(name);
    const auto word = text ? std::find(words.begin(), words.end(), *text) : words.end();
    return word == words.end() ? fallback : static_cast<Enum>(word - words.begin());
  }

  /// The setters return this element, so that they can be chained.
  Element set(std::string_view name, std::string_view value) const;
  template <Scalar T>
  Element set(std::string_view name, T value) const {
    return set(name, ValueText(value).view());
  }
  /// Sets the attribute, or removes it when `value` is what its absence means.
  template <Scalar T>
  Element setOrUnset(std::string_view name, T value, T absent) const {
    return value == absent ? unset(name) : set(name, value);
  }
  Element unset(std::string_view name) const;

  /// An attribute of the escaped-string type ST_Xstring (ECMA-376 22.9.2.19), whose _xHHHH_ escapes stand for the
  /// characters that XML cannot hold: read with the escapes undone, and written with them, so that any text survives.
  std::string getXstring(std::string_view name) const;
  Element setXstring(std::string_view name, std::string_view text) const;

  // Text content.

  std::string_view text() const;
  template <Scalar T>
  T textAs(T fallback) const {
    return parseValue<T>(text()).value_or(fallback);
  }
  /// Replaces all content.
  Element setText(std::string_view text) const;
  /// The text content as an escaped string, as getXstring and setXstring take an attribute.
  std::string xstringText() const;
  Element setXstringText(std::string_view text) const;
  template <Scalar T>
  Element setText(T value) const {
    return setText(ValueText(value).view());
  }

  // Finding elements. An empty name stands for any element.

  Element parent() const;
  Element child(std::string_view name = {}) const;
  /// The next sibling of that name.
  Element next(std::string_view name = {}) const;
  /// For a range-based loop, during which the current element may be removed.
  ElementRange children(std::string_view name = {}) const;
  /// These two walk the children: keep a vector of elements where a long list is used by index.
  size_t count(std::string_view name = {}) const;
  Element childAt(std::string_view name, size_t index) const;
  /// The elements of that name at any depth, in document order.
  std::vector<Element> descendants(std::string_view name) const;
  /// The values of the attributes in one namespace, named by its usual prefix ("r"), of this element and of all in it,
  /// whatever element holds them, in document order.
  std::vector<std::string_view> valuesInNamespace(std::string_view usualPrefix) const;

  // Changing the tree. A new child goes where the schema wants it (see child_order.cpp), after those of its own
  // name; under an element with no fixed order it goes last.

  Element add(std::string_view name) const;
  /// The first child of that name, added when there is none.
  Element ensure(std::string_view name) const;
  /// A deep copy of `source`, which may belong to another document of the same flavour.
  Element addCopy(Element source) const;
  /// Adds the one element that `markup` spells, with names as everywhere else here and without declarations.
  Element addXml(std::string_view markup) const;
  /// Moves this element in front of a sibling.
  void moveBefore(Element sibling) const;
  void remove() const;
  void removeChildren(std::string_view name = {}) const;

  /// The prefix that stands for `space` here, declared on the root when none does. Only an element's name can use
  /// the default namespace, whose prefix is empty.
  std::string declare(const Namespace& space, bool allowDefault = false) const;
  /// The namespace of this element; null when it is not a known one.
  const Namespace* space() const;

  /// The element as markup, with the file's own prefixes: see Document::fragment and XmlWriter::markup.
  std::string xml() const;

  /// The underlying node, for loops over millions of elements.
  pugi::xml_node node() const { return node_; }

 private:
  pugi::xml_attribute attribute(std::string_view name) const;

  pugi::xml_node node_;
};

/// The children of one name; see Element::children.
class ElementRange {
 public:
  class Iterator {
   public:
    Iterator(Element first, std::string_view name) : current_(first), next_(first.next(name)), name_(name) {}

    Element operator*() const { return current_; }
    Iterator& operator++() { return *this = Iterator(next_, name_); }
    bool operator==(const Iterator& other) const { return current_ == other.current_; }

   private:
    Element current_;
    Element next_;
    std::string_view name_;
  };

  ElementRange(Element first, std::string_view name) : first_(first), name_(name) {}

  Iterator begin() const { return {first_, name_}; }
  Iterator end() const { return {Element(), name_}; }
  std::vector<Element> toVector() const;

 private:
  Element first_;
  std::string_view name_;
};

}  // namespace celvo::ooxml
