/*
 * Keeps parts, their Overrides and their relationships parts in step. Parts enter through store
 * and leave one at a time through erase, while keepOnlyContentTypes drops them in bulk and leaves
 * the Overrides alone. To follow a relationship, resolve turns its target into a path and looks
 * that up with find.
 */
#include "xlsx/package/package.h"

#include "common/error.h"
#include "common/undo.h"
#include "xlsx/package/package_errors.h"

namespace celvo::xlsx {
XFile* Package::find(std::string_view path) const {
  const auto found = parts_.find(path);
  return found == parts_.end() ? nullptr : found->second.get();
}

ContentTypes& Package::contentTypes() const {
  ContentTypes* types = getXml<ContentTypes>(contentTypesPath);
  if (!types) throw cverror(messages::noContentTypes);
  return *types;
}

std::string Package::freePath(std::string_view prefix, std::string_view extension) const {
  const std::string suffix = std::string(".").append(extension);
  // Held by reference, so the next call with this pattern starts where this one stopped. The
  // number returned is not skipped, as the caller may not use it: with 1 and 2 taken, 3 is
  // remembered and tested again next time.
  uint32_t& number = firstFreeNumbers_.try_emplace(std::string(prefix) + suffix, 1).first->second;
  for (;; ++number) {
    std::string path = std::string(prefix) + std::to_string(number) + suffix;
    if (!isTaken(path)) return path;
  }
}

void Package::remove(const XFile& part) noexcept {
  // The relationships part goes first, as its path is read from `part`, which the second erase
  // destroys.
  if (const Relationships* relationships = getRelationships(part)) erase(*relationships);
  erase(part);
  // A removal can free a number below a remembered one, and freePath would then never offer it.
  firstFreeNumbers_.clear();
}

void Package::keepOnlyContentTypes() noexcept {
  std::erase_if(parts_, [](const auto& entry) { return !sicmp(entry.first, contentTypesPath); });
  firstFreeNumbers_.clear();
}

Relationships* Package::getRelationships(const XFile& source) const {
  return getXml<Relationships>(source.relationshipsPath_);
}

Relationships& Package::ensureRelationships(const XFile& source) {
  Relationships* relationships = getRelationships(source);
  if (relationships && relationships->knowsUsedIds()) return *relationships;
  // Once is enough: what the library writes into the markup later takes its Ids from here.
  const auto* markup = dynamic_cast<const XmlFile*>(&source);
  // Collected before a relationships part is added, so a failure here leaves the package as it
  // was.
  const std::vector<std::string_view> usedIds =
      markup ? markup->root().valuesInNamespace("r") : std::vector<std::string_view>();
  if (!relationships) relationships = &addFile(std::make_unique<Relationships>(), source.relationshipsPath_);
  relationships->keepClearOf(usedIds);
  return *relationships;
}

XFile* Package::resolve(const XFile& source, std::string_view target) const {
  if (target.empty()) return nullptr;
  const std::string path = makeFullPath(source.path(), target);
  // The path as written wins; its decoded form is tried only when no part has that name.
  XFile* part = find(path);
  return part ? part : find(percentDecoded(path));
}

std::string Package::relate(const XFile& source, std::string_view kind, const XFile& target) {
  return ensureRelationships(source).addRelation(kind, makeRelativePath(source.path(), target.path()));
}

XFile& Package::store(std::unique_ptr<XFile> part, std::string_view path) {
  if (find(path)) throw cverror("package already contains such part");
  part->path_ = path;
  part->relationshipsPath_ = relationPath(path);
  // Some producers give each relationships part an Override and have no Default that would cover a new one.
  ContentTypes* types = getXml<ContentTypes>(contentTypesPath);
  // Parts can be stored while there is no content types part; the Override is then left out.
  if (types && dynamic_cast<Relationships*>(part.get()) && types->contentType(path) != content_type::relationships) {
    types->addOverride(path, content_type::relationships);
  }
  return *parts_.emplace(path, std::move(part)).first->second;
}

XFile& Package::store(std::unique_ptr<XFile> part, std::string_view path, std::string_view contentType) {
  ContentTypes& types = contentTypes();
  XFile& stored = store(std::move(part), path);
  // If the Override cannot be added, the part leaves again.
  Undo undo([&] { erase(stored); });
  types.addOverride(path, contentType);
  undo.dismiss();
  return stored;
}

void Package::erase(const XFile& part) noexcept {
  // `part` must be stored here, as the iterator from find is erased unchecked. The Override goes
  // first, while the path still exists.
  if (ContentTypes* types = getXml<ContentTypes>(contentTypesPath)) types->delOverride(part.path());
  parts_.erase(parts_.find(part.path()));
}

}  // namespace celvo::xlsx
