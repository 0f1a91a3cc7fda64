#pragma once

#include <string>

#include "common/cell_range.h"

namespace celvo {

/// What a caller can learn about a table of a loaded sheet.
struct TableInfo {
  std::string name;
  CellRange range;
  int headerRowCount = 0;
  int totalsRowCount = 0;
};

}  // namespace celvo
