#include "ooxml/tag_scanner.h"

#include <utility>

#include "common/error.h"
#include "ooxml/xml_errors.h"

namespace celvo::ooxml {
namespace {

constexpr size_t npos = std::string_view::npos;

constexpr std::pair<std::string_view, std::string_view> otherMarkup[] = {
    {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};

/// The position of the ">" that closes an element's tag; one inside an attribute value does not.
size_t findTagEnd(std::string_view text, size_t begin) {
  char quote = 0;
  for (size_t at = begin + 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '<') throw cverror(quote ? errors::badAttribute : errors::badStartTag);
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return at;
    }
  }
  return npos;
}

}  // namespace

std::optional<Tag> nextTag(std::string_view text, size_t from) {
  const size_t begin = text.find('<', from);
  if (begin == npos) return std::nullopt;

  for (const auto& [opening, closing] : otherMarkup) {
    if (!text.substr(begin).starts_with(opening)) continue;
    const size_t close = text.find(closing, begin + opening.size());
    if (close == npos) return std::nullopt;
    return Tag{Tag::Kind::other, {}, begin, close + closing.size()};
  }

  const size_t close = findTagEnd(text, begin);
  if (close == npos) return std::nullopt;
  const bool isEnd = text[begin + 1] == '/';
  const size_t nameBegin = begin + (isEnd ? 2 : 1);
  const std::string_view name = text.substr(nameBegin, text.find_first_of(" \t\r\n/>", nameBegin) - nameBegin);
  const Tag::Kind kind = isEnd ? Tag::Kind::end : text[close - 1] == '/' ? Tag::Kind::empty : Tag::Kind::start;
  return Tag{kind, name, begin, close + 1};
}

}  // namespace celvo::ooxml
