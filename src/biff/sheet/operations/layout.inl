#include "biff/sheet/column_fit.h"

namespace celvo::biff {

template <class Ch>
double SheetImplT<Ch>::colWidth(int col) const {
  return message().guard(-1.0, [&] {
    binaryLimits.checkCol(col);
    return sheet_.columns().width(col);
  });
}

template <class Ch>
double SheetImplT<Ch>::rowHeight(int row) const {
  return message().guard(-1.0, [&] {
    binaryLimits.checkRow(row);
    return sheet_.rows().height(row);
  });
}

template <class Ch>
int SheetImplT<Ch>::colWidthPx(int col) const {
  return sheet_.columns().widthPx(col);
}

template <class Ch>
int SheetImplT<Ch>::rowHeightPx(int row) const {
  message().setOk();
  return sheet_.rows().heightPx(static_cast<uint16_t>(row));
}

template <class Ch>
bool SheetImplT<Ch>::setCol(int colFirst, int colLast, double width, IFormatT<Ch>* format, bool hidden) {
  return message().report(false, [&] {
    const CellRange columns{0, 0, colFirst, colLast};
    columns.checkCorners(binaryLimits);
    columns.checkOrder();
    worksheet().setCol(colFirst, colLast, width, formatIndex(format), hidden);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::setRow(int row, double height, IFormatT<Ch>* format, bool hidden) {
  return message().report(false, [&] {
    binaryLimits.checkRow(row);
    worksheet().setRow(row, height, formatIndex(format), hidden);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::rowHidden(int row) const {
  return message().guard(false, [&] {
    binaryLimits.checkRow(row);
    return sheet_.rows().hidden(row);
  });
}

template <class Ch>
bool SheetImplT<Ch>::setRowHidden(int row, bool hidden) {
  return message().guard(false, [&] {
    binaryLimits.checkRow(row);
    worksheet().rows().setHidden(row, hidden);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::colHidden(int col) const {
  return message().guard(false, [&] {
    binaryLimits.checkCol(col);
    return sheet_.columns().hidden(col);
  });
}

template <class Ch>
bool SheetImplT<Ch>::setColHidden(int col, bool hidden) {
  return message().report(false, [&] {
    binaryLimits.checkCol(col);
    worksheet().columns().setHidden(col, hidden);
    return true;
  });
}

template <class Ch>
double SheetImplT<Ch>::defaultRowHeight() const {
  return sheet_.rows().defaultHeight();
}

template <class Ch>
void SheetImplT<Ch>::setDefaultRowHeight(double height) {
  message().guard([&] { worksheet().rows().setDefaultHeight(height); });
}

template <class Ch>
bool SheetImplT<Ch>::groupRows(int rowFirst, int rowLast, bool collapsed) {
  return message().report(false, [&] {
    worksheet().groupRows(rowFirst, rowLast, collapsed);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::groupCols(int colFirst, int colLast, bool collapsed) {
  return message().guard(false, [&] {
    worksheet().groupCols(colFirst, colLast, collapsed);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::groupSummaryBelow() const {
  return sheet_.options().has(SheetOptions::fRowSumsBelow);
}

template <class Ch>
void SheetImplT<Ch>::setGroupSummaryBelow(bool groupSummaryBelow) {
  message().guard([&] { worksheet().options().set(SheetOptions::fRowSumsBelow, groupSummaryBelow); });
}

template <class Ch>
bool SheetImplT<Ch>::groupSummaryRight() const {
  return sheet_.options().has(SheetOptions::fColSumsRight);
}

template <class Ch>
void SheetImplT<Ch>::setGroupSummaryRight(bool groupSummaryRight) {
  message().guard([&] { worksheet().options().set(SheetOptions::fColSumsRight, groupSummaryRight); });
}

template <class Ch>
int SheetImplT<Ch>::firstRow() const {
  return sheet_.cells().dimensions().rwMic;
}

template <class Ch>
int SheetImplT<Ch>::lastRow() const {
  return sheet_.cells().dimensions().rwMac;
}

template <class Ch>
int SheetImplT<Ch>::firstCol() const {
  return sheet_.cells().dimensions().colMic;
}

template <class Ch>
int SheetImplT<Ch>::lastCol() const {
  return sheet_.cells().dimensions().colMac;
}

template <class Ch>
int SheetImplT<Ch>::firstFilledRow() const {
  return sheet_.cells().filledDimensions().rwMic;
}

template <class Ch>
int SheetImplT<Ch>::lastFilledRow() const {
  return sheet_.cells().filledDimensions().rwMac;
}

template <class Ch>
int SheetImplT<Ch>::firstFilledCol() const {
  return sheet_.cells().filledDimensions().colMic;
}

template <class Ch>
int SheetImplT<Ch>::lastFilledCol() const {
  return sheet_.cells().filledDimensions().colMac;
}

template <class Ch>
void SheetImplT<Ch>::setAutoFitArea(int rowFirst, int colFirst, int rowLast, int colLast) {
  message().report([&] { fitColumns(worksheet(), {rowFirst, rowLast, colFirst, colLast}); });
}

}  // namespace celvo::biff
