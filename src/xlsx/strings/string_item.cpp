/*
 * Turns string items into text and back, unescaping on the way in and escaping on the way out.
 */
#include "xlsx/strings/string_item.h"

#include "common/str_util.h"

namespace celvo::xlsx {

using ooxml::Element;

std::string itemText(Element item) {
  // Only direct `t` and `r` children count, so text nested in other children is left out. A `t` of
  // "ab" with runs "c" and "d" gives "abcd".
  std::string text = StrUtil::xmlUnEsc(item.child("t").text());
  for (const Element run : item.children("r")) text += StrUtil::xmlUnEsc(run.child("t").text());
  return text;
}

void setItemText(Element item, std::string_view text) {
  const Element plain = item.ensure("t").setText(StrUtil::xmlEsc(text));
  if (needsPreservedSpace(text)) plain.set("xml:space", "preserve");
}

bool needsPreservedSpace(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  // The empty check must come first, as front() and back() need a character. " a" gives true, "a
  // b" false.
  return !text.empty() && (isSpace(text.front()) || isSpace(text.back()));
}

}  // namespace celvo::xlsx
