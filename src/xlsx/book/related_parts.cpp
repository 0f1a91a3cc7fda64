/*
 * Duplicates the relationships part of a sheet for its copy, then goes through it and decides for
 * each internal target whether the copy shares the part or gets its own. Own parts are made by
 * saving the source part and reading the bytes back, and their relationships go through the same
 * routine, down to the shapes on a chart. These parts are added through the caller's NewParts,
 * which the caller commits once the new sheet is listed.
 */
#include "xlsx/book/related_parts.h"

#include <limits>
#include <set>

#include "xlsx/book/book.h"
#include "xlsx/book/part_factory.h"
#include "xlsx/package/next_number.h"
#include "xlsx/sheet/drawing.h"

namespace celvo::xlsx {
namespace {

/// The ids and names that the tables of a book have taken; names are shared with the defined names.
class TableIdentities {
 public:
  explicit TableIdentities(const Book& book) {
    const ContentTypes& types = book.package().contentTypes();
    for (const auto& [path, part] : book.package().parts()) {
      const auto* xml = dynamic_cast<const XmlFile*>(part.get());
      if (!xml || types.contentType(path) != content_type::table) continue;
      ids_.insert(xml->root().get<uint32_t>("id", 0));
      names_.emplace(xml->root().get("name"));
      names_.emplace(xml->root().get("displayName"));
    }
    for (const ooxml::Element name : book.definedNames().all()) names_.emplace(name.get("name"));
  }

  /// Gives `table` an id and a name that are free.
  void makeUnique(ooxml::Element table) const {
    constexpr uint32_t limit = std::numeric_limits<int>::max();
    const uint32_t largestId = ids_.empty() ? 0 : *ids_.rbegin();
    table.set("id", nextNumber(largestId, limit, [&](uint32_t id) { return ids_.contains(id); }));

    // The number goes after the source's displayName: a copy of "Sales" becomes "Sales_" and a
    // number, and since the set ignores letter case, an existing "SALES_7" rules out 7.
    const auto nameWith = [stem = std::string(table.get("displayName", "Table"))](uint32_t number) {
      return stem + "_" + std::to_string(number);
    };
    const std::string name =
        nameWith(nextNumber(1, limit, [&](uint32_t number) { return names_.contains(nameWith(number)); }));
    table.set("name", name).set("displayName", name);
  }

 private:
  std::set<uint32_t> ids_;
  std::set<std::string, CaseInsensitiveLess> names_;
};

class RelatedPartsCopier {
 public:
  RelatedPartsCopier(Book& book, NewParts& newParts) : book_(book), package_(book.package()), newParts_(newParts) {}

  // A part counts as a drawing only if both the relationship kind and the content type say so.
  // Form controls get a copy whose own targets stay shared, and an answer of null shares the part
  // itself.
  void copyOfSheet(const XFile& source, const XFile& copy) {
    copyRelationships(source, copy, [&](Relationship relationship, XFile& part) -> const XFile* {
      const std::string_view type = package_.contentTypes().contentType(part.path());
      if (relationship.is("drawing") && type == content_type::drawing) return &copyDrawing(part);
      if (type == content_type::table) return &copyTable(part);
      if (type == content_type::controlProperties) return &copyWithSharedTargets(part, makePrefix(part.path()));
      return nullptr;
    });
  }

 private:
  const XFile& copyDrawing(XFile& drawing) {
    const XFile& copy = copyPart(drawing, Drawing::pathPrefix);
    copyRawTargets(drawing, copy);
    return copy;
  }

  const XFile& copyTable(XFile& table) {
    // Gathered anew for each table, since a table copied just before has taken an id and a name
    // too.
    const TableIdentities taken(book_);
    const XFile& copy = copyPart(table, makePrefix(table.path()));
    taken.makeUnique(dynamic_cast<const XmlFile&>(copy).root());
    copyRawTargets(table, copy);
    return copy;
  }

  /// Copies the charts of a drawing, the query of a table and the like.
  void copyRawTargets(const XFile& source, const XFile& copy) {
    // Only one more level is followed: of what a chart refers to, its user shapes are copied and
    // the rest stays shared.
    copyRelationships(source, copy, [&](Relationship, XFile& part) -> const XFile* {
      if (!isCopyable(part)) return nullptr;
      const XFile& partCopy = copyPart(part, makePrefix(part.path()));
      copyRelationships(part, partCopy, [&](Relationship relationship, XFile& shapes) -> const XFile* {
        const bool isShapes = relationship.is("chartUserShapes") && isCopyable(shapes);
        return isShapes ? &copyChartShapes(shapes) : nullptr;
      });
      return &partCopy;
    });
  }

  const XFile& copyChartShapes(XFile& shapes) {
    const XFile& copy = copyWithSharedTargets(shapes, Drawing::pathPrefix);
    package_.contentTypes().addOverride(copy.path(), content_type::chartShapes);
    return copy;
  }

  const XFile& copyWithSharedTargets(XFile& part, std::string_view prefix) {
    const XFile& copy = copyPart(part, prefix);
    copyRelationships(part, copy, [](Relationship, XFile&) -> const XFile* { return nullptr; });
    return copy;
  }

  bool isCopyable(const XFile& part) const {
    // Pictures are binary parts too, so the list of pictures has to be asked to keep images
    // shared.
    return dynamic_cast<const BinaryFile*>(&part) && !book_.pictures().picIndex(part);
  }

  // Saving takes the part as it stands in memory, so the copy includes changes that no file has
  // yet.
  const XFile& copyPart(XFile& part, std::string_view prefix) {
    std::string bytes;
    ooxml::StringSink sink(bytes);
    part.save(sink);
    ooxml::MemorySource source(bytes);
    const std::string type(package_.contentTypes().contentType(part.path()));
    return newParts_.add(XGenerator::create(book_, source, type, {}), package_.freePath(prefix, "xml"), type);
  }

  /// Copies the relationships part of `source`, if it has one. `ownTarget` is asked about every part that they lead
  /// to, and gives what `copy` gets in its place, or null to share it.
  template <class OwnTarget>
  void copyRelationships(const XFile& source, const XFile& copy, OwnTarget ownTarget) {
    const Relationships* original = package_.getRelationships(source);
    if (!original) return;
    // The whole part is cloned first, which keeps the Ids that the copied XML refers to; after
    // that only targets change.
    const Relationships& copied =
        package_.addFile(std::make_unique<Relationships>(*original), relationPath(copy.path()));
    const bool inAnotherFolder = folderOf(source.path()) != folderOf(copy.path());

    for (const Relationship relationship : copied.all()) {
      XFile* part = relationship.isExternal() ? nullptr : package_.resolve(source, relationship.target());
      if (!part) continue;
      if (const XFile* own = ownTarget(relationship, *part)) {
        relationship.setTarget(makeRelativePath(copy.path(), own->path()));
      } else if (inAnotherFolder) {
        // A relative target holds only for its folder: "../m.png" in a/b/p.xml means a/m.png,
        // which a copy at a/q.xml must reach as "m.png".
        relationship.setTarget(makeRelativePath(copy.path(), makeFullPath(source.path(), relationship.target())));
      }
    }
  }

  Book& book_;
  Package& package_;
  NewParts& newParts_;
};

}  // namespace

void copyRelationships(Book& book, const XFile& source, const XFile& copy, NewParts& newParts) {
  RelatedPartsCopier(book, newParts).copyOfSheet(source, copy);
}

}  // namespace celvo::xlsx
