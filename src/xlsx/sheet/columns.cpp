/*
 * Reads and changes the column settings of a worksheet through an index over its `col` elements.
 * Elements count columns from 1, the index from 0. Getters look for the range earliest in the file
 * that states the setting, then fall back to the sheet's defaults. Setters first cut and add
 * ranges until the span is covered exactly, then write to the elements inside it. Each change must
 * reach both the element and its `Range`, since bounds and format are read from the index.
 */
#include "xlsx/sheet/columns.h"

#include <algorithm>
#include <utility>

#include "common/auto_fit.h"
#include "common/undo.h"
#include "common/units.h"
#include "ooxml/pending_element.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;
namespace units = ExcelUnitsConverter;

constexpr int mdw = AutoFit::maxDigWidth;
constexpr uint32_t defaultBaseColWidth = 8;
/// A column of 64 pixels.
constexpr double defaultXmlWidth = 9.140625;

/// A sheet holds no wider column, in characters. A wider width that a file states reads as this one, and stays in the
/// file as it came.
constexpr double maxWidth = 255;
const int maxWidthPx = units::numCharsToPx(maxWidth, mdw);
const double maxXmlWidth = units::numCharsToXmlWidth(maxWidth, mdw);

/// The column that `min` or `max` names, from 0; one beyond the sheet stands for all that are.
int boundOf(Element col, std::string_view name) {
  // Capping before the cast keeps a huge number from overflowing an int. The number 1 gives column
  // 0, and a missing attribute gives -1.
  return static_cast<int>(std::min<uint32_t>(col.get(name, 0U), xmlLimits.cols + 1)) - 1;
}

Element setBounds(Element col, int first, int last) { return col.set("min", first + 1).set("max", last + 1); }

// New elements go at the very end of the last `cols`, so their place in the file agrees with the
// rising `order` that `index` hands out.
Element lastCols(Element worksheet) {
  Element cols = worksheet.ensure("cols");
  while (const Element next = cols.next("cols")) cols = next;
  return cols;
}

}  // namespace

Columns::Columns(Element worksheet) : worksheet_(worksheet) {
  for (Element cols : worksheet_.children("cols")) {
    for (Element col : cols.children("col")) index(col);
  }
  // Neighbours suffice: if no range reaches the start of the next one, none reaches any later one.
  // Ranges 0 to 4 and 3 to 6 clash because 4 >= 3. Taking the larger of both bounds also catches
  // two ranges with the same start when the first has its bounds reversed.
  const auto clash = [](const auto& a, const auto& b) { return std::max(a.first, a.second.last) >= b.first; };
  overlap_ = std::adjacent_find(ranges_.begin(), ranges_.end(), clash) != ranges_.end();
}

void Columns::dropStylesFrom(uint32_t formats) {
  for (auto& [first, range] : ranges_) {
    // With `formats` 5, format 4 stays and format 5 goes.
    if (!range.style || *range.style < formats) continue;
    range.element.unset("style");
    range.style.reset();
  }
}

Columns::Range& Columns::index(Element col) {
  const int first = boundOf(col, "min");
  const Range range{first, boundOf(col, "max"), nextOrder_++, col.find<uint32_t>("style"), col};
  return ranges_.emplace(first, range)->second;
}

template <class Visit>
void Columns::forEachOverlapping(int colFirst, int colLast, Visit visit) const {
  // Without overlaps, only the last range that starts at or before `colFirst` can reach into the
  // span from the left, so the walk starts there. With overlaps, any earlier range may be a long
  // one, so it starts at the beginning.
  auto entry = overlap_ ? ranges_.begin() : ranges_.upper_bound(colFirst);
  if (entry != ranges_.begin()) --entry;
  for (; entry != ranges_.end() && entry->first <= colLast; ++entry) {
    const Range& range = entry->second;
    // Skips ranges that end before the span and those with reversed bounds. Visitors that lead to
    // new ranges should collect first and add afterwards, as the walk would otherwise meet the
    // additions.
    if (range.last >= std::max(colFirst, range.first)) visit(const_cast<Range&>(range));
  }
}

template <class States>
const Columns::Range* Columns::firstStating(int col, States states) const {
  const Range* found = nullptr;
  forEachOverlapping(col, col, [&](const Range& range) {
    // The walk goes by first column, so the place in the file has to be compared separately.
    if ((!found || range.order < found->order) && states(range)) found = &range;
  });
  return found;
}

int Columns::colWidthPx(int col) const {
  const Range* range = firstStating(col, [](const Range& each) { return each.element.has("width"); });
  // The first source that is present decides: the range's own width, then `defaultColWidth`, then
  // `baseColWidth`. Each result is capped at the widest column.
  if (range) return std::min(units::xmlWidthToPx(range->element.get("width", 0.0), mdw), maxWidthPx);
  const Element defaults = worksheet_.child("sheetFormatPr");
  if (const auto width = defaults.find<double>("defaultColWidth")) {
    return std::min(units::xmlWidthToPx(*width, mdw), maxWidthPx);
  }
  const uint32_t chars = std::min(defaults.get("baseColWidth", defaultBaseColWidth), static_cast<uint32_t>(maxWidth));
  return std::min(units::defaultColWidthPx(static_cast<int>(chars), mdw), maxWidthPx);
}

double Columns::colWidth(int col) const { return units::pxToNumChars(colWidthPx(col), mdw); }

bool Columns::colHidden(int col) const {
  // A range that states `hidden` as false also decides, and hides a later one that says true.
  const Range* range = firstStating(col, [](const Range& each) { return each.element.has("hidden"); });
  return range && range->element.get("hidden", false);
}

std::optional<uint32_t> Columns::findStyle(int col) const {
  const Range* range = firstStating(col, [](const Range& each) { return each.style.has_value(); });
  return range ? range->style : std::nullopt;
}

void Columns::setCol(int colFirst, int colLast, const Settings& settings) {
  // After this no range crosses the edges of the span, so the loop below changes no column outside
  // it.
  overwriteCols(colFirst, colLast);
  forEachOverlapping(colFirst, colLast, [&](Range& range) {
    const Element col = range.element;
    if (settings.width) col.set("width", units::numCharsToXmlWidth(std::min(*settings.width, maxWidth), mdw));
    if (settings.style) {
      col.set("style", *settings.style);
      range.style = settings.style;
    }
    // False is the default and removes the attribute instead of writing it.
    if (settings.hidden) col.setOrUnset("hidden", *settings.hidden, false);
    if (settings.width) col.set("customWidth", true);
  });
}

std::vector<int> Columns::outlineLevels(int colFirst, int colLast) const {
  std::vector<int> levels;
  // The first column not yet known to be covered. A gap adds a single 0 however wide it is, and
  // levels may repeat in the result.
  int uncovered = colFirst;
  forEachOverlapping(colFirst, colLast, [&](const Range& range) {
    if (range.first > uncovered) levels.push_back(0);
    levels.push_back(range.element.get("outlineLevel", uint8_t{0}));
    uncovered = std::max(uncovered, range.last + 1);
  });
  if (uncovered <= colLast) levels.push_back(0);
  return levels;
}

std::vector<Element> Columns::overwriteCols(int colFirst, int colLast) {
  cutBefore(colFirst);
  cutBefore(colLast + 1);

  std::vector<Element> elements;
  // Holes are filled after the walk, because `addRange` inserts into the index being walked. For
  // the span 0 to 9 with one range 3 to 5, they are 0 to 2 and 6 to 9.
  std::vector<std::pair<int, int>> holes;
  int uncovered = colFirst;
  forEachOverlapping(colFirst, colLast, [&](const Range& range) {
    if (range.first > uncovered) holes.emplace_back(uncovered, range.first - 1);
    elements.push_back(range.element);
    uncovered = std::max(uncovered, range.last + 1);
  });
  if (uncovered <= colLast) holes.emplace_back(uncovered, colLast);
  for (const auto& [first, last] : holes) elements.push_back(addRange(first, last));
  return elements;
}

std::vector<Element> Columns::overwriteCol(int col) {
  // Cutting the right side first decides the order of the elements. For column 4 of a range 2 to
  // 6, 5 to 6 is split off first and 4 after it; `overwriteCols` alone would put 4 ahead of 5 to
  // 6.
  cutBefore(col + 1);
  return overwriteCols(col, col);
}

// Splits each range that has columns on both sides of the edge. A cut of 2 to 6 before 4 leaves 2
// to 3 in the old element and gives 4 to 6 to a copy, which carries all its other attributes.
void Columns::cutBefore(int col) {
  // Collected first, since `index` adds to the map; its entries do not move, so the pointers stay
  // valid.
  std::vector<Range*> crossing;
  forEachOverlapping(col, col, [&](Range& range) {
    if (range.first < col) crossing.push_back(&range);
  });
  for (Range* range : crossing) {
    // Some writers let the last range run past the sheet.
    if (xmlLimits.holdsCol(col)) {
      ooxml::PendingElement rest(lastCols(worksheet_).addCopy(range->element));
      index(setBounds(*rest, col, std::min(range->last, xmlLimits.cols - 1)));
      rest.keep();
    }
    // `col` itself is right here: counted from 1, it is the number of the column before the cut.
    range->element.set("max", col);
    range->last = col - 1;
  }
}

Element Columns::addRange(int colFirst, int colLast) {
  // The new element states the sheet's default width, or `defaultXmlWidth` without one, and no
  // more than the widest column.
  const double width = std::min(worksheet_.child("sheetFormatPr").get("defaultColWidth", defaultXmlWidth), maxXmlWidth);
  ooxml::PendingElement col(lastCols(worksheet_).add("col"));
  const Element added = index(setBounds(*col, colFirst, colLast).set("width", width)).element;
  col.keep();
  return added;
}

void Columns::shift(const LineShift& shift) {
  if (shift.movesRows()) return;
  // Without the cut, a range around the insertion point would stretch over the new columns and
  // lend them its settings.
  if (shift.insert) cutBefore(shift.first);
  std::vector<Range*> affected;
  forEachOverlapping(shift.first, xmlLimits.cols, [&](Range& range) { affected.push_back(&range); });
  // The index is put in step last, but also when an allocation fails on the way.
  const Undo reindex([this] { updateKeys(); });
  for (Range* range : affected) {
    // The end is limited to the sheet, so a range that starts beyond it comes out reversed and is
    // not written back.
    const auto moved = shift.moved(CellRange{0, 0, range->first, std::min(range->last, xmlLimits.cols - 1)});
    if (moved && moved->colFirst <= moved->colLast) {
      setBounds(range->element, moved->colFirst, moved->colLast);
      range->first = moved->colFirst;
      range->last = moved->colLast;
    } else {
      const Element cols = range->element.parent();
      // The emptied element in the index is the mark by which `updateKeys` drops the range.
      std::exchange(range->element, Element()).remove();
      // A `cols` that has lost its last `col` goes too.
      if (!cols.child("col")) cols.remove();
    }
  }
}

void Columns::updateKeys() noexcept {
  // Moves the map's nodes over instead of making new ones, so nothing is allocated, which
  // `noexcept` relies on. Inserting at the end keeps ranges with the same first column in their
  // former order.
  for (auto old = std::exchange(ranges_, {}); !old.empty();) {
    auto entry = old.extract(old.begin());
    entry.key() = entry.mapped().first;
    if (entry.mapped().element) ranges_.insert(ranges_.end(), std::move(entry));
  }
}

}  // namespace celvo::xlsx
