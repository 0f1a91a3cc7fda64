/*
 * Puts a span of rows or columns one outline level deeper and, when asked, hides it and marks its
 * summary line. Both directions check the span, get the new level from one shared helper, and only
 * then write. The flags of `outlinePr` decide on which side the mark goes.
 */
#include "xlsx/sheet/outline.h"

#include <functional>

#include "common/error.h"

namespace celvo::xlsx {
namespace {

constexpr int deepestLevel = 7;

/// The level of a new group over lines that are at `levels`.
uint8_t raisedLevel(const std::vector<int>& levels) {
  // Any two neighbours that differ refuse the span: {1, 1, 2} throws at the pair 1, 2. The list
  // must not be empty, since its front is read below.
  if (std::adjacent_find(levels.begin(), levels.end(), std::not_equal_to()) != levels.end()) {
    throw cverror(messages::groupsOverlap);
  }
  if (levels.front() >= deepestLevel) throw cverror(messages::exceededOutlineLevel);
  return static_cast<uint8_t>(levels.front() + 1);
}

}  // namespace

void Outline::groupRows(int rowFirst, int rowLast, bool collapsed) const {
  if (rowLast < rowFirst) throw cverror(messages::rowsReversed);
  xmlLimits.checkRow(rowFirst);
  xmlLimits.checkRow(rowLast);

  // A row that states no level goes with the row above it.
  const Row* top = cells_.findRow(rowFirst);
  std::vector<int> levels{top ? top->outlineLevel.value_or(0) : 0};
  cells_.rows().forEach(rowFirst, rowLast, [&](int, const Row& row) {
    if (row.outlineLevel) levels.push_back(*row.outlineLevel);
  });
  const uint8_t level = raisedLevel(levels);

  // Touches each row before a level or mark is written, so a throw from here leaves the outline as
  // it was.
  for (int row = rowFirst; row <= rowLast; ++row) cells_.overwriteRow(row);
  if (collapsed) {
    ensureProperties();
    // Rows 2 to 4 put the mark on row 5, or on row 1 when summaries stand above.
    const int marker = summaryBelow() ? rowLast + 1 : rowFirst - 1;
    if (xmlLimits.holdsRow(marker)) cells_.overwriteRow(marker).collapsed = true;
  }
  for (int row = rowFirst; row <= rowLast; ++row) {
    Row& member = cells_.overwriteRow(row);
    member.outlineLevel = level;
    if (collapsed) member.hidden = true;
  }
}

void Outline::groupCols(int colFirst, int colLast, bool collapsed) const {
  if (colLast < colFirst) throw cverror(messages::colsReversed);
  xmlLimits.checkCol(colFirst);
  xmlLimits.checkCol(colLast);
  const uint8_t level = raisedLevel(columns_.outlineLevels(colFirst, colLast));

  for (ooxml::Element col : columns_.overwriteCols(colFirst, colLast)) {
    if (collapsed) col.set("hidden", true);
    col.set("outlineLevel", level);
  }
  if (!collapsed) return;
  ensureProperties();
  const int marker = summaryRight() ? colLast + 1 : colFirst - 1;
  // A group from column 0 with its summary on the left has -1 here and gets no mark.
  if (!xmlLimits.holdsCol(marker)) return;
  for (ooxml::Element col : columns_.overwriteCol(marker)) col.set("collapsed", true);
}

}  // namespace celvo::xlsx
