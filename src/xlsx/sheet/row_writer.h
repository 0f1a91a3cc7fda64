#pragma once

#include "ooxml/xml_writer.h"
#include "xlsx/sheet/row.h"

namespace celvo::xlsx {

/// Writes the `row` elements of a worksheet. Every row and cell gets its `r`.
void writeRows(ooxml::XmlWriter& out, const Rows& rows);

}  // namespace celvo::xlsx
