#include "xlsx/sheet/shared_formulas.h"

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

std::string textAt(CellPosition position, const Formula& master, CellPosition origin) {
  return shiftFormula(master.text, position.row - origin.row, position.col - origin.col);
}

}  // namespace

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
  std::erase_if(groups, [](const auto& entry) { return !entry.second.master; });
  for (auto& [si, group] : groups) std::reverse(group.dependents.begin(), group.dependents.end());
  return groups_.emplace(std::move(groups));
}

std::string SharedFormulas::sharedFormula(const Rows& rows, CellPosition position, uint32_t si) const {
  const auto group = groups(rows).find(si);
  if (group == groups_->end()) return {};
  const CellPosition origin = *group->second.master;
  const Formula* master = memberAt(rows, origin, si);
  return master ? textAt(position, *master, origin) : std::string();
}

void SharedFormulas::moveMasterFormulas(Rows& rows, const CellRange& range) {
  forEachCell(rows, range, [&](CellPosition position, Cell& cell) {
    if (cell.formula() && cell.formula()->isMaster()) moveMasterFormula(rows, position, *cell.formula(), range);
  });
}

void SharedFormulas::moveMasterFormula(Rows& rows, CellPosition position, Formula& master, const CellRange& leaving) {
  const uint32_t si = *master.si;
  const auto found = groups(rows).find(si);
  if (found == groups_->end() || found->second.master != position) return;

  std::vector<CellPosition>& dependents = found->second.dependents;
  const auto isDependent = [&](CellPosition place) {
    const Formula* formula = memberAt(rows, place, si);
    return formula && formula->isDependent();
  };
  while (!dependents.empty() && !isDependent(dependents.back())) dependents.pop_back();
  const auto heir = std::find_if(dependents.rbegin(), dependents.rend(), [&](CellPosition place) {
    return !leaving.contains(place.row, place.col) && isDependent(place);
  });
  if (heir == dependents.rend()) return;

  Formula& next = *memberAt(rows, *heir, si);
  next.text = textAt(*heir, master, position);
  next.ref = master.ref;
  master.unshare(std::move(master.text));
  found->second.master = *heir;
}

void SharedFormulas::unshare(Rows& rows, const CellRange& range) {
  forEachCell(rows, range, [&](CellPosition, Cell& cell) {
    Formula* formula = cell.formula();
    if (!formula || !formula->isShared()) return;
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
    for (const CellPosition place : group.dependents) {
      Formula* formula = memberAt(rows, place, si);
      if (formula && formula->isDependent()) formula->unshare(textAt(place, *master, *group.master));
    }
    master->unshare(std::move(master->text));
  }
  groups_->erase(found);
}

}  // namespace celvo::xlsx
