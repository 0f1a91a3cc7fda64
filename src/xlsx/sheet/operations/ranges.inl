#include "common/excel_util.h"

namespace celvo::xlsx {

template <class Ch>
bool XMLSheetImplT<Ch>::getMerge(int row, int col, int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().report(false, [&] {
    const MergedRanges& ranges = sheet_.mergedRanges();
    const auto index = ranges.find(row, col);
    index ? ranges.at(*index).output(rowFirst, rowLast, colFirst, colLast) : message().set(messages::notMerged);
    return index.has_value();
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setMerge(int rowFirst, int rowLast, int colFirst, int colLast) {
  return message().report(false, [&] {
    sheet_.merge({rowFirst, rowLast, colFirst, colLast});
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::delMerge(int row, int col) {
  return message().report(false, [&] {
    MergedRanges& ranges = sheet_.mergedRanges();
    const auto index = ranges.find(row, col);
    index ? ranges.erase(*index) : message().set(messages::notMerged);
    return index.has_value();
  });
}

template <class Ch>
int XMLSheetImplT<Ch>::mergeSize() const {
  return message().report(0, [&] { return sheet_.mergedRanges().size(); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::merge(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().report(false, [&] {
    sheet_.mergedRanges().at(index).output(rowFirst, rowLast, colFirst, colLast);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::delMergeByIndex(int index) {
  return message().report(false, [&] {
    sheet_.mergedRanges().erase(index);
    return true;
  });
}

template <class Ch>
int XMLSheetImplT<Ch>::tableSize() const {
  return message().report(0, [&] { return sheet_.tables().size(); });
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::table(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast,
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
int XMLSheetImplT<Ch>::hyperlinkSize() const {
  return message().guard(0, [&] {
    const int size = sheet_.hyperlinks().size();
    if (size > 0) message().setOk();
    return size;
  });
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::hyperlink(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().report(nullptr, [&] {
    sheet_.hyperlinks().range(index).output(rowFirst, rowLast, colFirst, colLast);
    return textBuffer_.assign<Ch>(sheet_.hyperlinks().url(index));
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::delHyperlink(int index) {
  return message().report(false, [&] {
    sheet_.hyperlinks().erase(index);
    return true;
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::addHyperlink(const Ch* target, int rowFirst, int rowLast, int colFirst, int colLast) {
  message().report([&] {
    if (!target) throw cverror(messages::generalFailure);
    sheet_.hyperlinks().add({rowFirst, rowLast, colFirst, colLast}, context_.text(target));
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::addrToRowCol(const Ch* address, int* row, int* col, bool* rowRelative, bool* colRelative) {
  message().report([&] { ExcelUtil::addrToRowCol(context_.text(address)).output(row, col, rowRelative, colRelative); });
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::rowColToAddr(int row, int col, bool rowRelative, bool colRelative) {
  return message().report(
      nullptr, [&] { return textBuffer_.assign<Ch>(ExcelUtil::rowColToAddr(row, col, rowRelative, colRelative)); });
}

}  // namespace celvo::xlsx
