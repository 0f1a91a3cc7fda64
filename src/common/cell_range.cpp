#include "common/cell_range.h"

#include <algorithm>

namespace celvo {

void SheetLimits::refuse(const char* axis, int count) {
  throw cverror(axis + (" must be in range 0-" + std::to_string(count - 1)));
}

CellRange CellRange::ordered() const {
  return {std::min(rowFirst, rowLast), std::max(rowFirst, rowLast), std::min(colFirst, colLast),
          std::max(colFirst, colLast)};
}

void CellRange::checkOrder() const {
  if (rowLast < rowFirst) throw cverror("rowLast must be greater than or equal to rowFirst");
  if (colLast < colFirst) throw cverror("colLast must be greater than or equal to colFirst");
}

}  // namespace celvo
