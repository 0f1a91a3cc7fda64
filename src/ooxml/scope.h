#pragma once

#include <new>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What pugixml leaves to its user: namespace declarations, and allocations that fail silently.
namespace celvo::ooxml {

/// The prefix that an attribute of this name declares: empty for "xmlns", nothing for an ordinary attribute.
std::optional<std::string_view> declaredPrefix(std::string_view attributeName);

/// "xmlns" or "xmlns:prefix".
std::string declarationName(std::string_view prefix);

/// The URI that `prefix` stands for at `node`; nothing when it is not declared.
std::optional<std::string_view> resolvePrefix(pugi::xml_node node, std::string_view prefix);

/// The declarations in force at `node`, innermost first, as (prefix, URI).
std::vector<std::pair<std::string_view, std::string_view>> declarationsInScope(pugi::xml_node node);

/// Whether `node` or anything in it needs `prefix`: in a name, or in a list of prefixes such as mc:Choice/@Requires.
bool usesPrefix(pugi::xml_node node, std::string_view prefix);

/// Passes on the result of a pugixml call that reports a failed allocation as null or false.
template <class Result>
Result allocated(Result result) {
  if (!result) throw std::bad_alloc();
  return result;
}

/// Appends an element or an attribute, whole or not at all.
pugi::xml_node appendElement(pugi::xml_node parent, const std::string& name);
void appendAttribute(pugi::xml_node node, const std::string& name, std::string_view value);

/// Appends a deep copy, whole or not at all.
pugi::xml_node appendCopy(pugi::xml_node parent, pugi::xml_node source);

}  // namespace celvo::ooxml
