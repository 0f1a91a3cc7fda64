#include "biff/sheet/named_ranges.h"

#include <celvo/enums.h>

#include <algorithm>

#include "common/excel_util.h"
#include "common/unicode.h"
#include "formula/tokens.h"

namespace celvo::biff {
namespace {

using formula::NameParsedFormula;
using formula::Ptg;
using formula::Reference3d;

constexpr const char* notFound = "named range is not found";

int scopeOf(const Lbl& name) { return name.itab - 1; }

bool isInScope(const Lbl& name, int scope) { return scope == SCOPE_UNDEFINED || scopeOf(name) == scope; }

NamedRange describe(const Lbl& name) {
  const auto reference = Reference3d::parse(name.formula.rgce());
  if (!reference) throw cverror(notFound);
  return {name.text(), reference->area.range(), scopeOf(name), name.hidden()};
}

/// The insertion or removal of a band of rows or columns.
struct Shift {
  int first;
  int last;
  bool isRow;
  bool isInsert;

  /// Returns false when none of the reference's cells is left.
  bool apply(Reference3d& reference) const {
    CellRange range = reference.area.range();
    int* low = isRow ? &range.rowFirst : &range.colFirst;
    int* high = isRow ? &range.rowLast : &range.colLast;
    if (*low > *high) std::swap(low, high);
    const int end = (isRow ? binaryLimits.rows : binaryLimits.cols) - 1;
    if (*low == 0 && *high >= end) return true;

    if (isInsert) {
      if (reference.isCell() && pushed(*low) > end) return false;
      *low = std::min(pushed(*low), end);
      *high = std::min(pushed(*high), end);
    } else if (!ExcelUtil::subtractRange(*low, *high, first, last, low, high)) {
      return false;
    }
    reference.area.setRange(range);
    return true;
  }

  int pushed(int index) const { return index >= first ? index + (last - first + 1) : index; }
};

}  // namespace

NamedRange NamedRanges::get(std::string_view name, int scope) const {
  const auto found = lbls_.find(name, [&](const Lbl& lbl) {
    return isInScope(lbl, scope) && lbl.isContains(name) && names_.belongsTo(lbl, sheet_);
  });
  if (found.empty()) throw cverror(notFound);
  return describe(lbls_[found[0]]);
}

void NamedRanges::checkDefinition(std::string_view name, const CellRange& range, int scope) const {
  range.checkCorners(binaryLimits);
  if (name.empty()) throw cverror(messages::generalFailure);
  if (name.find(' ') != std::string_view::npos) throw cverror("space symbol isn't allowed");
  if (utf16Length(name) > Lbl::maxNameLength) throw cverror(messages::stringTooLong);
  if (scope < SCOPE_UNDEFINED || scope >= names_.sheetCount()) throw cverror(messages::indexOutOfRange);
}

void NamedRanges::set(std::string_view name, const CellRange& range, int scope, bool hidden) {
  checkDefinition(name, range, scope);
  const int newScope = scope == SCOPE_UNDEFINED ? sheet_ : scope;
  const auto found = lbls_.find(name, [&](const Lbl& lbl) {
    return scopeOf(lbl) == newScope ||
           (scope == SCOPE_UNDEFINED && scopeOf(lbl) == SCOPE_WORKBOOK && names_.belongsTo(lbl, sheet_));
  });

  const NameParsedFormula tokens(
      Reference3d::make(range.isCell() ? Ptg::ref3d : Ptg::area3d, names_.makeXti({sheet_, sheet_}), range).bytes());
  const auto addName = [&] {
    Lbl added;
    added.itab = Lbl::itabOf(newScope);
    added.name.setString(name);
    return lbls_.add(std::move(added));
  };
  Lbl& lbl = lbls_.edit(found.empty() ? addName() : found[0]);
  lbl.formula = tokens;
  lbl.setHidden(hidden);
}

void NamedRanges::remove(std::string_view name, int scope) {
  const auto found = lbls_.find(name, [&](const Lbl& lbl) {
    if (!sicmp(lbl.name.text(), name)) return false;  // built-in names have operations of their own
    if (scope == SCOPE_UNDEFINED) return names_.belongsTo(lbl, sheet_);
    const size_t size = lbl.formula.rgce().size();
    return scopeOf(lbl) == scope && (size == formula::ref3dSize || size == formula::area3dSize) &&
           names_.hasExternSheet();
  });
  if (found.empty()) throw cverror(notFound);
  for (const size_t position : found) lbls_.remove(position);
}

NamedRange NamedRanges::at(int index) const {
  const std::span<const size_t> positions = names_.rangesOf(sheet_);
  return describe(lbls_[positions[checkedIndex(index, positions.size())]]);
}

void NamedRanges::updateNamedRange(int first, int last, bool isRow, bool isInsert) {
  const Shift shift{first, last, isRow, isInsert};
  std::vector<std::pair<size_t, std::optional<NameParsedFormula>>> changes;
  for (const size_t position : names_.rangesOf(sheet_)) {
    const NameParsedFormula& old = lbls_[position].formula;
    Reference3d reference = *Reference3d::parse(old.rgce());
    changes.emplace_back(position, std::nullopt);
    if (shift.apply(reference)) changes.back().second.emplace(reference.bytes(), old.rgcb());
  }
  for (auto& [position, shifted] : changes) {
    if (shifted) {
      lbls_.edit(position).formula = std::move(*shifted);
    } else {
      lbls_.remove(position);
    }
  }
}

}  // namespace celvo::biff
