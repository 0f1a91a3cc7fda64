/*
 * Looks up and edits the defined names of the workbook part, and keeps their texts and sheet
 * numbers in step with the sheets. Text edits caused by sheets take two steps: const methods work
 * out a list of changes, and apply or sheetCopied writes it later. Lookups use an index built on
 * demand. Code that changes names or texts takes or drops that index first, so a throw halfway
 * leaves none, and the next lookup rebuilds it.
 */
#include "xlsx/book/defined_names.h"

#include <climits>

#include "common/formula_scanner.h"
#include "common/str_util.h"
#include "ooxml/pending_element.h"
#include "xlsx/book/reference_list.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

constexpr std::string_view localSheetId = "localSheetId";

// Empty for a name of the whole workbook. The 32-bit value is widened so that adding 1 or
// comparing it with an int cannot wrap.
std::optional<int64_t> localSheet(Element name) { return name.find<uint32_t>(localSheetId); }

bool beginsWithSheet(Element name, std::string_view sheetName) {
  std::string_view sheet;
  std::string_view rest;
  const std::string text = name.xstringText();
  return StrUtil::split(text, '!', sheet, rest) && StrUtil::unquote(sheet) == sheetName;
}

}  // namespace

int DefinedNames::scopeOf(Element name) {
  // An id of 3,000,000,000 becomes INT_MAX, where a plain cast would give a negative scope.
  return static_cast<int>(std::min<int64_t>(localSheet(name).value_or(SCOPE_WORKBOOK), INT_MAX));
}

NameIndex& DefinedNames::index() {
  if (!index_) {
    auto built = std::make_unique<NameIndex>();
    for (const Element name : all()) built->append(name);
    index_ = std::move(built);
  }
  return *index_;
}

std::unique_ptr<NameIndex> DefinedNames::takeIndex() {
  index();
  return std::move(index_);
}

Element DefinedNames::find(std::string_view name, int scope, const std::function<bool(Element)>& accept) {
  for (const auto& [candidate, serial] : index().called(name)) {
    if ((scope == SCOPE_UNDEFINED || scopeOf(candidate) == scope) && (!accept || accept(candidate))) return candidate;
  }
  return {};
}

Element DefinedNames::define(std::string_view name, int scope, std::string_view text) {
  Element element = find(name, scope);
  std::unique_ptr<NameIndex> edited = takeIndex();
  if (element) {
    // Written again because the index can match another spelling, which is why clearDefinedName
    // compares the exact name itself.
    element.setXstring("name", name);
    edited->setText(element, text);
  } else {
    // What is added here goes away again unless kept, so a throw leaves no half-made name.
    ooxml::PendingElement list = ooxml::PendingElement::ensure(workbook_, "definedNames");
    ooxml::PendingElement added(list->add("definedName"));
    element = added->setXstring("name", name).setXstringText(text);
    if (scope != SCOPE_WORKBOOK) element.set(localSheetId, scope);
    edited->append(element);
    added.keep();
    list.keep();
  }
  index_ = std::move(edited);
  return element;
}

bool DefinedNames::clearDefinedName(std::string_view sheetName, std::string_view name, int scope) {
  std::vector<Element> doomed;
  // The callback refuses every candidate, so find visits them all, and none is removed while the
  // index is being walked.
  find(name, scope, [&](Element found) {
    if (found.getXstring("name") == name && beginsWithSheet(found, sheetName)) doomed.push_back(found);
    return false;
  });
  std::unique_ptr<NameIndex> edited = takeIndex();
  for (const Element each : doomed) edited->erase(each);
  for (const Element each : doomed) each.remove();
  index_ = std::move(edited);
  return !doomed.empty();
}

DefinedNames::Changes DefinedNames::rewriteAll(
    const std::function<std::optional<std::string>(std::string_view)>& rewrite) const {
  Changes changes;
  for (const Element name : all()) {
    const std::string current = name.xstringText();
    // An empty optional differs from any string, so a request to delete is recorded, while an
    // unchanged text is not.
    if (auto text = rewrite(current); text != current) changes.emplace_back(name, std::move(text));
  }
  return changes;
}

DefinedNames::Changes DefinedNames::updateNamedRange(std::string_view sheetName, const LineShift& shift) const {
  return rewriteAll([&](std::string_view text) {
    std::string updated = updateDefinedName(text, sheetName, shift);
    return updated.empty() ? std::nullopt : std::optional(std::move(updated));
  });
}

DefinedNames::Changes DefinedNames::renameSheet(std::string_view oldName, std::string_view newName) const {
  return rewriteAll([&](std::string_view text) { return renameSheetInFormula(text, oldName, newName); });
}

DefinedNames::Changes DefinedNames::deleteSheets(std::span<const std::string> sheets,
                                                 const std::vector<bool>& deleted) const {
  Changes changes = rewriteAll([&](std::string_view text) { return deleteSheetsInFormula(text, sheets, deleted); });
  // sheetDeleted removes the names local to a deleted sheet, so no change is kept for them.
  std::erase_if(changes, [&](const auto& change) {
    const auto sheet = localSheet(change.first);
    return sheet && *sheet < std::ssize(deleted) && deleted[static_cast<size_t>(*sheet)];
  });
  return changes;
}

DefinedNames::Changes DefinedNames::copySheet(int source, std::string_view sourceName,
                                              std::string_view copyName) const {
  Changes twins;
  for (const Element name : all()) {
    // The element is the original but the text is meant for its copy, so the list belongs to
    // sheetCopied; apply would overwrite the source names.
    if (localSheet(name) == source)
      twins.emplace_back(name, renameSheetInFormula(name.xstringText(), sourceName, copyName));
  }
  return twins;
}

void DefinedNames::apply(const Changes& changes) {
  for (const auto& [name, text] : changes) {
    index_.reset();
    if (text) {
      name.setXstringText(*text);
    } else {
      name.remove();
    }
  }
}

void DefinedNames::sheetInserted(int index) const {
  for (const Element name : all()) {
    // Inserting at 2 turns 2 into 3 and leaves 1. The index can stay, because find reads scopes
    // from the elements.
    if (const auto sheet = localSheet(name); sheet && *sheet >= index) name.set(localSheetId, *sheet + 1);
  }
}

void DefinedNames::sheetCopied(int copy, const Changes& twins) {
  for (const auto& [name, text] : twins) {
    index_.reset();
    name.parent().addCopy(name).set(localSheetId, copy).setXstringText(*text);
  }
}

void DefinedNames::sheetMoved(int from, int to) const {
  for (const Element name : all()) {
    const auto sheet = localSheet(name);
    if (!sheet || *sheet < std::min(from, to) || *sheet > std::max(from, to)) continue;
    // Moving 1 to 3 turns 1 into 3, 2 into 1 and 3 into 2; moving 3 to 1 shifts 1 and 2 up
    // instead.
    name.set(localSheetId, *sheet == from ? to : *sheet + (from < to ? -1 : 1));
  }
}

void DefinedNames::sheetDeleted(int index) {
  index_.reset();
  for (const Element name : all()) {
    // An empty optional equals no number and sorts below all, so workbook names fail both tests
    // and stay. Deleting 2 removes the names of 2 and turns 3 into 2.
    if (const auto sheet = localSheet(name); sheet == index) {
      name.remove();
    } else if (sheet > index) {
      name.set(localSheetId, *sheet - 1);
    }
  }
}

void DefinedNames::removeBeginningWith(std::string_view sheetName) {
  index_.reset();
  for (const Element name : all()) {
    // Goes by the sheet in the text alone, whatever the scope of the name.
    if (beginsWithSheet(name, sheetName)) name.remove();
  }
}

}  // namespace celvo::xlsx
