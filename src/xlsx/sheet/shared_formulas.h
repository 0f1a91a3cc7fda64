#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "xlsx/sheet/row.h"

namespace celvo::xlsx {

/// The groups of cells that share a formula: the master holds the text, and each dependent reads it with the relative
/// references moved by its own distance from the master. Groups come only from files, and cells only ever leave them.
///
/// This class keeps an index of the groups among `rows`, made at the first need. Every change that it makes leaves
/// each cell reading as before, so a failure half-way does no harm.
class SharedFormulas {
 public:
  /// A master as a load meets it.
  struct Master {
    CellPosition position;
    std::string text;  ///< Empty for a loaded one, whose cell holds it.
    std::optional<CellRange> ref;
    bool isLoaded = false;
  };
  /// The masters of each group number.
  using Masters = std::unordered_map<uint32_t, std::vector<Master>>;

  /// After a load, so that no saved member lacks its master. A member reads the master of its number whose range holds
  /// it, or else the first one in reading order (by row, then column), as the index does. Where that master is not
  /// loaded (a window dropped its row), or is not the first of its number (in a file that gives one number to several
  /// groups), the member takes its text as a formula of its own. One whose number has no master, or whose text would
  /// leave the sheet, has no formula to give and keeps only its value. `masters` holds every master of the sheet, and
  /// each loaded one stands in its cell.
  static void settleLoaded(Rows& rows, Masters masters);

  /// The text that a dependent of group `si` reads at `position`; empty when the group has no master. Throws when a
  /// reference leaves the sheet.
  std::string sharedFormula(const Rows& rows, CellPosition position, uint32_t si) const;

  /// Before the cells of `range` lose their formulas: each master among them hands its role to its first dependent
  /// outside the range.
  void moveMasterFormulas(Rows& rows, const CellRange& range);

  /// Before the cells of `range` move: the groups that reach into it become ordinary formulas.
  void unshare(Rows& rows, const CellRange& range);

 private:
  struct Group {
    std::optional<CellPosition> master;
    /// Last cell first. Cells that have left the group are dropped when they come up.
    std::vector<CellPosition> dependents;
  };
  using Groups = std::unordered_map<uint32_t, Group>;

  Groups& groups(const Rows& rows) const;
  void moveMasterFormula(Rows& rows, CellPosition position, Formula& master, const CellRange& leaving);
  void unshareGroup(Rows& rows, uint32_t si);

  mutable std::optional<Groups> groups_;
};

}  // namespace celvo::xlsx
