/*
 * Gives the text of the comment on a cell, reading the whole comment list at the first request and
 * answering later ones from that cache.
 */
#include "xlsx/sheet/comments.h"

#include <utility>

#include "common/excel_util.h"
#include "common/str_util.h"

namespace celvo::xlsx {
namespace {

void appendText(std::string& out, ooxml::Element text) {
  const std::string_view plain = text.child("t").text();
  out += StrUtil::xmlUnEsc(plain);
  // A line break goes between runs, and before the first one only if plain text precedes it: runs
  // "a" and "b" alone give "a\r\nb".
  bool first = plain.empty();
  for (const ooxml::Element run : text.children("r")) {
    if (!std::exchange(first, false)) out += "\r\n";
    out += StrUtil::xmlUnEsc(run.child("t").text());
  }
}

}  // namespace

Comments::Comments(ooxml::ByteSource& source) : XmlFile(source, "x:comments") {}

std::string Comments::readComment(int row, int col) const {
  if (!texts_) texts_ = readTexts();
  const auto found = texts_->find({row, col});
  // A cell without a comment gives the same empty string as an empty comment.
  return found == texts_->end() ? std::string() : found->second;
}

Comments::Texts Comments::readTexts() const {
  Texts texts;
  for (const ooxml::Element comment : root().child("commentList").children("comment")) {
    const Address address = ExcelUtil::addrToRowCol(comment.get("ref"));
    // Two comments on one cell share an entry, the later text being appended.
    appendText(texts[{address.row, address.col}], comment.child("text"));
  }
  return texts;
}

}  // namespace celvo::xlsx
