/*
 * Holds the links of one part as XML and indexes them by Id. The document is the content that gets
 * saved; byId_ holds handles into it, so additions and removals must change both. A damaged file
 * may repeat an Id, which is why the index is a multimap: target reads the last of such entries,
 * delRelation takes the first. New Ids come from counter_, checked against the index and the Ids
 * given to keepClearOf.
 */
#include "xlsx/package/relationships.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/str_util.h"
#include "common/undo.h"
#include "xlsx/package/next_number.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view rootName = "rel:Relationships";
constexpr std::string_view entryName = "Relationship";
constexpr std::string_view idPrefix = "rId";

std::string idOf(uint32_t number) { return std::string(idPrefix) + std::to_string(number); }

/// The number that follows the first three characters, whatever they are; 0 when there is none.
uint32_t numberOf(std::string_view id) {
  // Parsed as an int, so the counter never exceeds the limit that addRelation passes to
  // nextNumber. "rId7" gives 7; a number too large for int leaves 0, and a negative one is raised
  // to 0.
  int number = 0;
  if (id.size() > idPrefix.size()) {
    const std::string_view digits = ooxml::bareValue(id.substr(idPrefix.size()));
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
  }
  return static_cast<uint32_t>(std::max(number, 0));
}

}  // namespace

Relationships::Relationships() : XmlFile(ooxml::Document(ooxml::Flavour::transitional, rootName)) {}

Relationships::Relationships(ooxml::ByteSource& source)
    : XmlFile(ooxml::Document::read(source, std::nullopt, rootName)) {
  fillMap();
}

// The index is rebuilt, not copied, because the handles of `other` lead into its own document.
// Targets as given are not carried over, so the copy reads them with "%20".
Relationships::Relationships(const Relationships& other) : XmlFile(other), counter_(other.counter_) { fillMap(); }

std::string Relationships::addRelation(std::string_view kind, std::string_view target, bool external) {
  // With counter_ at 3 and "rId4" used in the markup, the new Id is "rId5".
  const uint32_t number = nextNumber(counter_, std::numeric_limits<int>::max(), [&](uint32_t candidate) {
    const std::string id = idOf(candidate);
    return byId_.contains(id) || usedIds_.contains(id);
  });
  std::string id = idOf(number);
  std::string stored(target);
  StrUtil::replace(stored, " ", "%20");

  const ooxml::Element entry = root().add(entryName);
  // byId_ needs no undoing, as its insertion is the last step that can fail.
  Undo undo([&] {
    entry.remove();
    targetsAsGiven_.erase(id);
  });
  entry.set("Id", id).set("Type", ooxml::relationshipType(ooxml::Flavour::transitional, kind)).set("Target", stored);
  if (external || kind == "hyperlink") entry.set("TargetMode", "External");
  if (stored != target) targetsAsGiven_.emplace(id, target);
  byId_.emplace(id, entry);
  undo.dismiss();

  // After the search has wrapped round to small numbers, the counter stays at its maximum.
  counter_ = std::max(counter_, number);
  return id;
}

void Relationships::keepClearOf(const std::vector<std::string_view>& usedIds) {
  usedIds_.insert(usedIds.begin(), usedIds.end());
  knowsUsedIds_ = true;
}

void Relationships::delRelation(std::string_view id) noexcept {
  // Equal keys keep their order of insertion, so lower_bound finds the earliest one.
  const auto found = byId_.lower_bound(id);
  if (found != byId_.end() && found->first == id) remove(Relationship(found->second));
}

void Relationships::remove(Relationship relationship) noexcept {
  // The Id may be shared, so the entry is picked by its element. `relationship` must belong to
  // this object, and its Id is read before the element goes.
  const auto [first, last] = byId_.equal_range(relationship.id());
  byId_.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == relationship.element_; }));
  relationship.element_.remove();
  // From here on, target gives the stored text for the remaining entries, with "%20" for a space.
  targetsAsGiven_.clear();
}

std::string_view Relationships::target(std::string_view id) const {
  if (const auto given = targetsAsGiven_.find(id); given != targetsAsGiven_.end()) return given->second;
  const auto [first, last] = byId_.equal_range(id);
  return first == last ? std::string_view() : std::prev(last)->second.get("Target");
}

std::vector<Relationship> Relationships::all() const {
  std::vector<Relationship> relationships;
  // The result is a list of handles apart from the index, so a caller can remove entries while
  // going through it.
  for (const ooxml::Element entry : root().children(entryName)) relationships.emplace_back(entry);
  return relationships;
}

std::vector<Relationship> Relationships::ofKind(std::string_view kind) const {
  std::vector<Relationship> relationships = all();
  std::erase_if(relationships, [&](Relationship relationship) { return !relationship.is(kind); });
  return relationships;
}

void Relationships::fillMap() {
  for (const ooxml::Element entry : root().children(entryName)) {
    byId_.emplace(entry.get("Id"), entry);
    counter_ = std::max(counter_, numberOf(entry.get("Id")));
  }
}

}  // namespace celvo::xlsx
