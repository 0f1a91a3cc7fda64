#pragma once

#include <vector>

#include "ooxml/element.h"

namespace celvo::ooxml {

/// Gives the root of a transitional worksheet the declarations of mc and x14ac and mc:Ignorable="x14ac", each unless
/// it is there already. A strict worksheet gets none.
void declareCompatibility(Element worksheet);

/// The <control> elements of a worksheet: those of its own <controls> element (the plain ones, then the wrapped ones),
/// or else those at any depth of its first child that is not SpreadsheetML. Spreadsheet applications wrap a control in
/// markup-compatibility elements and write it twice, as a choice and as its fallback; only the first is listed.
/// Throws when a wrapped control lacks its shapeId or r:id.
std::vector<Element> findControls(Element worksheet);

}  // namespace celvo::ooxml
