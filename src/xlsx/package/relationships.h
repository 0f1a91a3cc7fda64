#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "xlsx/package/xfile.h"

namespace celvo::xlsx {

/// A view of one relationship, valid until it is removed.
class Relationship {
 public:
  explicit Relationship(ooxml::Element element) : element_(element) {}

  std::string_view id() const { return element_.get("Id"); }
  std::string_view target() const { return element_.get("Target"); }
  bool isExternal() const { return element_.get("TargetMode") == "External"; }
  /// Whether its type is `kind` ("drawing", "image") in either flavour.
  bool is(std::string_view kind) const { return ooxml::isRelationshipType(element_.get("Type"), kind); }

  void setTarget(std::string_view target) const { element_.set("Target", target); }

 private:
  friend class Relationships;

  ooxml::Element element_;
};

/// A relationships part (ECMA-376-2, 9.3): the links from one part to other parts and to outside resources.
/// Types are named by their last segment, the kind: "worksheet", "image", "hyperlink". Either flavour's type is
/// found under it; the transitional one is written.
class Relationships final : public XmlFile {
 public:
  Relationships();
  explicit Relationships(ooxml::ByteSource& source);
  Relationships(const Relationships& other);

  /// Appends a relationship and returns its Id, which no earlier one of this object had. Spaces in the target are
  /// stored as "%20", and a hyperlink is always external.
  std::string addRelation(std::string_view kind, std::string_view target, bool external = false);

  /// Whether a relationship has that Id.
  bool has(std::string_view id) const { return byId_.contains(id); }

  /// Whether keepClearOf has been called, which a copy has not.
  bool knowsUsedIds() const { return knowsUsedIds_; }
  /// Keeps addRelation from handing out these Ids, which the source part's markup uses whether or not a relationship
  /// here has them: a file may name one that it lacks, and must not come to name what is added later.
  void keepClearOf(const std::vector<std::string_view>& usedIds);

  /// Removes the first relationship with that Id, if any.
  void delRelation(std::string_view id) noexcept;
  void remove(Relationship relationship) noexcept;

  /// The target of the last relationship with that Id; empty when there is none. One that was added since the last
  /// removal reads as it was given, spaces included.
  std::string_view target(std::string_view id) const;

  /// In the order of the part.
  std::vector<Relationship> all() const;
  std::vector<Relationship> ofKind(std::string_view kind) const;

 private:
  void fillMap();

  std::multimap<std::string, ooxml::Element, std::less<>> byId_;
  std::map<std::string, std::string, std::less<>> targetsAsGiven_;
  std::set<std::string, std::less<>> usedIds_;
  bool knowsUsedIds_ = false;
  /// The highest number that an Id has had.
  uint32_t counter_ = 0;
};

}  // namespace celvo::xlsx
