#include "xlsx/sheet/checked_numbers.h"
#include "xlsx/sheet/column_fit.h"

namespace celvo::xlsx {

template <class Ch>
double XMLSheetImplT<Ch>::colWidth(int col) const {
  return message().report(-1.0, [&] { return sheet_.columns().colWidth(col); });
}

template <class Ch>
double XMLSheetImplT<Ch>::rowHeight(int row) const {
  return message().report(-1.0, [&] { return sheet_.rowLayout().rowHeight(row); });
}

template <class Ch>
int XMLSheetImplT<Ch>::colWidthPx(int col) const {
  return message().report(-1, [&] { return sheet_.columns().colWidthPx(col); });
}

template <class Ch>
int XMLSheetImplT<Ch>::rowHeightPx(int row) const {
  return message().guard(-1, [&] { return sheet_.rowLayout().rowHeightPx(row); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setCol(int colFirst, int colLast, double width, IFormatT<Ch>* format, bool hidden) {
  return message().report(false, [&] {
    const CellRange span{0, 0, colFirst, colLast};
    span.checkCorners(xmlLimits);
    span.checkOrder();
    // As in a binary sheet, an infinite width is one beyond 255 characters, or below 0 one to fit.
    if (std::isnan(width)) throw cverror(messages::notFinite);
    xlsx::setCol(sheet_, colFirst, colLast, width, styleOf(format), hidden);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setRow(int row, double height, IFormatT<Ch>* format, bool hidden) {
  return message().report(false, [&] {
    sheet_.rowLayout().setRow(row, height, styleOf(format), hidden);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::rowHidden(int row) const {
  return message().report(false, [&] { return sheet_.rowLayout().rowHidden(row); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setRowHidden(int row, bool hidden) {
  return message().report(false, [&] {
    sheet_.rowLayout().setRowHidden(row, hidden);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::colHidden(int col) const {
  return message().report(false, [&] { return sheet_.columns().colHidden(col); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setColHidden(int col, bool hidden) {
  return setCol(col, col, colWidth(col), nullptr, hidden);
}

template <class Ch>
double XMLSheetImplT<Ch>::defaultRowHeight() const {
  return message().report(0.0, [&] { return sheet_.rowLayout().defaultRowHeight(); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setDefaultRowHeight(double height) {
  message().report([&] { sheet_.rowLayout().setDefaultRowHeight(height); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::groupRows(int rowFirst, int rowLast, bool collapsed) {
  return message().report(false, [&] {
    sheet_.outline().groupRows(rowFirst, rowLast, collapsed);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::groupCols(int colFirst, int colLast, bool collapsed) {
  return message().report(false, [&] {
    sheet_.outline().groupCols(colFirst, colLast, collapsed);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::groupSummaryBelow() const {
  return sheet_.outline().summaryBelow();
}

template <class Ch>
void XMLSheetImplT<Ch>::setGroupSummaryBelow(bool below) {
  message().guard([&] { sheet_.outline().setSummaryBelow(below); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::groupSummaryRight() const {
  return sheet_.outline().summaryRight();
}

template <class Ch>
void XMLSheetImplT<Ch>::setGroupSummaryRight(bool right) {
  message().guard([&] { sheet_.outline().setSummaryRight(right); });
}

template <class Ch>
int XMLSheetImplT<Ch>::firstRow() const {
  return sheet_.cells().dimensions().firstRow;
}

template <class Ch>
int XMLSheetImplT<Ch>::lastRow() const {
  return sheet_.cells().dimensions().rowEnd;
}

template <class Ch>
int XMLSheetImplT<Ch>::firstCol() const {
  return sheet_.cells().dimensions().firstCol;
}

template <class Ch>
int XMLSheetImplT<Ch>::lastCol() const {
  return sheet_.cells().dimensions().colEnd;
}

template <class Ch>
int XMLSheetImplT<Ch>::firstFilledRow() const {
  return sheet_.cells().filledDimensions().firstRow;
}

template <class Ch>
int XMLSheetImplT<Ch>::lastFilledRow() const {
  return sheet_.cells().filledDimensions().rowEnd;
}

template <class Ch>
int XMLSheetImplT<Ch>::firstFilledCol() const {
  return sheet_.cells().filledDimensions().firstCol;
}

template <class Ch>
int XMLSheetImplT<Ch>::lastFilledCol() const {
  return sheet_.cells().filledDimensions().colEnd;
}

template <class Ch>
void XMLSheetImplT<Ch>::setAutoFitArea(int rowFirst, int colFirst, int rowLast, int colLast) {
  message().report([&] { fitColumns(sheet_, {rowFirst, rowLast, colFirst, colLast}); });
}

}  // namespace celvo::xlsx
