#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xlsx/package/content_types.h"
#include "xlsx/package/part_path.h"
#include "xlsx/package/relationships.h"
#include "xlsx/package/xfile.h"

namespace celvo::xlsx {

/// All parts by path, in the order in which they are written.
using PartMap = std::map<std::string, std::unique_ptr<XFile>, CaseInsensitiveLess>;

/// Owns the parts of a workbook and follows the relationships between them. A part keeps its address until it is
/// removed. The look-ups give null for a part that is missing or of another class.
class Package {
 public:
  const PartMap& parts() const { return parts_; }

  XFile* find(std::string_view path) const;
  template <class Part>
  Part* getXml(std::string_view path) const {
    return dynamic_cast<Part*>(find(path));
  }

  /// Throws when there are none, as after a failed load.
  ContentTypes& contentTypes() const;

  // Adding and removing.

  /// Stores a part under a path that is free.
  template <class Part>
  Part& addFile(std::unique_ptr<Part> part, std::string_view path) {
    return static_cast<Part&>(store(std::move(part), path));
  }
  /// The same, with an Override for its content type.
  template <class Part>
  Part& addFile(std::unique_ptr<Part> part, std::string_view path, std::string_view contentType) {
    return static_cast<Part&>(store(std::move(part), path, contentType));
  }
  /// The first of prefix + "1." + extension, prefix + "2." + extension and so on that is free.
  std::string freePath(std::string_view prefix, std::string_view extension) const;
  /// Whether a part there would take the place, or inherit the relationships, of another.
  bool isTaken(std::string_view path) const { return find(path) || find(relationPath(path)); }

  /// Destroys a part with its relationships part and their Overrides. Relationships that lead to it stay.
  void remove(const XFile& part) noexcept;
  /// Destroys every part but the content types.
  void keepOnlyContentTypes() noexcept;

  // Relationships.

  /// The relationships that start from `source`; null when it has none.
  Relationships* getRelationships(const XFile& source) const;
  /// The same, made when it has none, to add relationships to: the Ids that the markup of `source` uses, which a
  /// damaged file may lack, are never handed out.
  Relationships& ensureRelationships(const XFile& source);

  /// The part that a relationship of `source` names with `target`.
  XFile* resolve(const XFile& source, std::string_view target) const;

  /// The part that the relationship `id` of `source` leads to.
  template <class Part = XFile>
  Part* related(const XFile& source, std::string_view id) const {
    const Relationships* relationships = getRelationships(source);
    return relationships ? dynamic_cast<Part*>(resolve(source, relationships->target(id))) : nullptr;
  }

  /// The first part of that class that a relationship of `kind` leads to from `source`.
  template <class Part>
  Part* firstRelated(const XFile& source, std::string_view kind) const {
    const Relationships* relationships = getRelationships(source);
    if (!relationships) return nullptr;
    for (const Relationship relationship : relationships->ofKind(kind)) {
      if (Part* part = dynamic_cast<Part*>(resolve(source, relationship.target()))) return part;
    }
    return nullptr;
  }

  /// Adds a relationship from `source` to `target` and returns its Id.
  std::string relate(const XFile& source, std::string_view kind, const XFile& target);

 private:
  XFile& store(std::unique_ptr<XFile> part, std::string_view path);
  XFile& store(std::unique_ptr<XFile> part, std::string_view path, std::string_view contentType);
  void erase(const XFile& part) noexcept;

  PartMap parts_;
  /// For each pattern of freePath, a number below which every path is taken.
  mutable std::map<std::string, uint32_t> firstFreeNumbers_;
};

/// The parts that one edit adds to a package. Unless the edit is committed, they are removed again with this object.
class NewParts {
 public:
  explicit NewParts(Package& package) : package_(package) {}
  NewParts(const NewParts&) = delete;
  NewParts& operator=(const NewParts&) = delete;
  ~NewParts() {
    for (const XFile* part : parts_) {
      if (part) package_.remove(*part);
    }
  }

  template <class Part>
  Part& add(std::unique_ptr<Part> part, std::string_view path, std::string_view contentType) {
    const XFile*& slot = parts_.emplace_back();
    Part& added = package_.addFile(std::move(part), path, contentType);
    slot = &added;
    return added;
  }

  void commit() { parts_.clear(); }

 private:
  Package& package_;
  std::vector<const XFile*> parts_;
};

}  // namespace celvo::xlsx
