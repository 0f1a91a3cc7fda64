#pragma once

#include <celvo/enums.h>

#include <span>
#include <string>
#include <vector>

#include "xlsx/sheet/filter_column.h"

namespace celvo::xlsx {

/// A cell as filters and sorting see it. A date is its serial number, a boolean 0 or 1.
struct FilterCell {
  CellType type = CELLTYPE_EMPTY;
  double number = 0;
  std::string text;
};

/// What a filter column makes of a row. Of several columns' verdicts the greatest holds.
enum class Verdict : unsigned char { leave, show, hide };

/// The verdicts of `column` on its data cells, one for each.
std::vector<Verdict> judge(const FilterColumn& column, std::span<const FilterCell> cells);

}  // namespace celvo::xlsx
