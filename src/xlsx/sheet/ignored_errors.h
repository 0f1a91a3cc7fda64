#pragma once

#include "common/cell_range.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// Adds `range` to the worksheet's entry for exactly these `IgnoredError` flags (ECMA-376 18.3.1.50). Throws when one
/// of that entry's ranges holds it already.
void addIgnoredError(ooxml::Element worksheet, const CellRange& range, int kinds);

}  // namespace celvo::xlsx
