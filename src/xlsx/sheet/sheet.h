#pragma once

#include <cstdint>
#include <optional>

#include "common/line_shift.h"
#include "xlsx/book/book.h"
#include "xlsx/sheet/cell_store.h"
#include "xlsx/sheet/columns.h"
#include "xlsx/sheet/conditional_formattings.h"
#include "xlsx/sheet/form_controls.h"
#include "xlsx/sheet/hyperlinks.h"
#include "xlsx/sheet/ignored_errors.h"
#include "xlsx/sheet/merged_ranges.h"
#include "xlsx/sheet/named_ranges.h"
#include "xlsx/sheet/outline.h"
#include "xlsx/sheet/page_breaks.h"
#include "xlsx/sheet/page_setup.h"
#include "xlsx/sheet/row_layout.h"
#include "xlsx/sheet/selection.h"
#include "xlsx/sheet/sheet_protection.h"
#include "xlsx/sheet/tab_color.h"
#include "xlsx/sheet/tables.h"

namespace celvo::xlsx {

class Comments;

/// A worksheet part. Its rows are streamed into a CellStore and out of it; all else stays in the document, under
/// `root()`. Each subject of a sheet is a small class over those elements: a view that is made on the spot, or a
/// member where it keeps an index or handles. Members are built from the document, so a copy builds its own.
class Sheet final : public XmlFile {
 public:
  explicit Sheet(Book& book);
  /// Keeps the rows of `window`, and all that lies outside `sheetData`. The book need not be complete yet.
  Sheet(Book& book, ooxml::ByteSource& source, RowWindow window);
  /// The copy has no index and no relationships yet.
  Sheet(const Sheet& other);

  void save(ooxml::ByteSink& sink) override;

  Book& book() const { return book_; }
  /// The position among the book's sheets, which the book keeps up to date.
  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }
  void setSelected(bool selected) { view().setSelected(selected); }

  // The subjects.

  CellStore& cells() { return cells_; }
  const CellStore& cells() const { return cells_; }
  Columns& columns() { return columns_; }
  const Columns& columns() const { return columns_; }
  ConditionalFormattings& conditionalFormattings() { return conditionalFormattings_; }
  FormControls& formControls() { return formControls_; }
  RowLayout rowLayout() { return {root(), cells_}; }
  Outline outline() { return {root(), cells_, columns_}; }
  MergedRanges& mergedRanges();
  Hyperlinks& hyperlinks();
  IgnoredErrors& ignoredErrors();
  SheetView view() const { return SheetView(root()); }
  Selection selection() const { return Selection(view()); }
  PageSetup pageSetup() const { return PageSetup(root()); }
  PageBreaks& pageBreaks(Axis axis);
  SheetProtection protection() const { return SheetProtection(root()); }
  TabColor tabColor() const;
  Tables& tables() { return tables_ ? *tables_ : tables_.emplace(book_.package(), *this, root()); }
  NamedRanges namedRanges() const { return {book_, index_}; }
  /// Null when the sheet has no comments part.
  const Comments* comments();

  // What concerns several subjects (sheet_editing.cpp). A bad position or range throws, with nothing changed.

  /// Throws for a position outside the sheet.
  static CellPosition checkedPosition(int row, int col) {
    xmlLimits.checkCol(col);
    xmlLimits.checkRow(row);
    return {row, col};
  }

  /// The format of the cell, else of its row, else of its column.
  std::optional<uint32_t> styleAt(int row, int col) const;

  /// Replaces the content of a cell. Without `style` it keeps its format, or else takes that of its column.
  void write(CellPosition position, Cell cell, std::optional<uint32_t> style);

  /// An empty source empties the target and leaves its format. References in a formula are not moved.
  void copyCell(CellPosition source, CellPosition target);

  /// Merges a range, whose cells all get the format of the top-left one, or lose theirs when it has none.
  void merge(const CellRange& range);

  /// Deletes the cells of `range`, which may reach beyond the sheet, and the merged ranges that touch it.
  void clear(const CellRange& range);

  /// A block must start inside the sheet, and ends at its edge at the latest.
  void insert(Axis axis, int first, int last, bool updateNames);
  void remove(Axis axis, int first, int last, bool updateNames);

 private:
  struct Content {
    ooxml::Document document;
    std::unique_ptr<CellArena> arena;
    Rows rows;
  };

  static Content read(ooxml::ByteSource& source, ooxml::Flavour flavour, RowWindow window);
  Sheet(Book& book, Content content);

  void addSheetDimension();
  void shift(const LineShift& shift, bool updateNames);

  Book& book_;
  int index_ = -1;
  std::optional<const Comments*> comments_;
  /// Must outlive the cells.
  std::unique_ptr<CellArena> arena_;
  CellStore cells_;
  ConditionalFormattings conditionalFormattings_{root()};
  FormControls formControls_{root()};
  Columns columns_{root()};
  // These are built when they are first asked for.
  std::optional<MergedRanges> mergedRanges_;
  std::optional<Hyperlinks> hyperlinks_;
  std::optional<IgnoredErrors> ignoredErrors_;
  std::optional<PageBreaks> rowBreaks_;
  std::optional<PageBreaks> colBreaks_;
  std::optional<Tables> tables_;
};

}  // namespace celvo::xlsx
