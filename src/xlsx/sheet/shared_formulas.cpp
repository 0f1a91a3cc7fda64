/*
 * Keeps cells readable when shared formulas lose their master or their place. After a load,
 * settleLoaded gives a text of its own to each member that the index could not serve. Later calls
 * share an index that groups builds from the rows on first use and that is then updated, not
 * rebuilt. Its positions can go stale as cells change, so memberAt checks the cell again before a
 * formula is used.
 */
#include "xlsx/sheet/shared_formulas.h"

#include <algorithm>

#include "xlsx/sheet/formula_text.h"

namespace celvo::xlsx {
namespace {

/// The formula at `position` if it still belongs to group `si`.
template <class Table>
auto* memberAt(Table& rows, CellPosition position, uint32_t si) {
  auto* row = rows.find(position.row);
  auto* cell = row ? row->findCell(position.col) : nullptr;
  auto* formula = cell ? cell->formula() : nullptr;
  return formula && formula->isShared() && formula->si == si ? formula : nullptr;
}

// The shift is the distance from the master. For a master in B1 with "A1*2", the member in B3 is 2
// rows down and 0 columns across, and reads "A3*2".
std::string textAt(CellPosition position, std::string_view masterText, CellPosition origin) {
  return shiftFormula(masterText, position.row - origin.row, position.col - origin.col);
}

/// The text of a member at `position`; none where a reference would leave the sheet.
std::optional<std::string> ownText(const Rows& rows, CellPosition position, const SharedFormulas::Master& master,
                                   uint32_t si) {
  // A loaded master leaves Master::text empty, so its text has to come from the cell.
  const Formula* loaded = master.isLoaded ? memberAt(rows, master.position, si) : nullptr;
  try {
    return textAt(position, loaded ? loaded->text : master.text, master.position);
  } catch (const cverror&) {
    return std::nullopt;
  }
}

/// The master that a member at `position` reads among those of its number, ordered by position.
const SharedFormulas::Master* readFrom(const std::vector<SharedFormulas::Master>& masters, CellPosition position) {
  if (masters.empty()) return nullptr;
  // Ranges decide only between several masters. A sole master serves all members of its number,
  // even those outside its range.
  if (masters.size() > 1) {
    const auto holds = [&](const SharedFormulas::Master& master) {
      return master.ref && master.ref->ordered().contains(position.row, position.col);
    };
    if (const auto found = std::ranges::find_if(masters, holds); found != masters.end()) return &*found;
  }
  return &masters.front();
}

}  // namespace

void SharedFormulas::settleLoaded(Rows& rows, Masters masters) {
  for (auto& [si, list] : masters) {
    // Sorting puts the first master in reading order at the front, the same one that groups will
    // pick.
    std::ranges::sort(list, {}, &Master::position);
  }
  rows.forEach([&](int number, Row& row) {
    for (Cell& cell : row.cells) {
      Formula* formula = cell.formula();
      if (!formula || !formula->isDependent()) continue;
      const CellPosition position{number, cell.col()};
      // For a number without a master this adds an empty list, readFrom returns null, and the
      // formula is dropped below.
      const std::vector<Master>& candidates = masters[*formula->si];
      const Master* master = readFrom(candidates, position);
      // A member may stay shared only if the index will lead it to this same master. Say number 0
      // has masters in A1 for A1:A3 and in C1 for C1:C3: A2 stays shared, but C2 would be read
      // from A1, so it gets its own text.
      if (master && master->isLoaded && master == &candidates.front()) continue;
      if (auto text = master ? ownText(rows, position, *master, *formula->si) : std::nullopt) {
        formula->unshare(std::move(*text));
      } else {
        cell.dropFormula();
      }
    }
  });
}

SharedFormulas::Groups& SharedFormulas::groups(const Rows& rows) const {
  if (groups_) return *groups_;
  Groups groups;
  rows.forEach([&](int number, const Row& row) {
    for (const Cell& cell : row.cells) {
      const Formula* formula = cell.formula();
      if (!formula || !formula->isShared()) continue;
      Group& group = groups[*formula->si];
      if (formula->isDependent()) {
        group.dependents.push_back({number, cell.col()});
      } else if (!group.master) {
        group.master = {number, cell.col()};
      }
    }
  });
  // Groups without a master are removed, so whoever finds a group may dereference its master.
  std::erase_if(groups, [](const auto& entry) { return !entry.second.master; });
  // With the last cell first, the earliest dependent sits at the back, where it can be popped
  // cheaply.
  for (auto& [si, group] : groups) std::reverse(group.dependents.begin(), group.dependents.end());
  return groups_.emplace(std::move(groups));
}

std::string SharedFormulas::sharedFormula(const Rows& rows, CellPosition position, uint32_t si) const {
  // The call to groups comes first because it fills `groups_`, which the next line dereferences.
  const auto group = groups(rows).find(si);
  if (group == groups_->end()) return {};
  const CellPosition origin = *group->second.master;
  const Formula* master = memberAt(rows, origin, si);
  return master ? textAt(position, master->text, origin) : std::string();
}

void SharedFormulas::moveMasterFormulas(Rows& rows, const CellRange& range) {
  forEachCell(rows, range, [&](CellPosition position, Cell& cell) {
    if (cell.formula() && cell.formula()->isMaster()) moveMasterFormula(rows, position, *cell.formula(), range);
  });
}

void SharedFormulas::moveMasterFormula(Rows& rows, CellPosition position, Formula& master, const CellRange& leaving) {
  const uint32_t si = *master.si;
  const auto found = groups(rows).find(si);
  // A further master with the same number is not in the index. It has no dependents to hand over
  // and is left alone.
  if (found == groups_->end() || found->second.master != position) return;

  std::vector<CellPosition>& dependents = found->second.dependents;
  const auto isDependent = [&](CellPosition place) {
    const Formula* formula = memberAt(rows, place, si);
    return formula && formula->isDependent();
  };
  while (!dependents.empty() && !isDependent(dependents.back())) dependents.pop_back();
  // Searching from the back finds the first dependent in reading order. Those inside the leaving
  // range are passed over but stay listed, as they still hold their formulas.
  const auto heir = std::find_if(dependents.rbegin(), dependents.rend(), [&](CellPosition place) {
    return !leaving.contains(place.row, place.col) && isDependent(place);
  });
  if (heir == dependents.rend()) return;

  Formula& next = *memberAt(rows, *heir, si);
  // The heir's text is made before the master's is moved away, and a throw here changes no
  // formula. With B1 reading "A1", the heir B2 gets "A2"; B3 still reads "A3", now one row from
  // its master instead of two. The heir remains among the dependents until a later call finds that
  // it is no longer one.
  next.text = textAt(*heir, master.text, position);
  next.ref = master.ref;
  master.unshare(std::move(master.text));
  found->second.master = *heir;
}

void SharedFormulas::unshare(Rows& rows, const CellRange& range) {
  forEachCell(rows, range, [&](CellPosition, Cell& cell) {
    Formula* formula = cell.formula();
    if (!formula || !formula->isShared()) return;
    // The whole group is dissolved, including its cells outside the range, since they would
    // otherwise depend on a master that moves.
    unshareGroup(rows, *formula->si);
    // A second master with the same number reads its own text.
    if (formula->isMaster()) formula->unshare(std::move(formula->text));
  });
}

void SharedFormulas::unshareGroup(Rows& rows, uint32_t si) {
  const auto found = groups(rows).find(si);
  if (found == groups_->end()) return;
  const Group& group = found->second;
  if (Formula* master = memberAt(rows, *group.master, si)) {
    // Dependents go before the master because each reads the master's text, which is moved out
    // last. If a shift throws midway, the remaining ones still have their master.
    for (const CellPosition place : group.dependents) {
      Formula* formula = memberAt(rows, place, si);
      if (formula && formula->isDependent()) formula->unshare(textAt(place, master->text, *group.master));
    }
    master->unshare(std::move(master->text));
  }
  // This ends the life of `group`, so it has to come last.
  groups_->erase(found);
}

}  // namespace celvo::xlsx
