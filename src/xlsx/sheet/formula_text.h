#pragma once

// A file holds a formula as text: without "=", in A1 style, with commas between arguments, and with "_xlfn." before
// the functions that came after 2007. A caller's text follows the book's settings instead.

#include <string>
#include <string_view>

#include "xlsx/sheet/cell.h"

namespace celvo::xlsx {

/// What a book asks of a caller's formulas.
struct FormulaStyle {
  bool r1c1 = false;
  char listSeparator = ',';
};

/// The formula that a caller writes at `position`. ";" separates arguments whatever the list separator is, and a text
/// of the form "{=...}" makes an array formula of one cell.
Formula storedFormula(std::string_view text, CellPosition position, FormulaStyle style);

/// The caller's form of the stored text of the cell at `position`.
std::string displayedFormula(std::string_view text, CellPosition position, FormulaStyle style);

/// `text` with its relative references moved. Throws for one that leaves the sheet.
std::string shiftFormula(std::string_view text, int rowOffset, int colOffset);

}  // namespace celvo::xlsx
