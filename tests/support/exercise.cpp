/*
 * Turns a book into text, so that two books can be compared as strings. `Describer` walks from the
 * book to its fonts, formats, pictures and sheets, and from a sheet to its lists, cells and
 * filter, while one string grows. `line` starts an entry and `add` appends to the latest one, so
 * the order of the calls decides the layout of the text. `cellsAt` gives a narrower text about
 * cells alone, and `sameLines` compares two texts.
 */
#include "support/exercise.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "common/converter.h"
#include "support/books.h"

namespace celvo::test {
namespace {

// Holds the book by reference and gathers the text of a single description: `describe` moves the
// text out, and its && restricts it to an object that is given up.
template <class Ch>
class Describer {
 public:
  using Sheet = ISheetT<Ch>;

  Describer(IBookT<Ch>& book, long cellLimit) : book_(book), cellLimit_(cellLimit) {}

  std::string describe() && {
    line("book", book_.activeSheet(), book_.refR1C1(), book_.rgbMode(), book_.calcMode(), book_.isDate1904(),
         book_.isTemplate(), book_.isWriteProtected(), book_.version(), book_.biffVersion());
    outputs("default font", book_, &IBookT<Ch>::defaultFont);
    for (int i = 0; i < book_.fontSize(); ++i) describeFont(book_.font(i));
    for (int i = 0; i < book_.formatSize(); ++i) describeFormat(book_.format(i));
    // A sorted multiset makes the order of the images irrelevant, yet keeps an image that occurs
    // twice as two lines.
    std::multiset<std::string> images;
    for (int i = 0, count = book_.pictureSize(); i < count; ++i) images.insert(imageAt(i));
    for (const std::string& image : images) line(image.c_str());
    for (int i = 0; i < book_.sheetCount(); ++i) {
      // Type and name are written even when `getSheet` returns null, so such a sheet still counts
      // in a comparison.
      line("sheet", book_.sheetType(i), book_.getSheetName(i));
      if (Sheet* sheet = book_.getSheet(i)) describeSheet(*sheet);
    }
    return std::move(text_);
  }

 private:
  // Numbers, flags and enumerators reach this overload by conversion to double, a bool as 1 or 0.
  void add(double value) { text_ += ' ' + Converter::doubleToString(value); }
  void add(const Ch* text) { text_ += ' ' + utf8(text); }

  template <class... Values>
  void line(const char* what, Values... values) {
    // The line break comes first and the line stays open, so a later `add` still lands on it. The
    // whole text therefore begins with a line break.
    text_ += '\n';
    text_ += what;
    (add(values), ...);
  }

  /// Adds the result of each getter in turn, since a returned text may not outlive the next call.
  template <class Object, class... Getters>
  void results(const char* what, Object& object, Getters... getters) {
    line(what);
    (add((object.*getters)()), ...);
  }

  /// Calls an operation whose arguments, after the `given` ones, are all outputs.
  template <class Object, class Operation, class... Given>
  void outputs(const char* what, Object& object, Operation operation, Given... given) {
    // Each round that can't call the operation yet appends one more int pointer, until the
    // arguments fit. The result starts the line, then the rounds return from the inside out, so
    // the outputs follow last to first: for the outputs a and b the line reads result, b, a.
    // Default arguments don't count through a member pointer, so such a parameter gets an output
    // too.
    if constexpr (std::is_invocable_v<Operation, Object&, Given...>) {
      line(what, (object.*operation)(given...));
    } else {
      // Zero is what the text shows when the operation leaves its output alone.
      int output = 0;
      outputs(what, object, operation, given..., &output);
      add(output);
    }
  }

  /// Images are told by their content: those of a package are numbered in the order of its entries, which a save sorts.
  std::string imageAt(int index) const {
    const char* data = nullptr;
    unsigned size = 0;
    const int type = book_.getPicture(index, &data, &size);
    // `std::hash` need only give equal values within one run of the program, so descriptions with
    // images are to be compared in the run that made them, not stored.
    return "image " + std::to_string(type) + ' ' + std::to_string(std::hash<std::string_view>()({data, size}));
  }

  void describeFont(IFontT<Ch>* font) {
    using F = IFontT<Ch>;
    if (!font) return;
    results("font", *font, &F::name, &F::size, &F::bold, &F::italic, &F::strikeOut, &F::color, &F::script,
            &F::underline);
    int red = 0;
    // Green and blue are passed as null, so this also exercises the call with outputs left out.
    book_.colorUnpack(font->color(), &red, nullptr, nullptr);
    add(red);
  }

  void describeFormat(IFormatT<Ch>* format) {
    using F = IFormatT<Ch>;
    if (!format) return;
    results("format", *format, &F::numFormat, &F::alignH, &F::alignV, &F::wrap, &F::rotation, &F::indent,
            &F::shrinkToFit, &F::borderLeft, &F::borderRight, &F::borderTop, &F::borderBottom, &F::borderLeftColor,
            &F::borderRightColor, &F::borderTopColor, &F::borderBottomColor, &F::borderDiagonal,
            &F::borderDiagonalStyle, &F::borderDiagonalColor, &F::fillPattern, &F::patternForegroundColor,
            &F::patternBackgroundColor, &F::locked, &F::hidden);
    // Still goes on the format's line; the font then starts a line of its own.
    add(book_.customNumFormat(format->numFormat()));
    describeFont(format->font());
  }

  void describeSheet(Sheet& sheet) {
    using S = Sheet;
    results("settings", sheet, &S::name, &S::protect, &S::hidden, &S::tabColor, &S::defaultRowHeight,
            &S::groupSummaryBelow, &S::groupSummaryRight, &S::displayGridlines, &S::zoom, &S::rightToLeft,
            &S::selectionRange);
    results("printing", sheet, &S::printGridlines, &S::printZoom, &S::landscape, &S::paper, &S::header,
            &S::headerMargin, &S::footer, &S::footerMargin, &S::hCenter, &S::vCenter, &S::marginLeft, &S::marginRight,
            &S::marginTop, &S::marginBottom, &S::printRowCol);
    results("filled", sheet, &S::firstFilledRow, &S::lastFilledRow, &S::firstFilledCol, &S::lastFilledCol);
    outputs("split", sheet, &S::splitInfo);
    outputs("fit", sheet, &S::getPrintFit);
    outputs("repeated rows", sheet, &S::printRepeatRows);
    outputs("repeated columns", sheet, &S::printRepeatCols);
    outputs("print area", sheet, &S::printArea);
    outputs("tab colour", sheet, &S::getTabColor);
    outputs("active cell", sheet, &S::getActiveCell);
    std::array<int, 2> corner{};
    sheet.getTopLeftView(&corner[0], &corner[1]);
    line("view", corner[0], corner[1]);
    describeLists(sheet);
    describeCells(sheet);
    if (sheet.isAutoFilter()) describeFilter(sheet.autoFilter());
  }

  void describeLists(Sheet& sheet) {
    // The index is the one given argument, and `outputs` supplies the rest.
    const auto each = [&](const char* what, int count, auto operation) {
      for (int i = 0; i < count; ++i) outputs(what, sheet, operation, i);
    };
    each("merge", sheet.mergeSize(), &Sheet::merge);
    each("link", sheet.hyperlinkSize(), &Sheet::hyperlink);
    // The number of tables is whatever the file states.
    each("table", static_cast<int>(std::min<long>(sheet.tableSize(), cellLimit_)), &Sheet::table);
    each("row break", sheet.getHorPageBreakSize(), &Sheet::getHorPageBreak);
    each("column break", sheet.getVerPageBreakSize(), &Sheet::getVerPageBreak);
    // Shared by the pictures, which take all eight numbers, and the names, which use the first
    // five.
    std::array<int, 8> n{};
    for (int i = 0, count = sheet.pictureSize(); i < count; ++i) {
      const Ch* link = nullptr;
      const int image = sheet.getPicture(i, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &link);
      line("picture", link);
      for (const int number : n) add(number);
      line(imageAt(image).c_str());
    }
    for (int i = 0, count = sheet.namedRangeSize(); i < count; ++i) {
      bool hidden = false;
      const Ch* name = sheet.namedRange(i, &n[0], &n[1], &n[2], &n[3], &n[4], &hidden);
      line("name", name, n[0], n[1], n[2], n[3], n[4], hidden);
      // Looks the name up again by its text, with null for the outputs. The copy keeps that text
      // valid during this second call on the sheet.
      if (name) add(sheet.getNamedRange(std::basic_string(name).c_str(), nullptr, nullptr, nullptr, nullptr));
    }
    for (int i = 0, count = sheet.formControlSize(); i < count; ++i) describeControl(sheet.formControl(i));
  }

  void describeCells(Sheet& sheet) {
    const int colEnd = std::min(sheet.lastCol(), sheet.firstCol() + static_cast<int>(cellLimit_ / 2));
    // With the default limit of 400000 and 10 columns, 200000 / 10 gives 20000 rows at each end,
    // 400000 places in all. The lower bound of 1 avoids a division by zero when the range has no
    // columns.
    const long rowsAtEachEnd = cellLimit_ / 2 / std::max(colEnd - sheet.firstCol(), 1);
    for (int col = sheet.firstCol(); col < colEnd; ++col) {
      line("column", col, sheet.colWidth(col), sheet.colWidthPx(col), sheet.colHidden(col));
    }
    for (long row = sheet.firstRow(), read = 0; row < sheet.lastRow(); ++row) {
      // After the first rows the loop jumps once to the last ones: of rows 0 to 99999, with 20000
      // at each end, it reads 0 to 19999 and goes on at 80000. With 30000 rows the jump would lead
      // back to 10000; `max` keeps it at 20000, so no row is read twice.
      if (read++ == rowsAtEachEnd) row = std::max(row, sheet.lastRow() - rowsAtEachEnd);
      line("row", row, sheet.rowHeight(row), sheet.rowHeightPx(row), sheet.rowHidden(row));
      for (int col = sheet.firstCol(); col < colEnd; ++col) describeCell(sheet, row, col);
    }
  }

  void describeCell(Sheet& sheet, int row, int col) {
    // Comes before the check of the type, so a comment on an empty cell isn't missed.
    if (const Ch* comment = sheet.readComment(row, col)) line("comment", col, comment);
    const CellType type = sheet.cellType(row, col);
    if (type == CELLTYPE_EMPTY) return;
    const IFormatT<Ch>* format = sheet.cellFormat(row, col);
    // These readers are called whatever the type is, which also covers reading a cell as something
    // it doesn't hold. -1 stands for a cell without a format.
    line("cell", col, type, format ? format->numFormat() : -1, sheet.isDate(row, col), sheet.readBlank(row, col),
         sheet.readBool(row, col), sheet.readError(row, col), sheet.readNum(row, col), sheet.readStr(row, col),
         sheet.getMerge(row, col, nullptr, nullptr, nullptr, nullptr));
    if (sheet.isFormula(row, col)) add(sheet.readFormula(row, col));
    if (sheet.isDate(row, col)) outputs("date", book_, &IBookT<Ch>::dateUnpack, sheet.readNum(row, col));
    // Null for a cell without rich text, which ends the loop below before its first round.
    IRichStringT<Ch>* rich = sheet.isRichStr(row, col) ? sheet.readRichStr(row, col) : nullptr;
    for (int i = 0; rich && i < rich->textSize(); ++i) {
      IFontT<Ch>* font = nullptr;
      line("run", rich->getText(i, &font));
      describeFont(font);
    }
  }

  void describeFilter(IAutoFilterT<Ch>* filter) {
    if (!filter) return;
    outputs("filter", *filter, &IAutoFilterT<Ch>::getRef);
    outputs("sort range", *filter, &IAutoFilterT<Ch>::getSortRange);
    int key = 0;
    std::array<bool, 3> flags{};
    line("sort", filter->getSort(&key, &flags[0]));
    // `key` is added in a statement of its own: the order in which the arguments of one call are
    // evaluated isn't specified, so beside `getSort` it might be read before it is filled.
    add(key);
    for (int i = 0, count = filter->columnSize(); i < count; ++i) {
      IFilterColumnT<Ch>* found = filter->columnByIndex(i);
      if (!found) continue;
      IFilterColumnT<Ch>& column = *found;
      // `limit`, `operators` and `values` start afresh for each column, so they carry nothing over
      // from the column before.
      double limit = 0;
      std::array<Operator, 2> operators{};
      std::array<const Ch*, 2> values{};
      column.getTop10(&limit, &flags[0], &flags[1]);
      column.getCustomFilter(&operators[0], &values[0], &operators[1], &values[1], &flags[2]);
      line("criterion", column.index(), column.filterType(), limit, flags[0], flags[1], flags[2], operators[0],
           values[0], operators[1], values[1]);
      for (int entry = 0, entries = column.filterSize(); entry < entries; ++entry) add(column.filter(entry));
    }
  }

  void describeControl(IFormControlT<Ch>* control) {
    using C = IFormControlT<Ch>;
    if (!control) return;
    results("control", *control, &C::objectType, &C::checked, &C::fmlaGroup, &C::fmlaLink, &C::fmlaRange, &C::fmlaTxbx,
            &C::name, &C::linkedCell, &C::listFillRange, &C::macro, &C::altText, &C::locked, &C::defaultSize, &C::print,
            &C::disabled, &C::dropLines, &C::dx, &C::firstButton, &C::horiz, &C::inc, &C::getMax, &C::getMin,
            &C::multiSel, &C::sel);
    // The items are appended to the control's line, so they have to come before the anchors, which
    // start new lines.
    for (int i = 0, count = control->itemSize(); i < count; ++i) add(control->item(i));
    outputs("from", *control, &C::fromAnchor);
    outputs("to", *control, &C::toAnchor);
  }

  IBookT<Ch>& book_;
  // Bounds the places read in a sheet and, separately, the number of its tables.
  long cellLimit_;
  std::string text_;
};

}  // namespace

template <class Ch>
std::string describe(IBookT<Ch>& book, long cellLimit) {
  return Describer<Ch>(book, cellLimit).describe();
}

// The template's body is in this source file alone, so both character types have to be
// instantiated here for other files to link.
template std::string describe(IBookT<char>&, long);
template std::string describe(IBookT<wchar_t>&, long);

// Takes the ranges from `places` and the contents from `book`, with at most 16 columns of each
// row.
std::string cellsAt(IBookT<char>& book, IBookT<char>& places, long placeLimit) {
  constexpr int colLimit = 16;
  std::string text;
  for (int i = 0; i < places.sheetCount(); ++i) {
    text += "sheet " + utf8(book.getSheetName(i)) + '\n';
    ISheetT<char>* range = places.getSheet(i);
    ISheetT<char>* sheet = book.getSheet(i);
    if (!range || !sheet) continue;
    const int colEnd = std::min(range->lastCol(), range->firstCol() + colLimit);
    long count = 0;
    // The limit is checked between rows, so a row once begun is finished: with 16 columns and a
    // limit of 100 the seventh row still runs, and the count ends at 112. Empty cells count too,
    // so the places read don't depend on what `book` holds.
    for (int row = range->firstRow(); row < range->lastRow() && count < placeLimit; ++row) {
      for (int col = range->firstCol(); col < colEnd; ++col, ++count) {
        const CellType type = sheet->cellType(row, col);
        if (type == CELLTYPE_EMPTY) continue;
        const IFormatT<char>* format = sheet->cellFormat(row, col);
        text += std::to_string(row) + ' ' + std::to_string(col) + ' ' + std::to_string(type) + ' ' +
                std::to_string(format ? format->numFormat() : -1) + ' ' +
                Converter::doubleToString(sheet->readNum(row, col)) + ' ' + utf8(sheet->readStr(row, col)) + ' ' +
                utf8(sheet->isFormula(row, col) ? sheet->readFormula(row, col) : nullptr) + '\n';
      }
    }
  }
  return text;
}

testing::AssertionResult sameLines(std::string_view actual, std::string_view expected) {
  if (actual == expected) return testing::AssertionSuccess();
  const auto equal = static_cast<size_t>(
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first - actual.begin());
  // Both texts are equal up to `equal`, so a line start found in one holds for the other. Without
  // an earlier line break `rfind` gives npos, and adding 1 wraps it to 0, the start of the text.
  const size_t start = actual.substr(0, equal).rfind('\n') + 1;
  // On a last line without a line break `find` gives npos, and `substr` cuts the too large length
  // at the end of the text.
  const auto lineOf = [&](std::string_view text) { return text.substr(start, text.find('\n', start) - start); };
  return testing::AssertionFailure() << lineOf(actual) << " instead of " << lineOf(expected);
}

}  // namespace celvo::test
