/*
 * Applies a sheet's auto-filter in two passes, first sorting the data rows and then hiding or
 * showing them. applyFilter() cuts the range to the used area and checks it before either pass
 * changes anything. Both passes read a column through columnOf(), which turns its cells into
 * FilterCell values. The sort has to come first, because verdicts belong to row numbers and would
 * no longer fit once cells have moved.
 */
#include "xlsx/sheet/filtering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "xlsx/sheet/auto_filter.h"
#include "xlsx/sheet/cell_values.h"
#include "xlsx/sheet/filter_criteria.h"
#include "xlsx/sheet/named_ranges.h"
#include "xlsx/sheet/sheet.h"

namespace celvo::xlsx {
namespace {

/// A value that cannot be read, such as a formula without a result, counts as 0 or as the empty text.
FilterCell filterCellOf(const Cell& cell, const Book& book) {
  FilterCell value{cell.cellType(), 0, {}};
  try {
    std::string scratch;
    if (value.type == CELLTYPE_STRING) value.text = stringOf(cell, book, scratch);
    if (value.type == CELLTYPE_NUMBER || value.type == CELLTYPE_DATE) value.number = numberOf(cell, book);
    if (value.type == CELLTYPE_BOOLEAN) value.number = boolOf(cell);
  } catch (const cverror&) {
    return value;
  }
  return value;
}

// The column is 64 bits wide because callers add an offset from the file to it, which could
// overflow an int. One outside the sheet reads as a column of empty cells.
std::vector<FilterCell> columnOf(const Sheet& sheet, int rowFirst, int rowLast, std::int64_t col) {
  // One entry for each row, indexed from rowFirst. Rows and cells that do not exist keep the
  // default type, CELLTYPE_EMPTY.
  std::vector<FilterCell> column(std::max(rowLast - rowFirst + 1, 0));
  if (col < 0 || col >= xmlLimits.cols) return column;
  sheet.cells().rows().forEach(rowFirst, rowLast, [&](int number, const Row& row) {
    if (const Cell* cell = row.findCell(static_cast<int>(col)))
      column[number - rowFirst] = filterCellOf(*cell, sheet.book());
  });
  return column;
}

int rankOf(CellType type) {
  constexpr CellType order[] = {CELLTYPE_EMPTY,  CELLTYPE_BLANK,   CELLTYPE_NUMBER,
                                CELLTYPE_STRING, CELLTYPE_BOOLEAN, CELLTYPE_ERROR};
  // Dates rank with numbers, so the two mix by value. A type that the list lacks gets 6 and sorts
  // after the errors.
  return static_cast<int>(std::ranges::find(order, type == CELLTYPE_DATE ? CELLTYPE_NUMBER : type) - order);
}

bool sortsBefore(const FilterCell& a, const FilterCell& b) {
  if (a.type != b.type && rankOf(a.type) != rankOf(b.type)) return rankOf(a.type) < rankOf(b.type);
  if (a.type == CELLTYPE_STRING) return a.text < b.text;
  // NaN goes after every other number. With "<" alone it would tie with all of them, and the order
  // would not be the strict weak one that the sort requires. Types that carry no number tie at 0
  // and keep their order.
  return a.number < b.number || (std::isnan(b.number) && !std::isnan(a.number));
}

void sortRows(Sheet& sheet, const CellRange& range, const SortKey& key) {
  if (range.rowFirst >= range.rowLast || range.colFirst > range.colLast) return;
  const std::vector<FilterCell> keys =
      columnOf(sheet, range.rowFirst, range.rowLast, range.colFirst + key.column.value_or(0));
  const auto precedes = [&](int a, int b) {
    // Swapping the arguments, instead of negating the result, keeps equal rows equal, so ties stay
    // in their old order when descending too.
    if (key.descending) std::swap(a, b);
    return sortsBefore(keys[a - range.rowFirst], keys[b - range.rowFirst]);
  };
  std::vector<int> rows(keys.size());
  std::iota(rows.begin(), rows.end(), range.rowFirst);
  if (std::is_sorted(rows.begin(), rows.end(), precedes)) return;
  // The list holds present row numbers in the wanted order: rows 5, 6 and 7 with the keys 3, 1 and
  // 2 become 6, 7, 5.
  std::stable_sort(rows.begin(), rows.end(), precedes);
  sheet.cells().reorderRows(range, rows);
}

void filterRows(Sheet& sheet, const AutoFilter& filter, const CellRange& range) {
  const int firstDataRow = range.rowFirst + 1;
  // The first row of the range is the header, so there is one verdict fewer than rows. columnOf
  // yields the same count for the data rows, and the merge below relies on it.
  std::vector verdicts(std::max(range.rowLast - range.rowFirst, 0), Verdict::leave);
  for (const auto& [colId, column] : filter.columns()) {
    // Relies on the order of the enumerators: the kinds after custom, and no criterion at all, are
    // not judged, so their cells need not be read.
    if (column.filterType() > FILTERTYPE_CUSTOM) continue;
    const std::vector<Verdict> ofColumn =
        judge(column, columnOf(sheet, firstDataRow, range.rowLast, std::int64_t{range.colFirst} + colId));
    // The greatest verdict wins, so one column that hides a row outweighs others that show it.
    for (size_t i = 0; i < verdicts.size(); ++i) verdicts[i] = std::max(verdicts[i], ofColumn[i]);
  }
  for (int row = firstDataRow; row <= range.rowLast; ++row) {
    const Verdict verdict = verdicts[row - firstDataRow];
    if (verdict != Verdict::leave) sheet.rowLayout().setRow(row, -1, std::nullopt, verdict == Verdict::hide);
  }
}

/// A column that a filter column names lies in its filter's range; any other is refused as one outside the sheet.
void checkColumns(const AutoFilter& filter, const CellRange& range) {
  for (const AutoFilter::Column& column : filter.columns()) {
    // Ids count from the range's first column: a range over columns 2 to 4 takes the ids 0 to 2.
    if (column.colId < 0 || column.colId > std::int64_t{range.colLast} - range.colFirst) {
      xmlLimits.checkCol(xmlLimits.cols);
    }
  }
}

struct SortOrder {
  CellRange rows;
  SortKey key;
};

/// The part of the sort state's range that lies among the data rows and the columns of the filter's range. A range
/// that does not read exactly sorts nothing.
std::optional<SortOrder> sortOrderOf(const AutoFilter& filter, const CellRange& range) {
  const std::optional<CellRange> exact = filter.getExactSortRange();
  if (!exact) return std::nullopt;
  const CellRange sortRange = exact->ordered().boundedBy(range);
  // The added 1 keeps the header row in place even when the sort range includes it.
  const CellRange rows{std::max(sortRange.rowFirst, range.rowFirst + 1), std::min(sortRange.rowLast, range.rowLast),
                       std::max(sortRange.colFirst, range.colFirst), std::min(sortRange.colLast, range.colLast)};
  SortKey key = filter.getSort().value_or(SortKey());
  // The key counts from the first column of the uncut sort range and must count from that of the
  // cut one. With a sort range from column 1 and a filter range from column 3, key 4 becomes 4 + 1
  // - 3 = 2, which is still sheet column 5.
  if (key.column) key.column = *key.column + exact->colFirst - rows.colFirst;
  return SortOrder{rows, key};
}

}  // namespace

void applyFilter(Sheet& sheet) {
  const AutoFilter filter(sheet.root());
  const XMLDimensions& dimensions = sheet.cells().dimensions();
  // The dimensions end one past the last line, while a CellRange includes its last. An empty sheet
  // gives the single cell 0, 0.
  const CellRange used{0, std::max(dimensions.rowEnd - 1, 0), 0, std::max(dimensions.colEnd - 1, 0)};
  const CellRange ref = filter.getRef();
  const CellRange range = ref.boundedBy(used);
  range.checkCorners(xmlLimits);
  checkColumns(filter, range);

  if (const std::optional<SortOrder> order = sortOrderOf(filter, range)) sortRows(sheet, order->rows, order->key);
  // The name gets the range as the filter states it, not the one cut to the used area.
  NamedRanges(sheet.book(), sheet.index()).setFilterDatabase(ref);
  filterRows(sheet, filter, range);
}

}  // namespace celvo::xlsx
