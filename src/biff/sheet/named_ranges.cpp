/*
 * Looks up, defines, removes and shifts the book's names that refer to one sheet. Names are
 * addressed by their position in `lbls_`, and `names_` tells which of them belong to the sheet. A
 * shift takes two steps: `changesBy` works out the new formulas without touching the book, and
 * `apply` then puts them in place and cannot throw. `removeFilter` belongs between the two, as it
 * looks up names that `apply` may remove.
 */
#include "biff/sheet/named_ranges.h"

#include <celvo/enums.h>

#include "common/excel_util.h"
#include "common/text_limits.h"
#include "common/unicode.h"
#include "formula/tokens.h"

namespace celvo::biff {
namespace {

using formula::NameParsedFormula;
using formula::Ptg;
using formula::Reference3d;

constexpr const char* notFound = "named range is not found";

// `itab` counts sheets from 1 and is 0 for a name of the whole book, so 3 gives the sheet at
// position 2, and 0 gives -1.
int scopeOf(const Lbl& name) { return name.itab - 1; }

bool isInScope(const Lbl& name, int scope) { return scope == SCOPE_UNDEFINED || scopeOf(name) == scope; }

NamedRange describe(const Lbl& name) {
  const auto reference = Reference3d::parse(name.formula.rgce());
  // A name whose formula is anything but a single reference counts as not found.
  if (!reference) throw cverror(notFound);
  return {name.text(), reference->area.range(), scopeOf(name), name.hidden()};
}

/// Moves a reference, unless it spans all the lines that shift. Returns false when none of its cells is left.
bool follow(const LineShift& shift, Reference3d& reference) {
  CellRange range = reference.area.range();
  int* low = shift.movesRows() ? &range.rowFirst : &range.colFirst;
  int* high = shift.movesRows() ? &range.rowLast : &range.colLast;
  // The pointers are swapped rather than the values, so a reference with reversed corners is
  // calculated correctly and keeps its corners reversed.
  if (*low > *high) std::swap(low, high);
  const int edge = shift.lineCount() - 1;
  // A name for whole columns must still cover them after rows are inserted or deleted, so it stays
  // untouched.
  if (*low == 0 && *high >= edge) return true;

  if (shift.insert) {
    // A single cell pushed off the sheet is lost, but the ends of an area stop at the last line:
    // with an edge of 99, an area from 10 to 99 still ends at 99 after an insertion.
    if (reference.isCell() && !shift.moved(*low)) return false;
    *low = shift.moved(*low).value_or(edge);
    *high = shift.moved(*high).value_or(edge);
  } else if (!ExcelUtil::subtractRange(*low, *high, shift.first, shift.last, low, high)) {
    return false;
  }
  reference.area.setRange(range);
  return true;
}

}  // namespace

NamedRange NamedRanges::get(std::string_view name, int scope) const {
  const auto found = lbls_.findFirst(name, [&](const Lbl& lbl) {
    return isInScope(lbl, scope) && lbl.isContains(name) && names_.belongsTo(lbl, sheet_);
  });
  if (!found) throw cverror(notFound);
  return describe(lbls_[*found]);
}

// Runs before anything is changed. The first check that fails decides which error the caller sees.
void NamedRanges::checkDefinition(std::string_view name, const CellRange& range, int scope) const {
  range.checkCorners(binaryLimits);
  if (name.empty()) throw cverror(messages::generalFailure);
  if (name.find(' ') != std::string_view::npos) throw cverror(messages::spaceInName);
  checkUnits(name, maxDefinedName);
  if (scope < SCOPE_UNDEFINED || scope >= names_.sheetCount()) throw cverror(messages::indexOutOfRange);
}

void NamedRanges::set(std::string_view name, const CellRange& range, int scope, bool hidden) {
  checkDefinition(name, range, scope);
  const int newScope = scope == SCOPE_UNDEFINED ? sheet_ : scope;
  const auto found = lbls_.findFirst(name, [&](const Lbl& lbl) {
    // Without a scope, a name of the whole book that already refers to this sheet is also taken.
    // It is then edited in place and keeps its scope, while a new name gets the scope of this
    // sheet.
    return scopeOf(lbl) == newScope ||
           (scope == SCOPE_UNDEFINED && scopeOf(lbl) == SCOPE_WORKBOOK && names_.belongsTo(lbl, sheet_));
  });
  if (!found) ExcelUtil::checkDefinedName(name, binaryLimits);  // a loaded book may hold any name already

  // The formula is made before the name is added, so a failure here leaves no name without a
  // formula.
  const NameParsedFormula tokens(
      Reference3d::make(range.isCell() ? Ptg::ref3d : Ptg::area3d, names_.makeXti({sheet_, sheet_}), range).bytes());
  const auto addName = [&] {
    Lbl added;
    added.itab = Lbl::itabOf(newScope);
    added.name.setString(name);
    return lbls_.add(std::move(added));
  };
  Lbl& lbl = lbls_.edit(found ? *found : addName());
  lbl.formula = tokens;
  lbl.setHidden(hidden);
}

void NamedRanges::remove(std::string_view name, int scope) {
  const auto found = lbls_.find(name, [&](const Lbl& lbl) {
    if (!sicmp(lbl.name.text(), name)) return false;  // built-in names have operations of their own
    if (scope == SCOPE_UNDEFINED) return names_.belongsTo(lbl, sheet_);
    const size_t size = lbl.formula.rgce().size();
    // With a given scope the name's own scope and the length of its formula decide, not the sheet
    // that it refers to.
    return scopeOf(lbl) == scope && (size == formula::ref3dSize || size == formula::area3dSize) &&
           names_.hasExternSheet();
  });
  if (found.empty()) throw cverror(notFound);
  // The positions were collected beforehand, so this counts on a removal leaving those still to
  // come valid; `apply` does the same.
  for (const size_t position : found) lbls_.remove(position);
}

NamedRange NamedRanges::at(int index) const {
  const std::span<const size_t> positions = names_.rangesOf(sheet_);
  return describe(lbls_[positions[checkedIndex(index, positions.size())]]);
}

bool NamedRanges::isFilterName(const Lbl& name) const {
  return name.is(BuiltInName::filterDatabase) && name.itab == Lbl::itabOf(sheet_);
}

NamedRanges::Changes NamedRanges::changesBy(const LineShift& shift, bool updateNamedRanges) const {
  Changes changes;
  for (const size_t position : names_.rangesOf(sheet_)) {
    if (!updateNamedRanges && !isFilterName(lbls_[position])) continue;
    const NameParsedFormula& old = lbls_[position].formula;
    // The result is used unchecked: `rangesOf` must list only names whose formula is one
    // reference.
    Reference3d reference = *Reference3d::parse(old.rgce());
    // Each change starts out as a removal and gets a formula only if some cell of the name is
    // left.
    changes.emplace_back(position, std::nullopt);
    if (follow(shift, reference)) changes.back().second.emplace(reference.bytes(), old.rgcb());
  }
  return changes;
}

bool NamedRanges::removeFilter(const Changes& changes) const {
  return std::ranges::any_of(changes,
                             [&](const auto& change) { return !change.second && isFilterName(lbls_[change.first]); });
}

void NamedRanges::apply(Changes changes) noexcept {
  for (auto& [position, shifted] : changes) {
    if (shifted) {
      lbls_.edit(position).formula = std::move(*shifted);
    } else {
      lbls_.remove(position);
    }
  }
}

}  // namespace celvo::biff
