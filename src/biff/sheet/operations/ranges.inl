#include "common/excel_util.h"

namespace celvo::biff {

template <class Ch>
bool SheetImplT<Ch>::getMerge(int row, int col, int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().report(false, [&] {
    binaryLimits.check(row, col);
    const auto range = sheet_.mergedRanges().find(row, col);
    range ? range->output(rowFirst, rowLast, colFirst, colLast) : message().set(messages::notMerged);
    return range.has_value();
  });
}

template <class Ch>
bool SheetImplT<Ch>::setMerge(int rowFirst, int rowLast, int colFirst, int colLast) {
  return message().report(false, [&] {
    sheet_.merge({rowFirst, rowLast, colFirst, colLast});
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::delMerge(int row, int col) {
  return message().guard(false, [&] {
    binaryLimits.check(row, col);
    return sheet_.mergedRanges().eraseAt(row, col);
  });
}

template <class Ch>
int SheetImplT<Ch>::mergeSize() const {
  return message().report(0, [&] { return sheet_.mergedRanges().size(); });
}

template <class Ch>
bool SheetImplT<Ch>::merge(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().report(false, [&] {
    sheet_.mergedRanges().at(index).output(rowFirst, rowLast, colFirst, colLast);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::delMergeByIndex(int index) {
  return message().report(false, [&] {
    sheet_.mergedRanges().erase(index);
    return true;
  });
}

template <class Ch>
int SheetImplT<Ch>::tableSize() const {
  return message().report(0, [&] { return sheet_.tables().size(); });
}

template <class Ch>
const Ch* SheetImplT<Ch>::table(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast,
                                int* headerRowCount, int* totalsRowCount) {
  return message().report(nullptr, [&] {
    const TableInfo& table = sheet_.tables().at(index);
    table.range.output(rowFirst, rowLast, colFirst, colLast);
    setOutput(headerRowCount, table.headerRowCount);
    setOutput(totalsRowCount, table.totalsRowCount);
    return textBuffer_.assign<Ch>(table.name);
  });
}

template <class Ch>
int SheetImplT<Ch>::hyperlinkSize() const {
  return message().report(0, [&] { return sheet_.hyperlinks().size(); });
}

template <class Ch>
const Ch* SheetImplT<Ch>::hyperlink(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().report(nullptr, [&] {
    const HLink& link = sheet_.hyperlinks().at(index);
    link.range().output(rowFirst, rowLast, colFirst, colLast);
    return textBuffer_.assign<Ch>(link.url(context_));
  });
}

template <class Ch>
bool SheetImplT<Ch>::delHyperlink(int index) {
  return message().report(false, [&] {
    sheet_.hyperlinks().erase(index);
    return true;
  });
}

template <class Ch>
void SheetImplT<Ch>::addHyperlink(const Ch* target, int rowFirst, int rowLast, int colFirst, int colLast) {
  message().report([&] {
    const CellRange range{rowFirst, rowLast, colFirst, colLast};
    range.checkCorners(binaryLimits);
    if (!target) throw cverror(messages::generalFailure);
    worksheet().hyperlinks().add(range.ordered(), context_.text(target));
  });
}

template <class Ch>
void SheetImplT<Ch>::addrToRowCol(const Ch* address, int* row, int* col, bool* rowRelative, bool* colRelative) {
  message().report([&] { ExcelUtil::addrToRowCol(context_.text(address)).output(row, col, rowRelative, colRelative); });
}

template <class Ch>
const Ch* SheetImplT<Ch>::rowColToAddr(int row, int col, bool rowRelative, bool colRelative) {
  return message().report(nullptr, [&] {
    binaryLimits.check(row, col);
    return textBuffer_.assign<Ch>(ExcelUtil::rowColToAddr(row, col, rowRelative, colRelative));
  });
}

}  // namespace celvo::biff
