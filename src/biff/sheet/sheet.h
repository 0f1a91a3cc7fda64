#pragma once

#include <functional>

#include "biff/messages.h"
#include "biff/records/bof.h"
#include "biff/records/sheet_ext.h"
#include "biff/sheet/cell_reader.h"
#include "biff/sheet/cells.h"
#include "biff/sheet/columns.h"
#include "biff/sheet/drawing.h"
#include "biff/sheet/hyperlinks.h"
#include "biff/sheet/merged_ranges.h"
#include "biff/sheet/page_breaks.h"
#include "biff/sheet/page_setup.h"
#include "biff/sheet/raw_records.h"
#include "biff/sheet/rows.h"
#include "biff/sheet/shared_features.h"
#include "biff/sheet/sheet_protection.h"
#include "biff/sheet/sheet_settings.h"
#include "biff/sheet/sheet_view.h"
#include "biff/sheet/tables.h"

namespace celvo::biff {

/// One sheet of a binary book: a class for each of its subjects, and the edits that concern several of them. A copy
/// belongs to the same book and shares nothing else. Its name and state are the book's to know.
///
/// A chart or macro sheet is kept as raw records: its subjects stay empty, and are not saved.
class Sheet {
 public:
  /// An empty worksheet.
  explicit Sheet(Book& book) : book_(book), cells_(book) { bof_.setDocType(DocType::worksheet); }

  Book& book() const { return book_; }
  DocType docType() const { return bof_.docType(); }
  bool isWorksheet() const { return docType() == DocType::worksheet; }

  CalcSettings& calc() { return calc_; }
  const CalcSettings& calc() const { return calc_; }
  SheetOptions& options() { return options_; }
  Cells& cells() { return cells_; }
  const Cells& cells() const { return cells_; }
  Rows& rows() { return rows_; }
  const Rows& rows() const { return rows_; }
  Columns& columns() { return columns_; }
  const Columns& columns() const { return columns_; }
  MergedRanges& mergedRanges() { return mergedRanges_; }
  const MergedRanges& mergedRanges() const { return mergedRanges_; }
  PageBreaks& rowBreaks() { return rowBreaks_; }
  PageBreaks& colBreaks() { return colBreaks_; }
  PageSetup& pageSetup() { return pageSetup_; }
  SheetProtection& protection() { return protection_; }
  SheetView& view() { return view_; }
  SheetExt& sheetExt() { return sheetExt_; }
  Hyperlinks& hyperlinks() { return hyperlinks_; }
  SharedFeatures& sharedFeatures() { return sharedFeatures_; }
  Drawing& drawing() { return drawing_; }
  Tables& tables() { return tables_; }
  RawRecords& rawRecords() { return rawRecords_; }

  void setSelected(bool selected) { view_.setSelected(selected); }

  /// Fails for a sheet whose changes would not be saved.
  void checkWorksheet() const {
    if (!isWorksheet()) throw cverror(notSupported);
  }

  /// The format that a written cell gets when it is given none: the one it has, else its column's, else the default.
  uint16_t getFormatID(int row, int col) const;

  /// The format in which a place without a cell is shown: its row's, else its column's, else the book's first.
  uint16_t emptyCellFormat(int row, int col) const;

  /// Stores a formula, given in the book's notation, with the cached result in `result`. When that is left out, the
  /// result is 0 or the error with which the formula begins.
  void writeFormula(int row, int col, uint16_t ixfe, std::string_view text, std::optional<FormulaBlock> result);

  /// Also takes the row into the used range.
  void setRow(int row, double height, std::optional<uint16_t> format, bool hidden);

  /// A negative width fits each column to its cells, and leaves a column without any as it is.
  void setCol(int colFirst, int colLast, double width, std::optional<uint16_t> format, bool hidden);

  /// These two and `clear` check their arguments.
  void groupRows(int rowFirst, int rowLast, bool collapsed);
  void groupCols(int colFirst, int colLast, bool collapsed);

  /// Drops the cells of a range, as far as it lies inside the sheet, their comments, and the merged ranges that touch
  /// it.
  void clear(const CellRange& range);

  /// Inserts or removes rows or columns. References in formulas, links, pictures, breaks and tables do not follow.
  void shift(const LineShift& shift, bool updateNamedRanges);

  /// Checks and merges a range, whose cells all get the format of the top-left one.
  void merge(const CellRange& range);

  /// `allowed` holds the bits of `EnhancedProtection`, or is negative to leave them as they are.
  void setProtect(bool protect, std::optional<uint16_t> verifier, int allowed);

  /// Lets `rewrite` change the operands of the tokens of every formula of the sheet: those of the cells and formula
  /// groups, the data validations, the conditional formats and the charts.
  void rewriteTokens(const TokenRewrite& rewrite) {
    cells_.rewriteTokens(rewrite);
    rawRecords_.rewriteTokens(rewrite);
    drawing_.objects().forEachChartRecord([&](Biff& record) { biff::rewriteTokens(record, rewrite); });
  }

  /// Whether a shared string may have become unused.
  bool isSstOverwritten() const { return cells_.isSstOverwritten(); }

  /// `visit` gets the index of every cell that holds a shared string, and may change it.
  void forEachSharedString(const std::function<void(uint32_t&)>& visit);

  /// Fills a new sheet from a substream, from its BOF to its EOF (sheet_reader.cpp). A stream that ends before the EOF
  /// fails with "IOCtrl::read(): stream error", as a file cut there does: the sheets directory lists the sheet, and
  /// what a save wrote of it would pass for the whole.
  void read(XlsReader& xls, const LoadFilter& filter);

  /// Writes the substream, in an order of its own (sheet_writer.cpp).
  void write(XlsWriter& xls);

 private:
  /// False when the substream is no worksheet, and has been read to its EOF.
  bool readBof(XlsReader& xls);
  void readRecord(const Record& record, const RowWindow& window);

  void writeSettings(XlsWriter& xls);
  void writeGrid(XlsWriter& xls) const;
  void writeObjects(XlsWriter& xls) const;
  void writeView(XlsWriter& xls) const;
  void writeFeatures(XlsWriter& xls) const;

  Book& book_;
  Bof bof_;
  CalcSettings calc_;
  SheetOptions options_;
  Cells cells_;
  Rows rows_;
  Columns columns_;
  MergedRanges mergedRanges_;
  PageBreaks rowBreaks_{RecordId::HorizontalPageBreaks};
  PageBreaks colBreaks_{RecordId::VerticalPageBreaks};
  PageSetup pageSetup_;
  SheetProtection protection_;
  SheetView view_;
  PhoneticInfo phoneticInfo_;
  SheetExt sheetExt_;
  Hyperlinks hyperlinks_;
  SharedFeatures sharedFeatures_;
  Drawing drawing_;
  Tables tables_;
  RawRecords rawRecords_;
};

/// The insertion or removal of a block of a binary sheet; fails for one that is reversed or lies outside.
LineShift checkedShift(Axis axis, int first, int last, bool insert);

}  // namespace celvo::biff
