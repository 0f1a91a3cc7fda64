#include "xlsx/book/defined_names.h"

#include <celvo/enums.h>

#include "common/formula_scanner.h"
#include "common/str_util.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

constexpr std::string_view localSheetId = "localSheetId";

std::optional<int64_t> localSheet(Element name) { return name.find<uint32_t>(localSheetId); }

bool beginsWithSheet(Element name, std::string_view sheetName) {
  std::string_view sheet;
  std::string_view rest;
  return StrUtil::split(name.text(), '!', sheet, rest) && StrUtil::unquote(sheet) == sheetName;
}

bool hasScope(Element name, int scope) {
  if (scope == SCOPE_UNDEFINED) return true;
  return scope == SCOPE_WORKBOOK ? !localSheet(name) : localSheet(name) == scope;
}

}  // namespace

void DefinedNames::remove(Element name) const {
  const Element list = name.parent();
  name.remove();
  if (!list.child()) list.remove();
}

bool DefinedNames::clearDefinedName(std::string_view sheetName, std::string_view name, int scope) const {
  bool removed = false;
  for (const Element candidate : all()) {
    if (candidate.get("name") != name || !hasScope(candidate, scope) || !beginsWithSheet(candidate, sheetName))
      continue;
    remove(candidate);
    removed = true;
  }
  return removed;
}

void DefinedNames::sheetInserted(int index) const {
  for (const Element name : all()) {
    if (const auto sheet = localSheet(name); sheet && *sheet >= index) name.set(localSheetId, *sheet + 1);
  }
}

void DefinedNames::sheetCopied(int source, std::string_view sourceName, int copy, std::string_view copyName) const {
  for (const Element name : all().toVector()) {
    if (localSheet(name) != source) continue;
    const std::string text = renameSheetInFormula(name.text(), sourceName, copyName);
    name.parent().addCopy(name).set(localSheetId, copy).setText(text);
  }
}

void DefinedNames::sheetMoved(int from, int to) const {
  for (const Element name : all()) {
    const auto sheet = localSheet(name);
    if (!sheet || *sheet < std::min(from, to) || *sheet > std::max(from, to)) continue;
    name.set(localSheetId, *sheet == from ? to : *sheet + (from < to ? -1 : 1));
  }
}

void DefinedNames::delSheetFromNamedRanges(int index, std::string_view sheetName) const {
  for (const Element name : all()) {
    const auto sheet = localSheet(name);
    if (sheet == index || beginsWithSheet(name, sheetName)) {
      remove(name);
    } else if (sheet > index) {
      name.set(localSheetId, *sheet - 1);
    }
  }
}

}  // namespace celvo::xlsx
