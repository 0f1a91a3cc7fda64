#pragma once

#include <string>

#include "common/cell_range.h"
#include "formula/context.h"
#include "storage/bytes.h"

namespace celvo::formula {

/// The text of a formula, without a leading "=". `cell` is the cell being read, against which R1C1 text is written.
/// `origin` is added to the relative parts of references: the cell again for a shared formula, else A1.
/// A token that has no text (an array constant, a reference into another book) prints "?", a deleted reference "ERR".
/// Throws for bytes that are no tokens and for tokens that make no single expression.
std::string getFormula(ByteView rgce, const Context& context, const TextStyle& style, CellPosition cell,
                       CellPosition origin);

}  // namespace celvo::formula
