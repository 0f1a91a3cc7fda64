#pragma once

#include <string>
#include <string_view>

#include "common/cell_range.h"

/// Rewrites formula text between the two reference styles, relative to the cell that holds the formula. Both
/// directions drop the spaces outside quotes and brackets, except one that intersects two references.
namespace celvo::XMLFormula {

/// An offset that leads before the first row or column wraps around a sheet of the given limits. Throws for a
/// reference that lies outside an XML sheet. A whole row or column, R2 or C[-1], alone or with another of its axis
/// around a ":", is one in A1 text too ($2:$2, A:A); one at an end of any other range throws, for a row and a cell, or
/// a row and a column, make no range.
std::string toRefA1(std::string_view formula, int row, int col, SheetLimits limits);

/// As `toRefA1`, but all but the references stays as written, spaces included, for a compiler that judges them. That
/// compiler knows no whole rows or columns, so they become the areas that span a sheet of `limits`: R1:R3 is
/// $A$1:$IV$3 in a binary sheet.
std::string toRefA1Verbatim(std::string_view formula, int row, int col, SheetLimits limits);

/// Whole rows and columns become lines too, R1:R3 or C[-1]; one of its own row or column is R[0] or C[0].
std::string toRefR1C1(std::string_view formula, int row, int col);

}  // namespace celvo::XMLFormula
