#include "xlsx/sheet/hyperlinks.h"

#include "common/link_target.h"
#include "common/range_text.h"
#include "common/str_util.h"
#include "common/undo.h"
#include "common/unicode.h"

namespace celvo::xlsx {
namespace {

struct Destination {
  std::string_view target;
  std::string location;
};

bool splitInTwo(std::string_view text, char delimiter, std::string_view& left, std::string_view& right) {
  return StrUtil::split(text, delimiter, left, right) && !left.empty() && !right.empty();
}

std::string withQuotedSheet(std::string_view location) {
  std::string_view sheet, cells;
  if (!splitInTwo(location, '!', sheet, cells)) return std::string(location);
  return StrUtil::quote(StrUtil::unquote(sheet)) + '!' + std::string(cells);
}

Destination destinationOf(std::string_view url) {
  constexpr std::string_view mailScheme = "mailto:";
  if (url.find("://") != url.npos) return {url, ""};
  // A place written as "#Sheet2!B3", as the HYPERLINK function takes it, is stored as a binary book stores it: a
  // location keeps no "#", for readers would look for a place whose name begins with one.
  if (url.size() > 1 && url.front() == '#') return {"", std::string(url.substr(1))};
  if (std::string_view file, place; splitInTwo(url, '#', file, place)) return {file, withQuotedSheet(place)};
  if (url.find('!') != url.npos && !sicmp(url.substr(0, mailScheme.size()), mailScheme)) return {"", std::string(url)};
  return {url, ""};
}

}  // namespace

Hyperlinks::Hyperlinks(Package& package, const XFile& sheet, ooxml::Element worksheet)
    : package_(package), sheet_(sheet), worksheet_(worksheet) {
  for (const ooxml::Element link : worksheet.child("hyperlinks").children("hyperlink")) links_.push_back(link);
}

CellRange Hyperlinks::range(int index) const { return parseRef(at(index).get("ref")); }

std::string Hyperlinks::url(int index) const {
  const ooxml::Element link = at(index);
  const Relationships* relationships = package_.getRelationships(sheet_);
  std::string text;
  if (const auto id = link.find("r:id"); id && relationships) text = relationships->target(*id);
  if (link.has("location")) text.append(text.empty() ? "" : "#").append(link.getXstring("location"));
  return text;
}

void Hyperlinks::add(const CellRange& range, std::string_view url) {
  checkLinkTarget(url);
  // Readers take a reference from its first corner to its last; some drop a link whose corners come the other way.
  const std::string ref = areaToAddr(range.ordered(), false);
  const auto [target, location] = destinationOf(url);
  const std::string id = target.empty() ? "" : package_.ensureRelationships(sheet_).addRelation("hyperlink", target);

  const ooxml::Element list = links_.empty() ? ooxml::Element() : links_.back().parent();
  links_.emplace_back();
  Undo undo([&] { erase(size() - 1); });
  const ooxml::Element link = links_.back() = (list ? list : worksheet_.ensure("hyperlinks")).add("hyperlink");
  link.set("ref", ref);
  if (!id.empty()) link.set("r:id", id);
  if (!location.empty()) link.setXstring("location", location);
  undo.dismiss();
}

void Hyperlinks::erase(int index) {
  at(index).remove();
  links_.erase(links_.begin() + index);
  if (links_.empty()) worksheet_.child("hyperlinks").remove();
}

}  // namespace celvo::xlsx
