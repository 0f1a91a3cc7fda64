#pragma once

#include <optional>
#include <string_view>

namespace celvo::ooxml {

/// One piece of markup, found without parsing it: enough to count depth and to cut a text between elements.
struct Tag {
  /// `other` is a comment, a CDATA section, a processing instruction or a declaration.
  enum class Kind { start, end, empty, other };

  Kind kind;
  /// With its prefix; empty for `other`.
  std::string_view name;
  size_t begin;
  size_t end;
};

/// The first tag at or after `from`; nothing when the text ends before it does.
std::optional<Tag> nextTag(std::string_view text, size_t from);

/// Throws for an "&" that begins no reference to a character or a predefined entity; pugixml takes it for text.
void checkReferences(std::string_view text);

}  // namespace celvo::ooxml
