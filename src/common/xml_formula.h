#pragma once

#include <string>
#include <string_view>

#include "common/cell_range.h"

/// Rewrites formula text between the two reference styles, relative to the cell that holds the formula. Both
/// directions drop the spaces outside quotes and brackets, except one that intersects two references.
namespace celvo::XMLFormula {

/// An offset that leads before the first row or column wraps around a sheet of the given limits. Throws for a
/// reference that lies outside an XML sheet.
std::string toRefA1(std::string_view formula, int row, int col, SheetLimits limits);

/// As `toRefA1`, but all but the references stays as written, spaces included, for a compiler that judges them.
std::string toRefA1Verbatim(std::string_view formula, int row, int col, SheetLimits limits);

std::string toRefR1C1(std::string_view formula, int row, int col);

}  // namespace celvo::XMLFormula
