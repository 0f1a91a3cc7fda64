/*
 * Reads table parts through the relationships that lead to them. `Tables` takes its list of
 * entries once, at construction, and `at` follows an entry's r:id to the part; `hasTableNamed`
 * instead searches from every part of the package.
 */
#include "xlsx/sheet/tables.h"

#include "common/range_text.h"
#include "common/unicode.h"

namespace celvo::xlsx {

TableInfo Table::info() const {
  const ooxml::Element table = root();
  return {std::string(table.get("name")), parseRef(table.get("ref")), table.get("headerRowCount", 1),
          table.get("totalsRowCount", 0)};
}

bool hasTableNamed(const Package& package, std::string_view name) {
  const auto isNamed = [&](const XFile* part) {
    const auto* table = dynamic_cast<const Table*>(part);
    return table && (sicmp(table->root().get("name"), name) || sicmp(table->root().get("displayName"), name));
  };
  // Only a table that a sheet still leads to counts: a deleted sheet's table may stay in the package.
  for (const auto& entry : package.parts()) {
    const Relationships* relationships = package.getRelationships(*entry.second);
    if (!relationships) continue;
    for (const Relationship relationship : relationships->all()) {
      // An external target lies outside the package, so it is not resolved to a part.
      if (!relationship.isExternal() && isNamed(package.resolve(*entry.second, relationship.target()))) return true;
    }
  }
  return false;
}

Tables::Tables(const Package& package, const XFile& sheet, ooxml::Element worksheet)
    : package_(package),
      sheet_(sheet),
      tableParts_(worksheet.child("tableParts")),
      entries_(tableParts_.children("tablePart").toVector()) {}

// The stated count may differ from the entries held, and `at` checks its index against the latter.
int Tables::size() const { return tableParts_.get("count", static_cast<int>(entries_.size())); }

TableInfo Tables::at(int index) const {
  const ooxml::Element part = entries_[checkedIndex(index, entries_.size())];
  if (!package_.getRelationships(sheet_)) throw cverror("sheet relationships is not found");
  const Table* table = package_.related<Table>(sheet_, part.get("r:id"));
  if (!table) throw cverror("table is not found");
  return table->info();
}

void Tables::dropEntries(const std::function<bool(ooxml::Element)>& namesNothing) {
  for (ooxml::Element& entry : entries_) {
    if (!namesNothing(entry)) continue;
    entry.remove();
    // The slot stays as a null element so that the indexes of later tables do not move. A further
    // call passes these null elements to `namesNothing` too.
    entry = ooxml::Element();
  }
}

}  // namespace celvo::xlsx
