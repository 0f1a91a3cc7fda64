#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace celvo::ooxml {

/// Parses UTF-8 text and checks what pugixml does not: one root, no entity declared or unknown, and all that
/// checkTree does. Throws cverror.
std::unique_ptr<pugi::xml_document> parseDocument(std::string_view text);

/// Throws for a repeated attribute and for nesting that is too deep, either of which no save may write back.
void checkTree(pugi::xml_node element);

/// Parses a batch of a streamed list in place, without those checks; `text` must outlive the tree. Texts are held by
/// their elements, which halves the nodes of a row.
pugi::xml_parse_result parseBatch(pugi::xml_document& tree, std::string& text);

/// Throws the error for a failed parse of `size` bytes.
[[noreturn]] void throwParseError(const pugi::xml_parse_result& result, size_t size);

}  // namespace celvo::ooxml
