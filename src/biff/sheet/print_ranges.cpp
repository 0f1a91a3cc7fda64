/*
 * Reads and writes a sheet's print area and repeated titles as formulas of built-in names in the
 * book's name list. Each call searches that list anew through `find`, so no positions are kept
 * between calls. Getters parse the tokens of the names found; setters build new tokens and pass
 * them to `define`, which overwrites a formula or adds a name. Repeated rows and columns share one
 * name, so setting one kind first parses the old formula to carry the other kind over.
 */
#include "biff/sheet/print_ranges.h"

#include "formula/tokens.h"

namespace celvo::biff {
namespace {

using formula::Ptg;
using formula::Reference3d;

constexpr const char* notFound = "not found";
constexpr int lastRow = binaryLimits.rows - 1;
constexpr int lastCol = binaryLimits.cols - 1;

// A last column at or beyond the sheet's edge counts as whole rows.
bool isWholeRows(const CellRange& range) { return range.colFirst == 0 && range.colLast >= lastCol; }
bool isWholeCols(const CellRange& range) { return range.rowFirst == 0 && range.rowLast == lastRow; }

/// The formula of Print_Titles: whole rows, whole columns, or their union in either order.
struct Titles {
  std::optional<CellRange> rows;
  std::optional<CellRange> cols;
  // Keeps the order of the two areas, so that `tokens` writes them back as they were read.
  bool colsFirst = false;
  // True for a formula with a single area, where one range may fill both `rows` and `cols`.
  bool isOneArea = false;

  /// Holds neither for a formula of another shape.
  static Titles parse(ByteView rgce) {
    const std::vector<Reference3d> areas = Reference3d::parseUnion(rgce);
    if (areas.empty() || areas.size() > 2) return {};
    const CellRange first = areas.front().area.range();
    const CellRange second = areas.back().area.range();
    if (areas.size() == 1) {
      // An area over the whole sheet, rows 0-65535 and columns 0-255, passes both tests and lands
      // in both members; `set` resolves that.
      return {isWholeRows(first) ? std::optional(first) : std::nullopt,
              isWholeCols(first) ? std::optional(first) : std::nullopt, false, true};
    }
    if (isWholeRows(first) && isWholeCols(second)) return {first, second, false, false};
    if (isWholeCols(first) && isWholeRows(second)) return {second, first, true, false};
    return {};
  }

  void set(bool ofRows, const CellRange& range) {
    // Setting columns 0-1 over a whole-sheet area thus leaves just these columns, while setting
    // rows 0-1 gives a union of these rows with all columns.
    if (isOneArea && cols) rows.reset();  // the whole sheet counts as its columns
    (ofRows ? rows : cols) = range;
  }

  Bytes tokens(uint16_t ixti) const {
    // Needs at least one of the two, which a preceding `set` ensures; with neither, `*cols` would
    // read an empty optional.
    if (!rows || !cols) return Reference3d::make(Ptg::area3d, ixti, rows ? *rows : *cols).bytes();
    Bytes rgce;
    ByteWriter out(rgce);
    // The size counts the bytes behind this token: two area tokens and one byte for the union
    // operator.
    out.u8(idOf(Ptg::memFunc)).u16(2 * formula::area3dSize + 1);
    Reference3d::make(Ptg::area3d, ixti, colsFirst ? *cols : *rows).write(out);
    Reference3d::make(Ptg::area3d, ixti, colsFirst ? *rows : *cols).write(out);
    out.u8(idOf(Ptg::unionOf));
    return rgce;
  }
};

std::optional<size_t> firstOf(const std::vector<size_t>& positions) {
  return positions.empty() ? std::nullopt : std::optional(positions[0]);
}

}  // namespace

CellRange PrintRanges::repeatRows() const { return title(true); }

void PrintRanges::setRepeatRows(int rowFirst, int rowLast) {
  if (!binaryLimits.holdsRow(rowFirst)) throw cverror("firstRow must be in range 0-65535");
  if (!binaryLimits.holdsRow(rowLast)) throw cverror("lastRow must be in range 0-65535");
  setTitle(true, {rowFirst, rowLast, 0, lastCol});
}

CellRange PrintRanges::repeatCols() const { return title(false); }

void PrintRanges::setRepeatCols(int colFirst, int colLast) {
  if (!binaryLimits.holdsCol(colFirst)) throw cverror("firstCol must be in range 0-255");
  if (!binaryLimits.holdsCol(colLast)) throw cverror("lastCol must be in range 0-255");
  setTitle(false, {0, lastRow, colFirst, colLast});
}

CellRange PrintRanges::area() const {
  if (const auto position = firstOf(find(BuiltInName::printArea))) {
    const std::vector<Reference3d> areas = Reference3d::parseUnion(lbls_[*position].formula.rgce());
    if (!areas.empty()) return areas[0].area.range();
  }
  throw cverror(notFound);
}

void PrintRanges::setArea(const CellRange& range) {
  range.checkCorners(binaryLimits);
  const Bytes rgce = Reference3d::make(Ptg::area3d, names_.makeXti({sheet_, sheet_}), range).bytes();
  define(BuiltInName::printArea, firstOf(find(BuiltInName::printArea)), rgce);
}

std::vector<size_t> PrintRanges::find(BuiltInName code) const {
  const std::string text(1, static_cast<char>(code));
  // The text, which is just the code as one character, does not settle a match: the name must also
  // be marked as built-in and belong to this sheet.
  return lbls_.find(text, [&](const Lbl& name) {
    return name.itab == Lbl::itabOf(sheet_) && name.builtin() && name.name.text() == text;
  });
}

CellRange PrintRanges::title(bool ofRows) const {
  // Several names may match. The first whose formula yields the wanted kind wins, so formulas of
  // another shape are passed over.
  for (const size_t position : find(BuiltInName::printTitles)) {
    const Titles titles = Titles::parse(lbls_[position].formula.rgce());
    if (const auto& range = ofRows ? titles.rows : titles.cols) return *range;
  }
  throw cverror(notFound);
}

void PrintRanges::setTitle(bool ofRows, const CellRange& range) {
  const std::vector<size_t> positions = find(BuiltInName::printTitles);
  // Stays at the first match when no formula can be parsed, so that this name is overwritten
  // instead of a second one being added.
  std::optional<size_t> target = firstOf(positions);
  Titles titles;
  for (const size_t position : positions) {
    titles = Titles::parse(lbls_[position].formula.rgce());
    if (titles.rows || titles.cols) {
      target = position;
      break;
    }
  }
  titles.set(ofRows, range);
  define(BuiltInName::printTitles, target, titles.tokens(names_.makeXti({sheet_, sheet_})));
}

void PrintRanges::define(BuiltInName code, std::optional<size_t> position, ByteView rgce) {
  if (position) {
    // The rest of an existing name stays; a new one below also needs its code and its sheet.
    lbls_.edit(*position).formula = formula::NameParsedFormula(rgce);
    return;
  }
  Lbl name;
  name.setBuiltin(code);
  name.itab = Lbl::itabOf(sheet_);
  name.formula = formula::NameParsedFormula(rgce);
  lbls_.add(std::move(name));
}

void PrintRanges::clear(BuiltInName code) {
  for (const size_t position : find(code)) lbls_.remove(position);
}

}  // namespace celvo::biff
