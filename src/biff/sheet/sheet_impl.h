/*
 * Puts the public worksheet interface on top of a `Sheet`, once for each character type. A call
 * turns its texts and format handles into the values that `Sheet` works with, and an exception
 * becomes a message stored in the book's context. Changes obtain the sheet through `worksheet()`,
 * which refuses a sheet that is saved as raw records; reads may use the sheet directly. Formats
 * travel through the shared handles, and returned texts may live in buffers of this object, so a
 * caller has to copy a text it wants to keep beyond later calls.
 */
#pragma once

#include <celvo/celvo.hpp>

#include "biff/book/handles.h"
#include "biff/sheet/sheet.h"
#include "common/xstring.h"

namespace celvo::biff {

/// The boundary of a worksheet: converts text, catches, stores the book's message and delegates.
template <class Ch>
class SheetImplT final : public ISheetT<Ch> {
 public:
  // Holds references only: the handles, their context and the sheet must all outlive this object.
  SheetImplT(Handles<Ch>& handles, Sheet& sheet) : handles_(handles), context_(handles.context()), sheet_(sheet) {}

  Sheet& sheet() const { return sheet_; }

  // operations/cells.inl
  CellType cellType(int row, int col) const noexcept override;
  // An exception that leaves a `noexcept` reader ends the program, so whatever its lookup throws,
  // such as for a place outside the sheet, has to be caught inside.
  bool isFormula(int row, int col) const noexcept override;
  IFormatT<Ch>* cellFormat(int row, int col) const override;
  // With no result to return, a failure can show only in the book's message. The same holds for
  // the other void calls below.
  void setCellFormat(int row, int col, IFormatT<Ch>* format) override;
  const Ch* readStr(int row, int col, IFormatT<Ch>** format) noexcept override;
  bool writeStr(int row, int col, const Ch* text, IFormatT<Ch>* format, CellType type) override;
  IRichStringT<Ch>* readRichStr(int row, int col, IFormatT<Ch>** format) override;
  bool writeRichStr(int row, int col, IRichStringT<Ch>* richString, IFormatT<Ch>* format) override;
  double readNum(int row, int col, IFormatT<Ch>** format) const noexcept override;
  bool writeNum(int row, int col, double value, IFormatT<Ch>* format) override;
  bool readBool(int row, int col, IFormatT<Ch>** format) const noexcept override;
  bool writeBool(int row, int col, bool value, IFormatT<Ch>* format, int errorCode) override;
  bool readBlank(int row, int col, IFormatT<Ch>** format) const noexcept override;
  bool writeBlank(int row, int col, IFormatT<Ch>* format) override;
  bool isDate(int row, int col) const override;
  bool isRichStr(int row, int col) const override;
  ErrorType readError(int row, int col) const noexcept override;
  bool writeError(int row, int col, ErrorType error, IFormatT<Ch>* format) override;

  // operations/formulas.inl
  const Ch* readFormula(int row, int col, IFormatT<Ch>** format) override;
  bool writeFormula(int row, int col, const Ch* formula, IFormatT<Ch>* format) override;
  // This and the next two supply the cached result along with the formula, as a number, a text or
  // a bool; `writeFormula` has none to give. They can share `writeFormulaCom`, which takes the
  // result as a callable.
  bool writeFormulaNum(int row, int col, const Ch* formula, double value, IFormatT<Ch>* format) override;
  bool writeFormulaStr(int row, int col, const Ch* formula, const Ch* value, IFormatT<Ch>* format) override;
  bool writeFormulaBool(int row, int col, const Ch* formula, bool value, IFormatT<Ch>* format) override;

  // operations/layout.inl
  double colWidth(int col) const override;
  double rowHeight(int row) const override;
  int colWidthPx(int col) const override;
  int rowHeightPx(int row) const override;
  bool setCol(int colFirst, int colLast, double width, IFormatT<Ch>* format, bool hidden) override;
  bool setRow(int row, double height, IFormatT<Ch>* format, bool hidden) override;
  bool rowHidden(int row) const override;
  bool setRowHidden(int row, bool hidden) override;
  bool colHidden(int col) const override;
  bool setColHidden(int col, bool hidden) override;
  double defaultRowHeight() const override;
  void setDefaultRowHeight(double height) override;
  // `Sheet::groupRows` throws for a block that is reversed or lies outside the sheet, before it
  // changes a row.
  bool groupRows(int rowFirst, int rowLast, bool collapsed) override;
  bool groupCols(int colFirst, int colLast, bool collapsed) override;
  bool groupSummaryBelow() const override;
  // `Sheet::groupRows` looks up the side of the summary row at the moment of the call, so the side
  // has to be chosen before the rows are grouped.
  void setGroupSummaryBelow(bool groupSummaryBelow) override;
  bool groupSummaryRight() const override;
  void setGroupSummaryRight(bool groupSummaryRight) override;
  int firstRow() const override;
  int lastRow() const override;
  int firstCol() const override;
  int lastCol() const override;
  int firstFilledRow() const override;
  int lastFilledRow() const override;
  int firstFilledCol() const override;
  int lastFilledCol() const override;
  // Takes the two corners, row before column, unlike most ranges here, which give both rows and
  // then both columns. All four are ints, so the compiler does not notice a mix-up.
  void setAutoFitArea(int rowFirst, int colFirst, int rowLast, int colLast) override;

  // operations/editing.inl
  bool clear(int rowFirst, int rowLast, int colFirst, int colLast) override;
  // The four calls from here differ in axis and direction alone, which the private `shift` takes
  // as arguments: this one is `Axis::cols` with `insert` true, `removeRow` is `Axis::rows` with
  // false.
  bool insertCol(int colFirst, int colLast, bool updateNamedRanges) override;
  bool insertRow(int rowFirst, int rowLast, bool updateNamedRanges) override;
  bool removeCol(int colFirst, int colLast, bool updateNamedRanges) override;
  bool removeRow(int rowFirst, int rowLast, bool updateNamedRanges) override;
  bool copyCell(int rowSrc, int colSrc, int rowDst, int colDst) override;

  // operations/ranges.inl
  bool getMerge(int row, int col, int* rowFirst, int* rowLast, int* colFirst, int* colLast) override;
  // When `Sheet::merge` fails while it spreads the format, it takes the new range back, so no
  // half-made merge stays in the list.
  bool setMerge(int rowFirst, int rowLast, int colFirst, int colLast) override;
  // Finds the range by a place, where `delMergeByIndex` takes a position in the list that
  // `mergeSize` counts.
  bool delMerge(int row, int col) override;
  int mergeSize() const override;
  bool merge(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast) override;
  bool delMergeByIndex(int index) override;
  int tableSize() const override;
  const Ch* table(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast, int* headerRowCount,
                  int* totalsRowCount) override;
  int hyperlinkSize() const override;
  const Ch* hyperlink(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast) override;
  bool delHyperlink(int index) override;
  void addHyperlink(const Ch* target, int rowFirst, int rowLast, int colFirst, int colLast) override;
  void addrToRowCol(const Ch* address, int* row, int* col, bool* rowRelative, bool* colRelative) override;
  const Ch* rowColToAddr(int row, int col, bool rowRelative, bool colRelative) override;

  // operations/drawings.inl
  const Ch* readComment(int row, int col) const override;
  void writeComment(int row, int col, const Ch* text, const Ch* author, int width, int height) override;
  void removeComment(int row, int col) override;
  int pictureSize() const override;
  int getPicture(int index, int* rowTop, int* colLeft, int* rowBottom, int* colRight, int* width, int* height,
                 int* offsetX, int* offsetY, const Ch** linkPath) const override;
  bool removePictureByIndex(int index) override;
  void setPicture(int row, int col, int pictureIndex, double scale, int offsetX, int offsetY,
                  Position position) override;
  // States the size in pixels, where `setPicture` has a scale.
  void setPicture2(int row, int col, int pictureIndex, int width, int height, int offsetX, int offsetY,
                   Position position) override;
  bool removePicture(int row, int col) override;
  int formControlSize() const override;
  IFormControlT<Ch>* formControl(int index) override;

  // operations/view.inl
  void split(int row, int col) override;
  bool splitInfo(int* row, int* col) const override;
  bool displayGridlines() const override;
  void setDisplayGridlines(bool displayGridlines) override;
  int zoom() const override;
  void setZoom(int percent) override;
  void getTopLeftView(int* row, int* col) const override;
  void setTopLeftView(int row, int col) override;
  bool rightToLeft() const override;
  void setRightToLeft(bool rightToLeft) override;
  bool getActiveCell(int* row, int* col) const override;
  void setActiveCell(int row, int col) override;
  const Ch* selectionRange() const override;
  void addSelectionRange(const Ch* range) override;
  void removeSelection() override;

  // operations/names.inl
  bool printRepeatRows(int* rowFirst, int* rowLast) override;
  // The file format keeps print areas and repeated lines as built-in defined names, which is why
  // they stand with the named ranges. Repeated rows and columns share one such name, so a change
  // of one has to preserve the other.
  void setPrintRepeatRows(int rowFirst, int rowLast) override;
  bool printRepeatCols(int* colFirst, int* colLast) override;
  void setPrintRepeatCols(int colFirst, int colLast) override;
  bool printArea(int* rowFirst, int* rowLast, int* colFirst, int* colLast) override;
  void setPrintArea(int rowFirst, int rowLast, int colFirst, int colLast) override;
  void clearPrintRepeats() override;
  void clearPrintArea() override;
  // The same name may exist once for the book and once for each sheet, so a name identifies a
  // range only together with its scope.
  bool getNamedRange(const Ch* name, int* rowFirst, int* rowLast, int* colFirst, int* colLast, int scope,
                     bool* hidden) override;
  bool setNamedRange(const Ch* name, int rowFirst, int rowLast, int colFirst, int colLast, int scope,
                     bool hidden) override;
  bool delNamedRange(const Ch* name, int scope) override;
  int namedRangeSize() const override;
  const Ch* namedRange(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast, int* scope,
                       bool* hidden) override;

  // operations/settings.inl
  const Ch* name() const override;
  // The book, not the sheet, knows the name and the state, so `name`, `setName`, `hidden` and
  // `setHidden` have to go through `Sheet::book()`.
  void setName(const Ch* name) override;
  bool protect() const override;
  // `Sheet::setProtect` takes a 16-bit verifier in place of the password, so the text cannot be
  // had back from the sheet. Its `allowed` argument has a value for leaving the permissions alone:
  // any negative one.
  void setProtect(bool protect, const Ch* password, EnhancedProtection enhancedProtection) override;
  SheetState hidden() const override;
  bool setHidden(SheetState state) override;
  Color tabColor() const override;
  void setTabColor(Color color) override;
  bool getTabColor(int* red, int* green, int* blue) const override;
  void setTabColor(int red, int green, int blue) override;

  // operations/rules.inl
  bool isAutoFilter() const override;
  IAutoFilterT<Ch>* autoFilter() override;
  void applyFilter() override;
  // A filter can also go without this call: `Sheet::shift` removes it when the change of the named
  // ranges says so.
  void removeFilter() override;
  // Again corner by corner, row before column, while `addDataValidation` right below takes both
  // rows first.
  bool addIgnoredError(int rowFirst, int colFirst, int rowLast, int colLast, IgnoredError errors) override;
  void addDataValidation(DataValidationType type, DataValidationOperator op, int rowFirst, int rowLast, int colFirst,
                         int colLast, const Ch* value1, const Ch* value2, bool allowBlank, bool hideDropDown,
                         bool showInputMessage, bool showErrorMessage, const Ch* promptTitle, const Ch* prompt,
                         const Ch* errorTitle, const Ch* error, DataValidationErrorStyle errorStyle) override;
  // Differs from `addDataValidation` only in taking the two values as numbers instead of texts.
  void addDataValidationDouble(DataValidationType type, DataValidationOperator op, int rowFirst, int rowLast,
                               int colFirst, int colLast, double value1, double value2, bool allowBlank,
                               bool hideDropDown, bool showInputMessage, bool showErrorMessage, const Ch* promptTitle,
                               const Ch* prompt, const Ch* errorTitle, const Ch* error,
                               DataValidationErrorStyle errorStyle) override;
  void removeDataValidations() override;
  IConditionalFormattingT<Ch>* addConditionalFormatting() override;

  // operations/printing.inl
  int getHorPageBreak(int index) const override;
  int getHorPageBreakSize() const override;
  int getVerPageBreak(int index) const override;
  int getVerPageBreakSize() const override;
  // Names the row itself, whereas `getHorPageBreak` takes a position among the breaks, below
  // `getHorPageBreakSize`. The vertical pair works the same way with columns.
  bool setHorPageBreak(int row, bool pageBreak) override;
  bool setVerPageBreak(int col, bool pageBreak) override;
  bool printGridlines() const override;
  void setPrintGridlines(bool printGridlines) override;
  int printZoom() const override;
  void setPrintZoom(int percent) override;
  bool getPrintFit(int* pagesWide, int* pagesHigh) const override;
  void setPrintFit(int pagesWide, int pagesHigh) override;
  bool landscape() const override;
  void setLandscape(bool landscape) override;
  Paper paper() const override;
  void setPaper(Paper paper) override;
  const Ch* header() const override;
  bool setHeader(const Ch* text, double margin) override;
  double headerMargin() const override;
  const Ch* footer() const override;
  bool setFooter(const Ch* text, double margin) override;
  double footerMargin() const override;
  bool hCenter() const override;
  void setHCenter(bool hCenter) override;
  bool vCenter() const override;
  void setVCenter(bool vCenter) override;
  double marginLeft() const override;
  void setMarginLeft(double margin) override;
  double marginRight() const override;
  void setMarginRight(double margin) override;
  double marginTop() const override;
  void setMarginTop(double margin) override;
  double marginBottom() const override;
  void setMarginBottom(double margin) override;
  bool printRowCol() const override;
  void setPrintRowCol(bool printRowCol) override;

 private:
  // Const, yet it gives a message that can be changed, because the context is held by reference.
  // Const readers need this to record why they failed.
  Message& message() const { return context_.message(); }

  /// The sheet, for a change that its save keeps. A chart or macro sheet is saved as it was loaded, so it throws.
  Sheet& worksheet() const {
    // The check precedes the handing out, so a change that asks for its sheet here first fails
    // before it has touched anything.
    sheet_.checkWorksheet();
    return sheet_;
  }

  /// A text in the book's mode, valid until the next such text.
  const Ch* keep(std::string_view text) const { return stringKeeper_.template assignInMode<Ch>(text, context_.utf8()); }

  /// The cell at a place of the row read last, if nothing lies between it and the row's first cell; null for any
  /// other, which the full lookup answers. Callers mostly read a row cell by cell, so the readers answer such a cell
  /// in a few steps, without a call, and leave every other case to these paths, with all their checks.
  const Cell* recentCell(int row, int col) const noexcept { return sheet_.cells().index().findInRecentRow(row, col); }
  // Kept out of line so that the bodies of the quick readers stay small. These three are not
  // `noexcept`, unlike the readers that call them, so the catching has to happen on the way out.
  [[gnu::noinline]] CellType cellTypeAnywhere(int row, int col) const;
  [[gnu::noinline]] double readNumAnywhere(int row, int col, IFormatT<Ch>** format) const;
  [[gnu::noinline]] const Ch* readStrAnywhere(int row, int col, IFormatT<Ch>** format);

  /// `readStr` for a cell that holds no shared string; fails for one without a text.
  [[gnu::noinline]] const Ch* readOtherText(const Cell* cell, IFormatT<Ch>** format);

  /// Null for an empty cell; fails outside the sheet.
  const Cell* cellAt(int row, int col) const {
    // Checked first so that null has a single meaning, an empty cell inside the sheet, and a wrong
    // index is an error instead.
    binaryLimits.check(row, col);
    return sheet_.cells().find(row, col);
  }
  // An empty result is not the same as format 0: `Sheet::setRow` and `Sheet::setCol` take the
  // optional and can tell a format that was not given from the first one.
  std::optional<uint16_t> formatIndex(IFormatT<Ch>* format) const;

  /// The format that a write gives a cell; fails for a cell that cannot be written.
  uint16_t formatToWrite(int row, int col, IFormatT<Ch>* format);

  /// Returns `value(cell)`, and the cell's format through `format`, if `accepts(cell)`; else stores `mismatch`.
  template <class Accepts, class Value>
  auto readCell(int row, int col, IFormatT<Ch>** format, const char* mismatch, Accepts accepts, Value value) const;
  // The case of `readCell` in which `accepts` compares the cell's type with `type`.
  template <class Value>
  auto readCellOfType(int row, int col, IFormatT<Ch>** format, const char* mismatch, CellType type, Value value) const;
  bool writeCell(int row, int col, IFormatT<Ch>* format, Cell cell);

  /// `result()` gives the cached result, if there is one.
  template <class Result>
  bool writeFormulaCom(int row, int col, const Ch* formula, IFormatT<Ch>* format, Result result);
  // `Sheet::shift` returns silently for a sheet that is no worksheet, so an error for one has to
  // be raised on this side. `checkedShift` turns the axis and the two ends into the `LineShift`
  // and throws for a bad block.
  bool shift(Axis axis, int first, int last, bool insert, bool updateNamedRanges);

  Handles<Ch>& handles_;
  BookContext& context_;
  Sheet& sheet_;
  // Both buffers are mutable because const getters, such as `header`, return texts that need a
  // place to live. `keep` overwrites `stringKeeper_` each time, so two results of `keep` cannot be
  // used side by side.
  mutable XString textBuffer_;
  mutable XString stringKeeper_;
};

// Stops other sources from instantiating the class themselves; sheet_impl.cpp does it once. A
// member whose definition is not included there fails at link time, and so does a third character
// type.
extern template class SheetImplT<char>;
extern template class SheetImplT<wchar_t>;

}  // namespace celvo::biff
