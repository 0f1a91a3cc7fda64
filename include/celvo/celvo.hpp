/// @file
/// The C++ interface of Celvo: the classes behind the handles of celvo.h, over `char` or `wchar_t`.
///
/// An operation does what the C function of its name does (`ISheetT::readNum` is cvSheetReadNumA()), so only those
/// that differ are described here. The order of each class's operations is part of the binary interface.
#ifndef CELVO_CELVO_HPP
#define CELVO_CELVO_HPP

#include <celvo/enums.h>
#include <celvo/handles.h>

namespace celvo {

/// See @ref groupFont.
template <class Ch>
class IFontT {
 public:
  // Compiled callers reach an operation by its position in the vtable, not by its name. This one
  // has slot 0, so inserting, removing or swapping declarations would make programs that are
  // already built call a neighbouring function.
  virtual int size() const = 0;
  virtual void setSize(int size) = 0;
  virtual bool italic() const = 0;
  virtual void setItalic(bool italic) = 0;
  virtual bool strikeOut() const = 0;
  virtual void setStrikeOut(bool strikeOut) = 0;
  virtual Color color() const = 0;
  virtual void setColor(Color color) = 0;
  virtual bool bold() const = 0;
  virtual void setBold(bool bold) = 0;
  virtual Script script() const = 0;
  virtual void setScript(Script script) = 0;
  virtual Underline underline() const = 0;
  virtual void setUnderline(Underline underline) = 0;
  // Text is the one place where `Ch` shows in this class, yet `IFontT<char>` and `IFontT<wchar_t>`
  // are unrelated types: a font of one kind cannot be passed where the other is expected.
  virtual const Ch* name() const = 0;
  // The one setter of this class that returns a result; the others are void and leave the caller
  // nothing to test.
  virtual bool setName(const Ch* name) = 0;

  // Compilers differ in how many vtable entries a virtual destructor takes: two in the Itanium C++
  // ABI, one in Microsoft's. Placed after the operations, it cannot shift their slots in either
  // case. Being virtual, it also lets destruction through an interface pointer reach the
  // implementing class.
  virtual ~IFontT() = default;
};

/// See @ref groupFormat.
template <class Ch>
class IFormatT {
 public:
  // The const covers the format alone. The font comes back as a non-const pointer, so its setters
  // can be called even when the format itself is const.
  virtual IFontT<Ch>* font() const = 0;
  // Together with setRotation() this is one of two setters here that report an outcome; the rest
  // return void.
  virtual bool setFont(IFontT<Ch>* font) = 0;
  virtual int numFormat() const = 0;
  virtual void setNumFormat(int numFormat) = 0;
  virtual AlignH alignH() const = 0;
  virtual void setAlignH(AlignH alignment) = 0;
  virtual AlignV alignV() const = 0;
  virtual void setAlignV(AlignV alignment) = 0;
  virtual bool wrap() const = 0;
  virtual void setWrap(bool wrap) = 0;
  virtual int rotation() const = 0;
  virtual bool setRotation(int degrees) = 0;
  virtual int indent() const = 0;
  virtual void setIndent(int indent) = 0;
  virtual bool shrinkToFit() const = 0;
  virtual void setShrinkToFit(bool shrinkToFit) = 0;
  // Has no getter of its own, and neither has setBorderColor(): the sides are read back one at a
  // time, from borderLeft() to borderBottom() and from borderLeftColor() to borderBottomColor().
  virtual void setBorder(BorderStyle style) = 0;
  virtual void setBorderColor(Color color) = 0;
  virtual BorderStyle borderLeft() const = 0;
  virtual void setBorderLeft(BorderStyle style) = 0;
  virtual BorderStyle borderRight() const = 0;
  virtual void setBorderRight(BorderStyle style) = 0;
  virtual BorderStyle borderTop() const = 0;
  virtual void setBorderTop(BorderStyle style) = 0;
  virtual BorderStyle borderBottom() const = 0;
  virtual void setBorderBottom(BorderStyle style) = 0;
  virtual Color borderLeftColor() const = 0;
  virtual void setBorderLeftColor(Color color) = 0;
  virtual Color borderRightColor() const = 0;
  virtual void setBorderRightColor(Color color) = 0;
  virtual Color borderTopColor() const = 0;
  virtual void setBorderTopColor(Color color) = 0;
  virtual Color borderBottomColor() const = 0;
  virtual void setBorderBottomColor(Color color) = 0;
  // The diagonal is described by three separate properties, of the types BorderDiagonal,
  // BorderStyle and Color. setBorder() passes a single BorderStyle, so it has no way to say which
  // diagonal is meant.
  virtual BorderDiagonal borderDiagonal() const = 0;
  virtual void setBorderDiagonal(BorderDiagonal diagonal) = 0;
  virtual BorderStyle borderDiagonalStyle() const = 0;
  virtual void setBorderDiagonalStyle(BorderStyle style) = 0;
  virtual Color borderDiagonalColor() const = 0;
  virtual void setBorderDiagonalColor(Color color) = 0;
  virtual FillPattern fillPattern() const = 0;
  virtual void setFillPattern(FillPattern pattern) = 0;
  virtual Color patternForegroundColor() const = 0;
  virtual void setPatternForegroundColor(Color color) = 0;
  virtual Color patternBackgroundColor() const = 0;
  virtual void setPatternBackgroundColor(Color color) = 0;
  virtual bool locked() const = 0;
  virtual void setLocked(bool locked) = 0;
  virtual bool hidden() const = 0;
  virtual void setHidden(bool hidden) = 0;

  virtual ~IFormatT() = default;
};

/// See @ref groupRichString.
template <class Ch>
class IRichStringT {
 public:
  // The compiler fills in a default argument at the call, from the declaration it sees there. An
  // override therefore cannot change it for callers of this interface, and a new default here
  // reaches only callers that are compiled again.
  virtual IFontT<Ch>* addFont(IFontT<Ch>* initFont = nullptr) = 0;
  // Leaving out `font` passes null, so an implementation has to accept null as a normal argument
  // and not as an error.
  virtual void addText(const Ch* text, IFontT<Ch>* font = nullptr) = 0;
  // Yields two results: the text as the return value and its font through `font`. That pointer is
  // null by default, so an implementation must test it before storing. The operation is not const,
  // although textSize() is, so reading the text needs a non-const rich string.
  virtual const Ch* getText(int index, IFontT<Ch>** font = nullptr) = 0;
  virtual int textSize() const = 0;

  virtual ~IRichStringT() = default;
};

/// See @ref groupFilterColumn.
template <class Ch>
class IFilterColumnT {
 public:
  virtual int index() const = 0;
  virtual FilterType filterType() const = 0;
  virtual int filterSize() const = 0;
  // Values are read by index, with filterSize() as their count, while addFilter() takes no index.
  // No operation of this class removes a single value; clear() takes no argument either.
  virtual const Ch* filter(int index) const = 0;
  virtual void addFilter(const Ch* value) = 0;
  virtual bool getTop10(double* value, bool* top, bool* percent) = 0;
  virtual void setTop10(double value, bool top, bool percent) = 0;
  // Describes up to two conditions, each an operator with a value, and how they are joined. The
  // values come back through `const Ch**`: the caller supplies pointer variables and not character
  // buffers, which is why no buffer size is passed.
  virtual bool getCustomFilter(Operator* op1, const Ch** value1, Operator* op2, const Ch** value2,
                               bool* andJoin) const = 0;
  /// cvFilterColumnSetCustomFilterExA().
  virtual void setCustomFilter(Operator op1, const Ch* value1, Operator op2 = OPERATOR_EQUAL,
                               const Ch* value2 = nullptr, bool andJoin = false) = 0;
  virtual void clear() = 0;

 protected:
  // Protected, so `delete` on a pointer to this interface does not compile in calling code;
  // callers get columns from IAutoFilterT::column() and columnByIndex() and do not destroy them.
  // It is also the only destructor in this header that is not virtual. Making it virtual would add
  // entries to the vtable.
  ~IFilterColumnT() = default;
};

/// See @ref groupAutoFilter.
template <class Ch>
class IAutoFilterT {
 public:
  virtual bool getRef(int* rowFirst, int* rowLast, int* colFirst, int* colLast) = 0;
  // Both rows come before both columns. Rows 1 to 9 of columns 2 to 4 are passed as 1, 9, 2, 4.
  // The arguments share one type, so a wrong order still compiles.
  virtual void setRef(int rowFirst, int rowLast, int colFirst, int colLast) = 0;
  // Takes a `colId`, whereas columnByIndex() takes an index that goes with columnSize(). Both are
  // plain int, so the compiler does not notice when one is passed for the other.
  virtual IFilterColumnT<Ch>* column(int colId) = 0;
  virtual int columnSize() const = 0;
  virtual IFilterColumnT<Ch>* columnByIndex(int index) = 0;
  virtual bool getSortRange(int* rowFirst, int* rowLast, int* colFirst, int* colLast) = 0;
  // Has room for one column and one direction and takes no position, so it offers no way to step
  // through several keys given with addSort().
  virtual bool getSort(int* columnIndex, bool* descending) = 0;
  virtual bool setSort(int columnIndex, bool descending) = 0;
  virtual bool addSort(int columnIndex, bool descending) = 0;

  virtual ~IAutoFilterT() = default;
};

/// See @ref groupConditionalFormat.
template <class Ch>
class IConditionalFormatT {
 public:
  // The only access to the font: there is no setFont() as in IFormatT, so changes are made through
  // the returned object.
  virtual IFontT<Ch>* font() = 0;
  virtual int numFormat() const = 0;
  virtual void setNumFormat(int numFormat) = 0;
  virtual const Ch* customNumFormat() const = 0;
  // Takes the format code as text directly. IFormatT has no such operation: there the text first
  // goes through IBookT::addCustomNumFormat(), and the resulting int is given to setNumFormat().
  virtual void setCustomNumFormat(const Ch* code) = 0;
  // The border and fill operations repeat signatures of IFormatT, but the classes share no base
  // and the slots differ: setBorder() is slot 5 here and slot 16 there, counting from 0. A pointer
  // cast from one interface to the other would therefore call the wrong functions.
  virtual void setBorder(BorderStyle style) = 0;
  virtual void setBorderColor(Color color) = 0;
  virtual BorderStyle borderLeft() const = 0;
  virtual void setBorderLeft(BorderStyle style) = 0;
  virtual BorderStyle borderRight() const = 0;
  virtual void setBorderRight(BorderStyle style) = 0;
  virtual BorderStyle borderTop() const = 0;
  virtual void setBorderTop(BorderStyle style) = 0;
  virtual BorderStyle borderBottom() const = 0;
  virtual void setBorderBottom(BorderStyle style) = 0;
  virtual Color borderLeftColor() const = 0;
  virtual void setBorderLeftColor(Color color) = 0;
  virtual Color borderRightColor() const = 0;
  virtual void setBorderRightColor(Color color) = 0;
  virtual Color borderTopColor() const = 0;
  virtual void setBorderTopColor(Color color) = 0;
  virtual Color borderBottomColor() const = 0;
  virtual void setBorderBottomColor(Color color) = 0;
  virtual FillPattern fillPattern() const = 0;
  virtual void setFillPattern(FillPattern pattern) = 0;
  virtual Color patternForegroundColor() const = 0;
  virtual void setPatternForegroundColor(Color color) = 0;
  virtual Color patternBackgroundColor() const = 0;
  virtual void setPatternBackgroundColor(Color color) = 0;

  virtual ~IConditionalFormatT() = default;
};

/// See @ref groupConditionalFormatting.
template <class Ch>
class IConditionalFormattingT {
 public:
  // This interface only adds. Ranges and rules go in through separate calls, and no operation
  // lists, counts or removes them, so a caller who needs them later has to keep its own record.
  virtual void addRange(int rowFirst, int rowLast, int colFirst, int colLast) = 0;
  // The rule type precedes the format here, as the operator does in addOpNumRule() and
  // addOpStrRule(); addTopRule(), addAboveAverageRule() and addTimePeriodRule() start with the
  // format. The format is one made by IBookT::addConditionalFormat().
  virtual void addRule(CFormatType type, IConditionalFormatT<Ch>* format, const Ch* value, bool stopIfTrue = false) = 0;
  // Ends in three flags of the same type. `addTopRule(f, 10, false, true)` sets `percent` and
  // leaves `stopIfTrue` false; swapped flags compile without complaint.
  virtual void addTopRule(IConditionalFormatT<Ch>* format, int value, bool bottom, bool percent,
                          bool stopIfTrue = false) = 0;
  // `value2` has no default, so a second number must be passed whatever the operator is.
  virtual void addOpNumRule(CFormatOperator op, IConditionalFormatT<Ch>* format, double value1, double value2,
                            bool stopIfTrue = false) = 0;
  // Having its own name, and not being an overload of addOpNumRule(), keeps a literal 0
  // unambiguous: it could otherwise mean a double or a null pointer.
  virtual void addOpStrRule(CFormatOperator op, IConditionalFormatT<Ch>* format, const Ch* value1, const Ch* value2,
                            bool stopIfTrue = false) = 0;
  // Bool and int convert into each other silently, so a forgotten argument can go unnoticed.
  // Dropping `equalAverage` from `(f, true, false, 2, true)` leaves `(f, true, 2, true)`, which
  // compiles with `equalAverage` true, `stdDev` 1 and `stopIfTrue` false.
  virtual void addAboveAverageRule(IConditionalFormatT<Ch>* format, bool aboveAverage, bool equalAverage, int stdDev,
                                   bool stopIfTrue = false) = 0;
  virtual void addTimePeriodRule(IConditionalFormatT<Ch>* format, CFormatTimePeriod timePeriod,
                                 bool stopIfTrue = false) = 0;
  // Colour scales take no IConditionalFormatT, since the colours are arguments themselves. All
  // colours come first, followed by one type and value pair for each of them in the same order.
  virtual void add2ColorScaleRule(Color minColor, Color maxColor, CFVOType minType, double minValue, CFVOType maxType,
                                  double maxValue, bool stopIfTrue = false) = 0;
  // Differs from add2ColorScaleRule() in that both bounds are text instead of numbers; the types
  // and the order of arguments are the same.
  virtual void add2ColorScaleFormulaRule(Color minColor, Color maxColor, CFVOType minType, const Ch* minValue,
                                         CFVOType maxType, const Ch* maxValue, bool stopIfTrue = false) = 0;
  // The middle point sits between minimum and maximum in both groups, so adding a third colour to
  // a two-colour call means inserting arguments in two places and not appending them.
  virtual void add3ColorScaleRule(Color minColor, Color midColor, Color maxColor, CFVOType minType, double minValue,
                                  CFVOType midType, double midValue, CFVOType maxType, double maxValue,
                                  bool stopIfTrue = false) = 0;
  virtual void add3ColorScaleFormulaRule(Color minColor, Color midColor, Color maxColor, CFVOType minType,
                                         const Ch* minValue, CFVOType midType, const Ch* midValue, CFVOType maxType,
                                         const Ch* maxValue, bool stopIfTrue = false) = 0;

  virtual ~IConditionalFormattingT() = default;
};

/// See @ref groupFormControl.
template <class Ch>
class IFormControlT {
 public:
  // One class carries the properties of every kind of control, and this value tells the kinds
  // apart, so a caller decides by it and not by casting to a more specific interface.
  virtual ObjectType objectType() const = 0;
  virtual CheckedType checked() const = 0;
  virtual void setChecked(CheckedType state) = 0;
  // From here to altText() the text getters are not const, unlike multiSel() and the getters for
  // flags and numbers. A const control can therefore report its state but not these texts.
  virtual const Ch* fmlaGroup() = 0;
  virtual void setFmlaGroup(const Ch* text) = 0;
  virtual const Ch* fmlaLink() = 0;
  virtual void setFmlaLink(const Ch* text) = 0;
  virtual const Ch* fmlaRange() = 0;
  virtual void setFmlaRange(const Ch* text) = 0;
  virtual const Ch* fmlaTxbx() = 0;
  virtual void setFmlaTxbx(const Ch* text) = 0;
  // From name() to disabled() the properties can be read but have no setter in this interface.
  virtual const Ch* name() = 0;
  virtual const Ch* linkedCell() = 0;
  virtual const Ch* listFillRange() = 0;
  virtual const Ch* macro() = 0;
  virtual const Ch* altText() = 0;
  virtual bool locked() const = 0;
  virtual bool defaultSize() const = 0;
  virtual bool print() const = 0;
  virtual bool disabled() const = 0;
  virtual const Ch* item(int index) = 0;
  virtual int itemSize() const = 0;
  virtual void addItem(const Ch* text) = 0;
  // Items can be inserted at an index but not removed or replaced one by one. Changing one means
  // reading the list, calling clearItems() and adding the items again; copy the texts first,
  // because item() returns pointers and not copies owned by the caller.
  virtual void insertItem(int index, const Ch* text) = 0;
  virtual void clearItems() = 0;
  virtual int dropLines() const = 0;
  virtual void setDropLines(int count) = 0;
  virtual int dx() const = 0;
  virtual void setDx(int width) = 0;
  virtual bool firstButton() const = 0;
  virtual void setFirstButton(bool firstButton) = 0;
  virtual bool horiz() const = 0;
  virtual void setHoriz(bool horiz) = 0;
  virtual int inc() const = 0;
  virtual void setInc(int step) = 0;
  // Together with getMin() this carries a prefix that its neighbours lack. Members called `max`
  // and `min` would collide with the macros of those names that <windows.h> defines unless
  // NOMINMAX is set.
  virtual int getMax() const = 0;
  virtual void setMax(int maximum) = 0;
  virtual int getMin() const = 0;
  virtual void setMin(int minimum) = 0;
  virtual const Ch* multiSel() const = 0;
  virtual void setMultiSel(const Ch* text) = 0;
  virtual int sel() const = 0;
  virtual void setSel(int index) = 0;
  // The column and its offset come before the row and its offset, contrary to the row-first order
  // of ISheetT. All four are `int*`, so arguments given in the usual order compile and end up
  // swapped.
  virtual bool fromAnchor(int* col, int* offsetX, int* row, int* offsetY) = 0;
  virtual bool toAnchor(int* col, int* offsetX, int* row, int* offsetY) = 0;

  virtual ~IFormControlT() = default;
};

/// See @ref groupSheet.
template <class Ch>
class ISheetT {
 public:
  // An exception leaving a noexcept function ends the program through std::terminate(), so an
  // implementation has to deal with failures inside. An override must be declared noexcept as
  // well, or it does not compile.
  virtual CellType cellType(int row, int col) const noexcept = 0;
  virtual bool isFormula(int row, int col) const noexcept = 0;
  virtual IFormatT<Ch>* cellFormat(int row, int col) const = 0;
  virtual void setCellFormat(int row, int col, IFormatT<Ch>* format) = 0;
  // Returns the text and, on request, the cell's format in the same call. `format` is null when
  // omitted and must be tested before it is written. Unlike readNum() this is not const, so it
  // needs a non-const sheet.
  virtual const Ch* readStr(int row, int col, IFormatT<Ch>** format = nullptr) noexcept = 0;
  /// cvSheetWriteStrA(), or with `CELLTYPE_NUMBER` cvSheetWriteStrAsNumA().
  virtual bool writeStr(int row, int col, const Ch* text, IFormatT<Ch>* format = nullptr,
                        CellType type = CELLTYPE_STRING) = 0;
  virtual IRichStringT<Ch>* readRichStr(int row, int col, IFormatT<Ch>** format = nullptr) = 0;
  virtual bool writeRichStr(int row, int col, IRichStringT<Ch>* richString, IFormatT<Ch>* format = nullptr) = 0;
  // The return value is the number itself and noexcept rules out an exception, so no separate
  // failure signal exists. A caller who has to tell a stored 0 from a cell without a number asks
  // cellType() as well.
  virtual double readNum(int row, int col, IFormatT<Ch>** format = nullptr) const noexcept = 0;
  virtual bool writeNum(int row, int col, double value, IFormatT<Ch>* format = nullptr) = 0;
  // Here the bool is the value read, while in the write operations it is the outcome. A false
  // result therefore does not by itself mean that reading failed.
  virtual bool readBool(int row, int col, IFormatT<Ch>** format = nullptr) const noexcept = 0;
  /// cvSheetWriteBoolA(), or with an `errorCode` cvSheetWriteErrorA().
  virtual bool writeBool(int row, int col, bool value, IFormatT<Ch>* format = nullptr,
                         int errorCode = ERRORTYPE_NOERROR) = 0;
  virtual bool readBlank(int row, int col, IFormatT<Ch>** format = nullptr) const noexcept = 0;
  // The format has no default, unlike in the other operations that write a cell's content: a blank
  // cell has no value, so the format is all there is to pass.
  virtual bool writeBlank(int row, int col, IFormatT<Ch>* format) = 0;
  virtual const Ch* readFormula(int row, int col, IFormatT<Ch>** format = nullptr) = 0;
  virtual bool writeFormula(int row, int col, const Ch* formula, IFormatT<Ch>* format = nullptr) = 0;
  // The type of the result is part of the name, here and in the two operations below. As overloads
  // they would invite silent mistakes, because a string literal of one character type converts to
  // bool when no matching text overload exists.
  virtual bool writeFormulaNum(int row, int col, const Ch* formula, double value, IFormatT<Ch>* format = nullptr) = 0;
  virtual bool writeFormulaStr(int row, int col, const Ch* formula, const Ch* value,
                               IFormatT<Ch>* format = nullptr) = 0;
  virtual bool writeFormulaBool(int row, int col, const Ch* formula, bool value, IFormatT<Ch>* format = nullptr) = 0;
  virtual const Ch* readComment(int row, int col) const = 0;
  virtual void writeComment(int row, int col, const Ch* text, const Ch* author, int width, int height) = 0;
  virtual void removeComment(int row, int col) = 0;
  virtual bool isDate(int row, int col) const = 0;
  virtual bool isRichStr(int row, int col) const = 0;
  virtual ErrorType readError(int row, int col) const noexcept = 0;
  // Takes the error as an ErrorType, while writeBool() has an int `errorCode` with
  // ERRORTYPE_NOERROR as its default. Only this one lets the compiler check the kind of argument.
  virtual bool writeError(int row, int col, ErrorType error, IFormatT<Ch>* format = nullptr) = 0;
  virtual double colWidth(int col) const = 0;
  virtual double rowHeight(int row) const = 0;
  // Pixel sizes are whole numbers and can only be read: setCol() and setRow() take a double, as
  // colWidth() and rowHeight() return.
  virtual int colWidthPx(int col) const = 0;
  virtual int rowHeightPx(int row) const = 0;
  // Covers a span of columns, whereas setRow() takes a single row. Leaving out `hidden` passes
  // false, which an implementation cannot tell from an explicit request for visible columns;
  // setColHidden() changes that state without giving a width.
  virtual bool setCol(int colFirst, int colLast, double width, IFormatT<Ch>* format = nullptr, bool hidden = false) = 0;
  virtual bool setRow(int row, double height, IFormatT<Ch>* format = nullptr, bool hidden = false) = 0;
  virtual bool rowHidden(int row) const = 0;
  virtual bool setRowHidden(int row, bool hidden) = 0;
  virtual bool colHidden(int col) const = 0;
  virtual bool setColHidden(int col, bool hidden) = 0;
  virtual double defaultRowHeight() const = 0;
  virtual void setDefaultRowHeight(double height) = 0;
  // Merged areas are addressed in two ways: getMerge() and delMerge() take a cell, merge() and
  // delMergeByIndex() an index, with mergeSize() as the count. When deleting several by index, go
  // from the highest to the lowest, which is right whether or not later entries move down.
  virtual bool getMerge(int row, int col, int* rowFirst, int* rowLast, int* colFirst, int* colLast) = 0;
  virtual bool setMerge(int rowFirst, int rowLast, int colFirst, int colLast) = 0;
  virtual bool delMerge(int row, int col) = 0;
  virtual int mergeSize() const = 0;
  virtual bool merge(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast) = 0;
  virtual bool delMergeByIndex(int index) = 0;
  virtual int pictureSize() const = 0;
  /// cvSheetGetPictureA(); `linkPath` receives the target of a picture that is only linked, else null.
  virtual int getPicture(int index, int* rowTop, int* colLeft, int* rowBottom, int* colRight, int* width, int* height,
                         int* offsetX, int* offsetY, const Ch** linkPath = nullptr) const = 0;
  // The index is that of getPicture() in this class, not the `pictureIndex` of setPicture(), which
  // refers to a picture of the book. removePicture() names the picture by its cell instead.
  virtual bool removePictureByIndex(int index) = 0;
  // Sizes the picture by a factor, while setPicture2() takes a width and a height. The fourth
  // argument is easily confused: an int 200 converts to a scale of 200.0 here but is a width
  // there.
  virtual void setPicture(int row, int col, int pictureIndex, double scale = 1.0, int offsetX = 0, int offsetY = 0,
                          Position position = POSITION_TWOCELL) = 0;
  // Offsets can be given only after both sizes. To keep the default sizes, repeat them, as in
  // `setPicture2(row, col, picture, -1, -1, 5, 5)`.
  virtual void setPicture2(int row, int col, int pictureIndex, int width = -1, int height = -1, int offsetX = 0,
                           int offsetY = 0, Position position = POSITION_TWOCELL) = 0;
  virtual bool removePicture(int row, int col) = 0;
  virtual int getHorPageBreak(int index) const = 0;
  virtual int getHorPageBreakSize() const = 0;
  virtual int getVerPageBreak(int index) const = 0;
  virtual int getVerPageBreakSize() const = 0;
  // Breaks are set by row but read by index: getHorPageBreak() takes a position in the list that
  // getHorPageBreakSize() counts. The vertical pair works alike with columns.
  virtual bool setHorPageBreak(int row, bool pageBreak) = 0;
  virtual bool setVerPageBreak(int col, bool pageBreak) = 0;
  virtual void split(int row, int col) = 0;
  virtual bool splitInfo(int* row, int* col) const = 0;
  virtual bool groupRows(int rowFirst, int rowLast, bool collapsed) = 0;
  virtual bool groupCols(int colFirst, int colLast, bool collapsed) = 0;
  virtual bool groupSummaryBelow() const = 0;
  virtual void setGroupSummaryBelow(bool groupSummaryBelow) = 0;
  virtual bool groupSummaryRight() const = 0;
  virtual void setGroupSummaryRight(bool groupSummaryRight) = 0;
  virtual bool clear(int rowFirst, int rowLast, int colFirst, int colLast) = 0;
  /// Without `updateNamedRanges` these four are the "AndKeepRanges" functions.
  virtual bool insertCol(int colFirst, int colLast, bool updateNamedRanges = true) = 0;
  virtual bool insertRow(int rowFirst, int rowLast, bool updateNamedRanges = true) = 0;
  virtual bool removeCol(int colFirst, int colLast, bool updateNamedRanges = true) = 0;
  virtual bool removeRow(int rowFirst, int rowLast, bool updateNamedRanges = true) = 0;
  virtual bool copyCell(int rowSrc, int colSrc, int rowDst, int colDst) = 0;
  // The used area has two sets of bounds, this one and the one with `Filled` in its names. They
  // are separate results, so a loop should take its start and its end from the same set.
  virtual int firstRow() const = 0;
  virtual int lastRow() const = 0;
  virtual int firstCol() const = 0;
  virtual int lastCol() const = 0;
  virtual int firstFilledRow() const = 0;
  virtual int lastFilledRow() const = 0;
  virtual int firstFilledCol() const = 0;
  virtual int lastFilledCol() const = 0;
  virtual bool displayGridlines() const = 0;
  virtual void setDisplayGridlines(bool displayGridlines) = 0;
  virtual bool printGridlines() const = 0;
  virtual void setPrintGridlines(bool printGridlines) = 0;
  virtual int zoom() const = 0;
  virtual void setZoom(int percent) = 0;
  virtual int printZoom() const = 0;
  virtual void setPrintZoom(int percent) = 0;
  virtual bool getPrintFit(int* pagesWide, int* pagesHigh) const = 0;
  virtual void setPrintFit(int pagesWide, int pagesHigh) = 0;
  virtual bool landscape() const = 0;
  virtual void setLandscape(bool landscape) = 0;
  virtual Paper paper() const = 0;
  virtual void setPaper(Paper paper) = 0;
  virtual const Ch* header() const = 0;
  // Text and margin are written together but read apart. To change the text alone, pass the
  // present margin back, as in `setHeader(text, headerMargin())`; setFooter() and footerMargin()
  // work the same way.
  virtual bool setHeader(const Ch* text, double margin) = 0;
  virtual double headerMargin() const = 0;
  virtual const Ch* footer() const = 0;
  virtual bool setFooter(const Ch* text, double margin) = 0;
  virtual double footerMargin() const = 0;
  virtual bool hCenter() const = 0;
  virtual void setHCenter(bool hCenter) = 0;
  virtual bool vCenter() const = 0;
  virtual void setVCenter(bool vCenter) = 0;
  virtual double marginLeft() const = 0;
  virtual void setMarginLeft(double margin) = 0;
  virtual double marginRight() const = 0;
  virtual void setMarginRight(double margin) = 0;
  virtual double marginTop() const = 0;
  virtual void setMarginTop(double margin) = 0;
  virtual double marginBottom() const = 0;
  virtual void setMarginBottom(double margin) = 0;
  virtual bool printRowCol() const = 0;
  virtual void setPrintRowCol(bool printRowCol) = 0;
  virtual bool printRepeatRows(int* rowFirst, int* rowLast) = 0;
  virtual void setPrintRepeatRows(int rowFirst, int rowLast) = 0;
  virtual bool printRepeatCols(int* colFirst, int* colLast) = 0;
  virtual void setPrintRepeatCols(int colFirst, int colLast) = 0;
  virtual bool printArea(int* rowFirst, int* rowLast, int* colFirst, int* colLast) = 0;
  virtual void setPrintArea(int rowFirst, int rowLast, int colFirst, int colLast) = 0;
  // Takes no argument that would choose between rows and columns, although the two are set by
  // separate calls.
  virtual void clearPrintRepeats() = 0;
  virtual void clearPrintArea() = 0;
  virtual bool getNamedRange(const Ch* name, int* rowFirst, int* rowLast, int* colFirst, int* colLast,
                             int scope = SCOPE_UNDEFINED, bool* hidden = nullptr) = 0;
  /// cvSheetSetNamedRangeA(); applications do not list a `hidden` name.
  virtual bool setNamedRange(const Ch* name, int rowFirst, int rowLast, int colFirst, int colLast,
                             int scope = SCOPE_UNDEFINED, bool hidden = false) = 0;
  // A name is identified together with its scope, so a range set with an explicit `scope` should
  // be looked up and deleted with the same one; leaving it out passes SCOPE_UNDEFINED.
  virtual bool delNamedRange(const Ch* name, int scope = SCOPE_UNDEFINED) = 0;
  virtual int namedRangeSize() const = 0;
  // Goes by index and returns the name, the reverse of getNamedRange(). `scope` is an output here
  // but an input there, and both it and `hidden` may be null.
  virtual const Ch* namedRange(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast,
                               int* scope = nullptr, bool* hidden = nullptr) = 0;
  virtual int tableSize() const = 0;
  // None of the six output pointers has a default, so the caller provides a variable for each,
  // even when only the name is of interest.
  virtual const Ch* table(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast, int* headerRowCount,
                          int* totalsRowCount) = 0;
  virtual int hyperlinkSize() const = 0;
  virtual const Ch* hyperlink(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast) = 0;
  virtual bool delHyperlink(int index) = 0;
  virtual void addHyperlink(const Ch* target, int rowFirst, int rowLast, int colFirst, int colLast) = 0;
  virtual bool isAutoFilter() const = 0;
  virtual IAutoFilterT<Ch>* autoFilter() = 0;
  // Criteria are set on the objects that autoFilter() returns; applying them to the sheet is this
  // separate call, made after the criteria are complete.
  virtual void applyFilter() = 0;
  virtual void removeFilter() = 0;
  virtual const Ch* name() const = 0;
  virtual void setName(const Ch* name) = 0;
  virtual bool protect() const = 0;
  /// cvSheetSetProtectExA().
  virtual void setProtect(bool protect, const Ch* password = nullptr,
                          EnhancedProtection enhancedProtection = ENHANCEDPROTECTION_DEFAULT) = 0;
  // Returns a SheetState and not a bool, unlike IFormatT::hidden(). Compare it with an enumerator
  // instead of testing it as a truth value.
  virtual SheetState hidden() const = 0;
  virtual bool setHidden(SheetState state) = 0;
  virtual void getTopLeftView(int* row, int* col) const = 0;
  virtual void setTopLeftView(int row, int col) = 0;
  virtual bool rightToLeft() const = 0;
  virtual void setRightToLeft(bool rightToLeft) = 0;
  // Goes corner by corner, unlike setMerge() and setPrintArea(). Rows 1 to 9 of columns 2 to 4 are
  // 1, 2, 9, 4 here but 1, 9, 2, 4 there.
  virtual void setAutoFitArea(int rowFirst, int colFirst, int rowLast, int colLast) = 0;
  // Row and column have a flag each because a reference can mix both kinds: `$A1` fixes the column
  // and leaves the row relative, so `rowRelative` is true and `colRelative` false. rowColToAddr()
  // takes the same two flags for the way back.
  virtual void addrToRowCol(const Ch* address, int* row, int* col, bool* rowRelative, bool* colRelative) = 0;
  virtual const Ch* rowColToAddr(int row, int col, bool rowRelative, bool colRelative) = 0;
  virtual Color tabColor() const = 0;
  // Has an overload with three ints below. Microsoft's compiler groups the overloads of a virtual
  // function in the vtable, in reverse order of declaration, so the slots of this pair do not
  // simply follow the text there.
  virtual void setTabColor(Color color) = 0;
  /// cvSheetGetTabRgbColorA().
  virtual bool getTabColor(int* red, int* green, int* blue) const = 0;
  /// cvSheetSetTabRgbColorA().
  virtual void setTabColor(int red, int green, int blue) = 0;
  // Takes the first corner and then the last, in the order of setAutoFitArea().
  virtual bool addIgnoredError(int rowFirst, int colFirst, int rowLast, int colLast, IgnoredError errors) = 0;
  /// cvSheetAddDataValidationExA().
  virtual void addDataValidation(DataValidationType type, DataValidationOperator op, int rowFirst, int rowLast,
                                 int colFirst, int colLast, const Ch* value1, const Ch* value2, bool allowBlank = true,
                                 bool hideDropDown = false, bool showInputMessage = true, bool showErrorMessage = true,
                                 const Ch* promptTitle = nullptr, const Ch* prompt = nullptr,
                                 const Ch* errorTitle = nullptr, const Ch* error = nullptr,
                                 DataValidationErrorStyle errorStyle = DATAVALIDATIONERRORSTYLE_STOP) = 0;
  /// cvSheetAddDataValidationDoubleExA().
  virtual void addDataValidationDouble(DataValidationType type, DataValidationOperator op, int rowFirst, int rowLast,
                                       int colFirst, int colLast, double value1, double value2, bool allowBlank = true,
                                       bool hideDropDown = false, bool showInputMessage = true,
                                       bool showErrorMessage = true, const Ch* promptTitle = nullptr,
                                       const Ch* prompt = nullptr, const Ch* errorTitle = nullptr,
                                       const Ch* error = nullptr,
                                       DataValidationErrorStyle errorStyle = DATAVALIDATIONERRORSTYLE_STOP) = 0;
  virtual void removeDataValidations() = 0;
  virtual int formControlSize() const = 0;
  virtual IFormControlT<Ch>* formControl(int index) = 0;
  // The returned object starts the setup: ranges and rules are added to it. The formats those
  // rules use come from the book, through IBookT::addConditionalFormat().
  virtual IConditionalFormattingT<Ch>* addConditionalFormatting() = 0;
  virtual bool getActiveCell(int* row, int* col) const = 0;
  virtual void setActiveCell(int row, int col) = 0;
  virtual const Ch* selectionRange() const = 0;
  // The range is text here, not the four numbers that other operations of this class take.
  virtual void addSelectionRange(const Ch* range) = 0;
  virtual void removeSelection() = 0;

  virtual ~ISheetT() = default;
};

/// See @ref groupBook.
template <class Ch>
class IBookT {
 public:
  /// cvBookLoadA(), or with a `tempFile` cvBookLoadUsingTempFileA().
  virtual bool load(const Ch* filename, const Ch* tempFile = nullptr) = 0;
  /// Loads one whole sheet; see cvBookLoadPartiallyA().
  virtual bool loadSheet(const Ch* filename, int sheetIndex, const Ch* tempFile = nullptr) = 0;
  // Sheet and rows must be named, whereas loadRaw() has -1 as the default for all three.
  virtual bool loadPartially(const Ch* filename, int sheetIndex, int rowFirst, int rowLast,
                             const Ch* tempFile = nullptr) = 0;
  virtual bool loadWithoutEmptyCells(const Ch* filename) = 0;
  virtual bool loadInfo(const Ch* filename) = 0;
  /// cvBookSaveUsingTempFileA().
  virtual bool save(const Ch* filename, bool useTempFile = false) = 0;
  /// cvBookLoadRawPartiallyA(); by default all sheets and rows.
  virtual bool loadRaw(const char* data, unsigned int size, int sheetIndex = -1, int rowFirst = -1,
                       int rowLast = -1) = 0;
  // Passes back a pointer and a length instead of filling a buffer of the caller. The data is
  // `char` in the wide interface too, because it holds bytes and not text.
  virtual bool saveRaw(const char** data, unsigned int* size) = 0;
  virtual ISheetT<Ch>* addSheet(const Ch* name, ISheetT<Ch>* initSheet = nullptr) = 0;
  virtual ISheetT<Ch>* insertSheet(int index, const Ch* name, ISheetT<Ch>* initSheet = nullptr) = 0;
  virtual ISheetT<Ch>* getSheet(int index) const = 0;
  virtual const Ch* getSheetName(int index) const = 0;
  virtual int sheetType(int index) const = 0;
  // An index is a position, so one remembered from before a move, an insertion or a deletion may
  // afterwards name another sheet.
  virtual bool moveSheet(int srcIndex, int dstIndex) = 0;
  virtual bool delSheet(int index) = 0;
  virtual int sheetCount() const = 0;
  virtual IFormatT<Ch>* addFormat(IFormatT<Ch>* initFormat = nullptr) = 0;
  virtual IFontT<Ch>* addFont(IFontT<Ch>* initFont = nullptr) = 0;
  virtual IRichStringT<Ch>* addRichString() = 0;
  // Turns a format code into the int that setNumFormat() takes; customNumFormat() leads from the
  // number back to the code.
  virtual int addCustomNumFormat(const Ch* code) = 0;
  virtual const Ch* customNumFormat(int numFormat) = 0;
  virtual IFormatT<Ch>* format(int index) = 0;
  virtual int formatSize() = 0;
  virtual IFontT<Ch>* font(int index) = 0;
  virtual int fontSize() = 0;
  virtual IConditionalFormatT<Ch>* addConditionalFormat() = 0;
  // The time parts default to 0, so a call with only year, month and day means midnight. In
  // dateUnpack() the same parts are optional pointers, which an implementation must test for null,
  // while the pointers for the date have no default.
  virtual double datePack(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0) = 0;
  virtual bool dateUnpack(double value, int* year, int* month, int* day, int* hour = nullptr, int* minute = nullptr,
                          int* second = nullptr, int* msec = nullptr) = 0;
  virtual Color colorPack(int red, int green, int blue) = 0;
  virtual void colorUnpack(Color color, int* red, int* green, int* blue) = 0;
  virtual int activeSheet() const = 0;
  virtual void setActiveSheet(int index) = 0;
  virtual int pictureSize() const = 0;
  virtual int getPicture(int index, const char** data, unsigned int* size) const = 0;
  virtual int addPicture(const Ch* filename) = 0;
  // Takes the bytes of an image. In the `char` interface addPicture() also starts with a `const
  // char*`, so only the name and the size argument tell picture data from a file name.
  virtual int addPicture2(const char* data, unsigned int size) = 0;
  virtual int addPictureAsLink(const Ch* filename, bool insert) = 0;
  virtual const Ch* defaultFont(int* size) = 0;
  virtual void setDefaultFont(const Ch* fontName, int size) = 0;
  virtual bool refR1C1() const = 0;
  virtual void setRefR1C1(bool refR1C1) = 0;
  virtual bool rgbMode() = 0;
  virtual void setRgbMode(bool rgbMode) = 0;
  virtual CalcModeType calcMode() const = 0;
  virtual void setCalcMode(CalcModeType mode) = 0;
  virtual int version() const = 0;
  virtual int biffVersion() const = 0;
  virtual bool isDate1904() const = 0;
  virtual void setDate1904(bool date1904) = 0;
  virtual bool isTemplate() const = 0;
  virtual void setTemplate(bool isTemplate) = 0;
  virtual bool isWriteProtected() const = 0;
  virtual bool setLocale(const char* locale) = 0;
  // Narrow text in both interfaces, so a program built on `wchar_t` has to convert it before
  // mixing it with its other strings. The sheet and format interfaces have no counterpart, so keep
  // the book at hand where their results are checked.
  virtual const char* errorMessage() const = 0;
  virtual void release() = 0;

  virtual ~IBookT() = default;
};

}  // namespace celvo

/// @cond
// The factories of celvo.h, so that this header is enough by itself.
extern "C" {
// C linkage gives these functions unmangled names, which C and C++ callers share. It also rules
// out overloading, hence the separate A and W names. Repeating a declaration from celvo.h is legal
// only while both agree, so a changed signature has to be changed in both places.
CELVO_API cvBookA cvCreateBookA(void);
CELVO_API cvBookW cvCreateBookW(void);
CELVO_API cvBookA cvCreateBookCA(void);
CELVO_API cvBookW cvCreateBookCW(void);
// Returns the same handle type as cvCreateBookA(), so the choice between the two is made only here
// and the code that uses the book afterwards need not differ.
CELVO_API cvBookA cvCreateXMLBookA(void);
CELVO_API cvBookW cvCreateXMLBookW(void);
CELVO_API cvBookA cvCreateXMLBookCA(void);
CELVO_API cvBookW cvCreateXMLBookCW(void);
}
/// @endcond

#endif
