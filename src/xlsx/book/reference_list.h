#pragma once

// The texts of defined names that are lists of references: Data!$A$1:$B$2,'My Sheet'!$3:$4.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/excel_util.h"
#include "common/line_shift.h"

namespace celvo::xlsx {

/// What stands between two commas. It points into the text.
struct ReferenceItem {
  std::string_view text;
  std::string_view sheet;    ///< as written, without its "!"; empty when there is none
  std::optional<Area> area;  ///< nothing unless the item is a plain reference

  std::string sheetName() const;
};

/// Cuts any text at its commas outside apostrophes; there is always one item at least.
std::vector<ReferenceItem> splitReferences(std::string_view formula);

/// The cells of an area, with whole rows and columns reaching from edge to edge.
CellRange cellsOf(const Area& area);

/// The text of a name after rows or columns of the sheet `sheetName` were inserted or removed: empty when none of its
/// cells is left, and unchanged unless it is a list of plain references.
std::string updateDefinedName(std::string_view formula, std::string_view sheetName, const LineShift& shift);

}  // namespace celvo::xlsx
