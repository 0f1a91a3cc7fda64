/*
 * Finds the bounds of markup in raw text by its delimiters, without a tree or a record of open
 * elements. nextTag returns one piece, and its caller goes on from that piece's end.
 * checkReferences uses it to learn what surrounds an "&" that begins no known reference. Markup
 * that the text cuts off gives the same answer as no markup at all.
 */
#include "ooxml/tag_scanner.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "common/error.h"
#include "ooxml/xml_errors.h"

namespace celvo::ooxml {
namespace {

constexpr size_t npos = std::string_view::npos;

// The order matters: "<!" also begins the first two, and if it came first, "<!-- a > b -->" would
// end at the inner ">".
constexpr std::pair<std::string_view, std::string_view> otherMarkup[] = {
    {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};

/// The position of the ">" that closes an element's tag; one inside an attribute value does not.
size_t findTagEnd(std::string_view text, size_t begin) {
  // Holds the quote character that is open, or 0. In <a b="x>y"> the first ">" is passed over
  // because `quote` is set.
  char quote = 0;
  for (size_t at = begin + 1; at < text.size(); ++at) {
    const char c = text[at];
    // XML allows no raw "<" in a tag or an attribute value, so an unclosed tag is noticed at the
    // next one.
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

/// `text` is what follows an "&". A null character counts as none: it would cut its text short.
bool isReference(std::string_view text) {
  if (!text.starts_with('#')) {
    static constexpr std::string_view entities[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};
    return std::ranges::any_of(entities, [&](std::string_view entity) { return text.starts_with(entity); });
  }
  constexpr uint32_t lastCodePoint = 0x10FFFF;
  const bool isHex = text.starts_with("#x");
  uint32_t code = 0;
  const char* end = text.data() + text.size();
  // `code` stays 0 when there are no digits or the number overflows, so the test for 0 refuses
  // these too. "#65;" gives 65 with `next` at the semicolon; "#x110000;" is above the last code
  // point.
  const char* next = std::from_chars(text.data() + (isHex ? 2 : 1), end, code, isHex ? 16 : 10).ptr;
  return code != 0 && code <= lastCodePoint && next != end && *next == ';';
}

}  // namespace

std::optional<Tag> nextTag(std::string_view text, size_t from) {
  const size_t begin = text.find('<', from);
  if (begin == npos) return std::nullopt;

  for (const auto& [opening, closing] : otherMarkup) {
    if (!text.substr(begin).starts_with(opening)) continue;
    // The search starts behind the opening, so that the dashes of "<!-->" do not serve as both
    // opening and closing.
    const size_t close = text.find(closing, begin + opening.size());
    if (close == npos) return std::nullopt;
    return Tag{Tag::Kind::other, {}, begin, close + closing.size()};
  }

  const size_t close = findTagEnd(text, begin);
  if (close == npos) return std::nullopt;
  const bool isEnd = text[begin + 1] == '/';
  const size_t nameBegin = begin + (isEnd ? 2 : 1);
  // The ">" at `close` guarantees that a delimiter is found. <x:a b="1"/> at position 0 gives the
  // name x:a, the kind `empty` and the end 12.
  const std::string_view name = text.substr(nameBegin, text.find_first_of(" \t\r\n/>", nameBegin) - nameBegin);
  const Tag::Kind kind = isEnd ? Tag::Kind::end : text[close - 1] == '/' ? Tag::Kind::empty : Tag::Kind::start;
  return Tag{kind, name, begin, close + 1};
}

void checkReferences(std::string_view text) {
  size_t scanned = 0;
  // `scanned` is the end of the last piece found to hold a plain "&"; the rest of that piece is
  // skipped.
  for (size_t at = text.find('&'); at != npos; at = text.find('&', std::max(at + 1, scanned))) {
    if (isReference(text.substr(at + 1))) continue;
    // It is plain text in a comment, a CDATA section or a processing instruction.
    std::optional<Tag> tag = nextTag(text, scanned);
    while (tag && tag->end <= at) tag = nextTag(text, tag->end);
    // `tag` is now the first piece that ends behind the "&". If it also begins behind it, as in "a
    // & <b/>", the "&" is in text; if it is a start, end or empty tag, the "&" is inside that tag.
    if (!tag || tag->kind != Tag::Kind::other || tag->begin > at) throw cverror(errors::unknownEntity);
    scanned = tag->end;
  }
}

}  // namespace celvo::ooxml
