/*
 * Builds a worksheet from nothing, from a stream or from another sheet, and writes it back. All
 * three ways meet in the constructor that takes a Content, which adds the elements the rest relies
 * on. Rows live in the cell store and everything else in the document, so save first brings the
 * document up to date and then streams the rows into it. Helpers that keep an index are built on
 * first use and reused afterwards.
 */
#include "xlsx/sheet/sheet.h"

#include "common/range_text.h"
#include "ooxml/worksheet_markup.h"
#include "xlsx/sheet/auto_filter.h"
#include "xlsx/sheet/comments.h"
#include "xlsx/sheet/row_reader.h"
#include "xlsx/sheet/row_writer.h"
#include "xlsx/styles/styles.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view rootName = "x:worksheet";
constexpr ooxml::StreamedList rowList{"sheetData", "row"};

}  // namespace

Sheet::Sheet(Book& book) : Sheet(book, Content{ooxml::Document(book.flavour(), rootName), {}, {}}) {}

Sheet::Sheet(Book& book, ooxml::ByteSource& source, RowWindow window)
    : Sheet(book, read(source, book.flavour(), window)) {}

Sheet::Sheet(const Sheet& other) : Sheet(other.book_, Content{other.document(), {}, other.cells_.rows()}) {
  other.conditionalFormattings_.settleCopy(root());
  // Merged ranges reach the document only in save, so the copied document may lag behind the
  // index. Hence the index is copied as well.
  mergedRanges_ = other.mergedRanges_;
}

Sheet::Sheet(Book& book, Content content)
    : XmlFile(std::move(content.document)),
      book_(book),
      arena_(std::move(content.arena)),
      cells_(std::move(content.rows)) {
  ooxml::declareCompatibility(root());
  root().ensure(rowList.container);
  if (!root().child("sheetViews")) view().ensure();
}

Sheet::Content Sheet::read(ooxml::ByteSource& source, ooxml::Flavour flavour, RowWindow window) {
  // The arena is on the heap so that its address holds while Content is moved around; the cells
  // need it for as long as they live.
  auto arena = std::make_unique<CellArena>();
  Rows rows;
  RowReader reader(rows, *arena, window);
  auto document = ooxml::Document::read(source, flavour, rootName, rowList, [&](auto row) { reader.read(row); });
  // Shared formulas can be settled only when all rows have been seen, so finish follows the read,
  // and the arena is closed after that.
  reader.finish();
  arena->close();
  return {std::move(document), std::move(arena), std::move(rows)};
}

void Sheet::save(ooxml::ByteSink& sink) {
  const ooxml::Element defaults = root().ensure("sheetFormatPr");
  if (!defaults.has("defaultRowHeight")) defaults.set("defaultRowHeight", RowLayout::standardHeight);
  addSheetDimension();
  // Without an index nobody has asked for the merged ranges, and the elements in the document
  // stand as they were read.
  if (mergedRanges_) mergedRanges_->store(root());
  conditionalFormattings_.settle();
  AutoFilter(root()).dropEmptyCriteria();
  document().write(sink, rowList, [&](ooxml::XmlWriter& out) { writeRows(out, cells_.rows()); });
}

void Sheet::addSheetDimension() {
  const auto [firstRow, rowEnd, firstCol, colEnd] = cells_.dimensions();
  CellRange used{firstRow, firstRow, firstCol, firstCol};
  // The ends from dimensions are exclusive: firstRow 1 and rowEnd 5 cover rows 1 to 4. Without
  // cells the range stays a single cell.
  if (rowEnd > 0 && colEnd > 0) used = {firstRow, rowEnd - 1, firstCol, colEnd - 1};
  root().ensure("dimension").set("ref", rangeToAddr(used));
}

MergedRanges& Sheet::mergedRanges() { return mergedRanges_ ? *mergedRanges_ : mergedRanges_.emplace(root()); }

Hyperlinks& Sheet::hyperlinks() {
  return hyperlinks_ ? *hyperlinks_ : hyperlinks_.emplace(book_.package(), *this, root());
}

IgnoredErrors& Sheet::ignoredErrors() { return ignoredErrors_ ? *ignoredErrors_ : ignoredErrors_.emplace(root()); }

PageBreaks& Sheet::pageBreaks(Axis axis) {
  std::optional<PageBreaks>& breaks = axis == Axis::rows ? rowBreaks_ : colBreaks_;
  return breaks ? *breaks : breaks.emplace(root(), axis);
}

const Comments* Sheet::comments() {
  // The outer optional records that the lookup was made. A null pointer inside it means that no
  // comments part was found, and the search is not repeated.
  if (!comments_) comments_ = book_.package().firstRelated<Comments>(*this, "comments");
  return *comments_;
}

TabColor Sheet::tabColor() const { return {root(), book_.styles().colors()}; }

}  // namespace celvo::xlsx
