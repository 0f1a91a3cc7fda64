// A seeded sequence of edits, saves and reloads must agree with a plain model of the sheet after every step.

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "support/books.h"

namespace celvo::test {
namespace {

/// Edits begin inside this square; insertions push what they made further out.
constexpr int side = 14;
// Holds NUMFORMAT_GENERAL too, which is also what compareCells assumes for a cell without a
// format.
constexpr int numFormats[] = {NUMFORMAT_GENERAL, NUMFORMAT_DECIMAL, NUMFORMAT_PERCENT};

// A run of rows or columns with both ends included, so {3, 5} counts 3 lines and {4, 4} counts
// one.
struct Span {
  int first;
  int last;

  bool holds(int line) const { return line >= first && line <= last; }
  // Sharing a single line is enough: {1, 3} meets {3, 5}, while {1, 2} and {3, 5} are only
  // adjacent and do not meet.
  bool meets(Span other) const { return first <= other.last && other.first <= last; }
  int count() const { return last - first + 1; }
  bool operator==(const Span&) const = default;
};

struct Area {
  Span rows;
  Span cols;

  bool holds(std::pair<int, int> cell) const { return rows.holds(cell.first) && cols.holds(cell.second); }
  bool meets(const Area& other) const { return rows.meets(other.rows) && cols.meets(other.cols); }
  bool operator==(const Area&) const = default;
};

// Prints rows, then columns, as in "1-3,0-2". compareRanges builds both of its texts with this, so
// it decides what counts as equal there.
std::ostream& operator<<(std::ostream& out, const Area& area) {
  return out << area.rows.first << '-' << area.rows.last << ',' << area.cols.first << '-' << area.cols.last;
}

// One insertion or removal of the lines in `block`, among the rows if `rows` is set and among the
// columns otherwise. It holds the arithmetic by which Model moves cells, line settings, merged
// ranges and names.
struct Shift {
  bool rows;
  bool insert;
  Span block;

  std::optional<int> line(int at) const {
    if (at < block.first) return at;
    if (insert) return at + block.count();
    return at > block.last ? std::optional(at - block.count()) : std::nullopt;
  }

  /// The span from the first to the last line that is left of `span`.
  std::optional<Span> span(Span span) const {
    std::optional<Span> left;
    for (int at = span.first; at <= span.last; ++at) {
      if (const auto moved = line(at)) left = Span{left ? left->first : *moved, *moved};
    }
    return left;
  }

  // The reference points into the caller's area, so assigning through it changes that area along
  // the axis of the shift and leaves the other axis alone.
  Span& spanOf(Area& area) const { return rows ? area.rows : area.cols; }

  // Works on its own copy of the area and returns nothing once each line of it along the shifted
  // axis is removed.
  std::optional<Area> area(Area area) const {
    const auto moved = span(spanOf(area));
    if (!moved) return std::nullopt;
    spanOf(area) = *moved;
    return area;
  }
};

// The plain picture of the sheet that the real one is compared with. Each edit must be applied to
// both, or the next comparison fails.
struct Model {
  struct Cell {
    std::string value;  ///< Empty for a blank.
    int numFormat = NUMFORMAT_GENERAL;
  };
  struct Line {
    double size;
    bool hidden;
  };

  bool xls;
  // Keyed by row, then column, an order that holdsCells relies on. A blank has an entry with an
  // empty value, whereas an empty cell has no entry.
  std::map<std::pair<int, int>, Cell> cells{};
  std::map<int, Line> rows{};
  std::map<int, Line> cols{};
  // The order matters, because compareRanges expects the sheet to list its merged ranges in the
  // same one.
  std::vector<Area> merged{};
  std::map<std::string, Area> names{};

  // Gives the whole area the number format of its top left cell. Indexing the map creates the
  // cells that are not there yet as blanks, and values already present stay.
  void spreadFormat(const Area& area) {
    const int numFormat = cells[{area.rows.first, area.cols.first}].numFormat;
    for (int row = area.rows.first; row <= area.rows.last; ++row) {
      for (int col = area.cols.first; col <= area.cols.last; ++col) cells[{row, col}].numFormat = numFormat;
    }
  }

  // Compares where this row and the next would begin in the sorted map. The two places coincide
  // exactly when no cell of the row lies between them.
  bool holdsCells(int row) const { return cells.lower_bound({row, 0}) != cells.lower_bound({row + 1, 0}); }

  // The steps depend on their order: cells go first and rows last, since a row loses its settings
  // only if holdsCells finds nothing left in it. Column settings and names stay.
  void clear(const Area& area) {
    std::erase_if(cells, [&](const auto& cell) { return area.holds(cell.first); });
    std::erase_if(merged, [&](const Area& range) {
      if (!range.meets(area)) return false;
      // In a binary book, a merged range that the cleared area merely touches also loses its
      // blanks outside that area. Cells with a value there remain.
      std::erase_if(cells, [&](const auto& cell) { return xls && range.holds(cell.first) && cell.second.value == ""; });
      return true;
    });
    std::erase_if(rows, [&](const auto& row) { return area.rows.holds(row.first) && !holdsCells(row.first); });
  }

  void shift(const Shift& shift, bool updateNames) {
    // The map is emptied and refilled from its old contents, so a moved cell cannot overwrite one
    // that has yet to move.
    for (const auto& [place, cell] : std::exchange(cells, {})) {
      const auto [row, col] = place;
      if (const auto to = shift.area({{row, row}, {col, col}})) cells[{to->rows.first, to->cols.first}] = cell;
    }
    auto& lines = shift.rows ? rows : cols;
    for (const auto& [at, line] : std::exchange(lines, {})) {
      if (const auto to = shift.line(at)) lines[*to] = line;
    }
    shiftMerged(shift);
    // Without the update, names keep their old coordinates while the cells move beneath them. With
    // it, a name whose area is removed entirely disappears.
    if (!updateNames) return;
    for (const auto& [name, area] : std::exchange(names, {})) {
      if (const auto to = shift.area(area)) names[name] = *to;
    }
  }

  // A range that an insertion would stretch is split around the new lines instead. Merged rows 2-5
  // with rows 4-5 inserted become 2-7 at first, then 2-3 and 6-7. A range that starts at the
  // insertion point just moves.
  void shiftMerged(const Shift& shift) {
    std::vector<Area> splitOff;
    for (const Area& range : std::exchange(merged, {})) {
      std::optional<Area> moved = shift.area(range);
      if (!moved) continue;
      if (shift.insert && shift.spanOf(*moved).holds(shift.block.first)) {
        // The second part is copied from the stretched range before that is trimmed on the next
        // line, so it still has the right end.
        shift.spanOf(splitOff.emplace_back(*moved)).first = shift.block.last + 1;
        shift.spanOf(*moved).last = shift.block.first - 1;
      }
      merged.push_back(*moved);
    }
    // Split-off parts go behind all the other ranges, not beside their first halves. The format
    // spread needs the cells at their new places, so shift moves those before it calls this.
    for (const Area& range : splitOff) {
      merged.push_back(range);
      if (xls) spreadFormat(range);
    }
  }
};

class RandomEdits : public FamilyTest {
 protected:
  void run(unsigned seed, int steps) {
    random_.seed(seed);
    defaultHeight_ = sheet->rowHeight(0);
    // An ASSERT in a comparison leaves only that function, so the loop itself looks for failures
    // and stops at the first step that disagrees.
    for (int step = 0; step < steps && !HasFailure(); ++step) {
      const int kind = below(20);
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step << ", kind " << kind);
      edit(kind);
      compareCells();
      compareLines();
      compareRanges();
    }
  }

 private:
  int below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }
  Span anySpan() {
    const int first = below(side);
    return {first, first + below(3)};
  }
  Area anyArea() { return {anySpan(), anySpan()}; }
  void expectDone(bool result) { EXPECT_TRUE(result) << message(); }

  // The kind sets the weights: of 20 values, nine write a cell, three insert or remove lines, and
  // the rest do one thing each. Kind 18 saves and drops the bytes, so the comparison after it
  // shows whether saving altered the sheet.
  void edit(int kind) {
    if (kind < 9) return write(below(side), below(side));
    if (kind < 12) return shift({below(2) == 0, below(2) == 0, anySpan()}, below(4) != 0);
    if (kind == 12) return setRow(below(side));
    if (kind == 13) return setCols(anySpan());
    if (kind == 14) return merge(anyArea());
    if (kind == 15) return name("name_" + std::to_string(below(4)), anyArea());
    if (kind == 16) return clear(anyArea());
    if (kind == 17) return copy({below(side), below(side)}, {below(side), below(side)});
    if (kind == 18) return expectDone(!savedBytes(*book).empty());
    reload();
    // The cached formats were made by the book as it was before the reload, so formatFor has to
    // ask for new ones.
    formats_.clear();
  }

  IFormatT<char>* formatFor(int numFormat) {
    // A reference to the map's slot, which starts as null for a new key. Filling it through the
    // reference means one format per number format until the cache is cleared.
    IFormatT<char>*& format = formats_[numFormat];
    if (!format) (format = book->addFormat())->setNumFormat(numFormat);
    return format;
  }

  void write(int row, int col) {
    const int numFormat = numFormats[below(std::size(numFormats))];
    IFormatT<char>* format = formatFor(numFormat);
    const int number = below(50);
    const std::string digits = std::to_string(number);
    std::string value;
    switch (below(6)) {
      case 0:
        expectDone(sheet->writeNum(row, col, number / 10.0, format));
        // std::to_string gives six decimals, so 37 is stored as "number 3.700000". valueAt must
        // build its text in just the same way.
        value = "number " + std::to_string(number / 10.0);
        break;
      case 1:
        expectDone(sheet->writeStr(row, col, ("é" + digits).c_str(), format));
        value = "text é" + digits;
        break;
      case 2:
        expectDone(sheet->writeBool(row, col, number % 2 == 1, format));
        value = "bool " + std::to_string(number % 2);
        break;
      case 3:
        expectDone(sheet->writeError(row, col, ERRORTYPE_NA, format));
        value = "error " + std::to_string(ERRORTYPE_NA);
        break;
      case 4:
        expectDone(sheet->writeFormulaNum(row, col, ("B2+" + digits).c_str(), number, format));
        // The model never rewrites this text when lines shift, so the formula is expected to go on
        // naming B2 wherever its cell ends up.
        value = "=B2+" + digits + " number " + std::to_string(number * 1.0);
        break;
      default:
        expectDone(sheet->writeBlank(row, col, format));
    }
    model_.cells[{row, col}] = {value, numFormat};
  }

  void shift(const Shift& shift, bool updateNames) {
    using Sheet = ISheetT<char>;
    const auto operation = shift.rows ? (shift.insert ? &Sheet::insertRow : &Sheet::removeRow)
                                      : (shift.insert ? &Sheet::insertCol : &Sheet::removeCol);
    expectDone((sheet->*operation)(shift.block.first, shift.block.last, updateNames));
    model_.shift(shift, updateNames);
  }

  void setRow(int row) {
    const Model::Line& line = model_.rows[row] = {20.0 + below(20), below(3) == 0};
    expectDone(sheet->setRow(row, line.size, nullptr, line.hidden));
  }

  void setCols(Span cols) {
    const Model::Line line{10.0 + below(20), below(3) == 0};
    expectDone(sheet->setCol(cols.first, cols.last, line.size, nullptr, line.hidden));
    for (int col = cols.first; col <= cols.last; ++col) model_.cols[col] = line;
  }

  // Merging the very same area again succeeds without a second entry, a partial overlap must be
  // refused and leaves the model alone, and anything else is added. Both successes spread the top
  // left format.
  void merge(const Area& area) {
    const bool done = sheet->setMerge(area.rows.first, area.rows.last, area.cols.first, area.cols.last);
    const std::vector<Area>& merged = model_.merged;
    if (std::ranges::find(merged, area) == merged.end()) {
      if (std::ranges::any_of(merged, [&](const Area& range) { return range.meets(area); })) {
        EXPECT_FALSE(done);
        EXPECT_EQ(message(), "range overlaps a merged range");
        return;
      }
      model_.merged.push_back(area);
    }
    expectDone(done);
    model_.spreadFormat(area);
  }

  void name(const std::string& name, const Area& area) {
    expectDone(sheet->setNamedRange(name.c_str(), area.rows.first, area.rows.last, area.cols.first, area.cols.last));
    model_.names[name] = area;
  }

  void clear(const Area& area) {
    expectDone(sheet->clear(area.rows.first, area.rows.last, area.cols.first, area.cols.last));
    model_.clear(area);
    // For an XML sheet the rows are set anew, which overwrites whatever settings survived in both
    // the sheet and the model.
    if (isXls()) return;
    // Which emptied rows of an XML sheet lose their settings depends on its used range.
    for (int row = area.rows.first; row <= area.rows.last; ++row) setRow(row);
  }

  void copy(std::pair<int, int> from, std::pair<int, int> to) {
    const auto source = model_.cells.find(from);
    // A blank or missing source is skipped, so copying is tested only for cells with a value.
    if (source == model_.cells.end() || source->second.value.empty()) return;
    expectDone(sheet->copyCell(from.first, from.second, to.first, to.second));
    // Inserting into a std::map keeps its iterators valid, so `source` can still be read here.
    model_.cells[to] = source->second;
  }

  // Describes a cell in the same words that write puts into the model. A blank and an empty cell
  // both come out as an empty text.
  std::string valueAt(int row, int col) {
    const std::string formula = sheet->isFormula(row, col) ? "=" + utf8(sheet->readFormula(row, col)) + " " : "";
    switch (sheet->cellType(row, col)) {
      case CELLTYPE_NUMBER:
        return formula + "number " + std::to_string(sheet->readNum(row, col));
      case CELLTYPE_STRING:
        return formula + "text " + utf8(sheet->readStr(row, col));
      case CELLTYPE_BOOLEAN:
        return formula + "bool " + std::to_string(sheet->readBool(row, col));
      case CELLTYPE_ERROR:
        return formula + "error " + std::to_string(sheet->readError(row, col));
      default:
        return formula;
    }
  }

  void compareCells() {
    for (const auto& [place, cell] : model_.cells) {
      const auto [row, col] = place;
      const IFormatT<char>* format = sheet->cellFormat(row, col);
      ASSERT_EQ(valueAt(row, col), cell.value) << row << ',' << col;
      ASSERT_EQ(format ? format->numFormat() : NUMFORMAT_GENERAL, cell.numFormat) << row << ',' << col;
      // The value check cannot tell a blank from an empty cell, so a binary book is asked for the
      // cell type as well.
      ASSERT_TRUE(!isXls() || sheet->cellType(row, col) != CELLTYPE_EMPTY) << row << ',' << col;
    }
    // The other direction: the sheet may have no cell that the model lacks.
    for (int row = 0; row <= sheet->lastRow(); ++row) {
      for (int col = 0; col <= sheet->lastCol(); ++col) {
        ASSERT_TRUE(sheet->cellType(row, col) == CELLTYPE_EMPTY || model_.cells.contains({row, col}))
            << row << ',' << col;
      }
    }
  }

  void compareLines() {
    const auto expected = [](const std::map<int, Model::Line>& lines, int at, double size) {
      return lines.contains(at) ? lines.at(at) : Model::Line{size, false};
    };
    // Looks at the first 70 rows and columns. Lines without settings in the model must show the
    // default size and be visible.
    for (int at = 0; at < 5 * side; ++at) {
      const Model::Line row = expected(model_.rows, at, defaultHeight_);
      ASSERT_EQ(sheet->rowHeight(at), row.size) << "row " << at;
      ASSERT_EQ(sheet->rowHidden(at), row.hidden) << "row " << at;
      const Model::Line col = expected(model_.cols, at, 8.43);
      ASSERT_EQ(sheet->colHidden(at), col.hidden) << "column " << at;
      // The width of a hidden column is not compared, while the height of a hidden row is.
      ASSERT_TRUE(col.hidden || sheet->colWidth(at) == col.size) << "column " << at << ": " << sheet->colWidth(at);
    }
  }

  void compareRanges() {
    std::ostringstream actual;
    std::ostringstream expected;
    Area area{};
    for (int index = 0; index < sheet->mergeSize(); ++index) {
      sheet->merge(index, &area.rows.first, &area.rows.last, &area.cols.first, &area.cols.last);
      actual << area << ' ';
    }
    for (const Area& range : model_.merged) expected << range << ' ';
    for (const auto& [name, range] : model_.names) {
      expectDone(
          sheet->getNamedRange(name.c_str(), &area.rows.first, &area.rows.last, &area.cols.first, &area.cols.last));
      actual << name << '=' << area << ' ';
      expected << name << '=' << range << ' ';
    }
    ASSERT_EQ(actual.str(), expected.str());
    // The loop above looks up only names that the model knows, so the count is what reveals a name
    // too many in the sheet.
    ASSERT_EQ(sheet->namedRangeSize(), static_cast<int>(model_.names.size()));
  }

  std::mt19937 random_;
  Model model_{isXls()};
  std::map<int, IFormatT<char>*> formats_;
  double defaultHeight_ = 0;
};

FOR_BOTH_FAMILIES(RandomEdits);

TEST_P(RandomEdits, AgreeWithTheModel) { run(20240229, 1500); }

}  // namespace
}  // namespace celvo::test
