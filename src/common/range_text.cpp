#include "common/range_text.h"

#include "common/excel_util.h"

namespace celvo {

CellRange parseRef(std::string_view text) {
  const std::size_t colon = text.find(':');
  const CellPosition first = parseCell(text.substr(0, colon));
  const CellPosition last = colon == text.npos ? first : parseCell(text.substr(colon + 1));
  return {first.row, last.row, first.col, last.col};
}

CellPosition parseCell(std::string_view text) {
  const Address address = ExcelUtil::addrToRowCol(text);
  return {address.row, address.col};
}

std::vector<std::string_view> splitRefs(std::string_view list) {
  std::vector<std::string_view> items;
  for (std::size_t end = 0, begin; (begin = list.find_first_not_of(' ', end)) != list.npos;) {
    end = list.find(' ', begin);
    items.push_back(list.substr(begin, end - begin));
  }
  return items;
}

std::string cellToAddr(int row, int col) {
  xmlLimits.check(row, col);
  return ExcelUtil::rowColToAddr(row, col);
}

std::string makeRef(const CellRange& range) {
  const std::string first = ExcelUtil::rowColToAddr(range.rowFirst, range.colFirst);
  return first + ':' + ExcelUtil::rowColToAddr(range.rowLast, range.colLast);
}

std::string rangeToAddr(const CellRange& range) {
  return range.isCell() ? ExcelUtil::rowColToAddr(range.rowFirst, range.colFirst) : makeRef(range);
}

std::string areaToAddr(const CellRange& range, bool absolute) {
  const bool wholeRows = range.colFirst == -1 && range.colLast == -1;
  const bool wholeCols = range.rowFirst == -1 && range.rowLast == -1 && !wholeRows;
  const auto corner = [&](int row, int col) {
    if (!wholeCols) xmlLimits.checkRow(row);
    if (!wholeRows) xmlLimits.checkCol(col);
    return ExcelUtil::rowColToAddr(row, col, !absolute, !absolute);
  };
  const std::string first = corner(range.rowFirst, range.colFirst);
  return range.isCell() && !wholeRows && !wholeCols ? first : first + ':' + corner(range.rowLast, range.colLast);
}

std::string areaToRef(const CellRange& range) {
  const std::string ref = areaToAddr(range, false);
  return ref.find(':') == ref.npos ? ref + ':' + ref : ref;
}

}  // namespace celvo
