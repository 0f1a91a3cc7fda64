/*
 * Answers which content type a part has, from an XML document and two indexes over its entries,
 * one by extension and one by part name. The indexes hold elements of that document, so each
 * change must touch both the document and its index, and a copy or a swap must keep them together.
 */
#include "xlsx/package/content_types.h"

#include "common/file_util.h"
#include "common/undo.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view rootName = "ct:Types";

}  // namespace

ContentTypes::ContentTypes() : XmlFile(ooxml::Document(ooxml::Flavour::transitional, rootName)) {}

ContentTypes::ContentTypes(ooxml::ByteSource& source) : XmlFile(ooxml::Document::read(source, std::nullopt, rootName)) {
  fillIndexes();
}

// Builds the indexes anew from its own root, since copied ones would lead to the elements of
// `other`.
ContentTypes::ContentTypes(const ContentTypes& other) : XmlFile(other) { fillIndexes(); }

void ContentTypes::swap(ContentTypes& other) noexcept {
  swapDocument(other);
  defaults_.swap(other.defaults_);
  overrides_.swap(other.overrides_);
}

std::string_view ContentTypes::contentType(std::string_view path) const {
  const ooxml::Element entry = find(overrides_, path);
  return (entry ? entry : find(defaults_, FileUtil::getExtension(path))).get("ContentType");
}

void ContentTypes::addDefault(std::string_view extension, std::string_view contentType) {
  set(defaults_, "Default", "Extension", extension, contentType);
}

void ContentTypes::addOverride(std::string_view path, std::string_view contentType) {
  set(overrides_, "Override", "PartName", path, contentType);
}

void ContentTypes::delOverride(std::string_view path) noexcept {
  const auto [first, last] = overrides_.equal_range(path);
  // Takes out all duplicates of the path; an earlier one left behind would come into force.
  for (auto entry = first; entry != last; ++entry) entry->second.remove();
  overrides_.erase(first, last);
}

void ContentTypes::fillIndexes() {
  for (const ooxml::Element entry : root().children("Default")) defaults_.emplace(entry.get("Extension"), entry);
  // A multimap keeps equal keys in the order of insertion, here that of the document, which lets
  // `find` take the last as the one that holds.
  for (const ooxml::Element entry : root().children("Override")) overrides_.emplace(entry.get("PartName"), entry);
}

ooxml::Element ContentTypes::find(const Index& index, std::string_view key) {
  const auto [first, last] = index.equal_range(key);
  return first == last ? ooxml::Element() : std::prev(last)->second;
}

void ContentTypes::set(Index& index, std::string_view element, std::string_view keyAttribute, std::string_view key,
                       std::string_view contentType) {
  if (const ooxml::Element existing = find(index, key)) {
    existing.set("ContentType", contentType);
    return;
  }
  const ooxml::Element entry = root().add(element);
  // If filling in or indexing the entry throws, the new element goes again, so the document holds
  // none that the index lacks.
  Undo undo([&] { entry.remove(); });
  index.emplace(key, entry.set(keyAttribute, key).set("ContentType", contentType));
  undo.dismiss();
}

}  // namespace celvo::xlsx
