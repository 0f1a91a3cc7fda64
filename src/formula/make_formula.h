#pragma once

#include <string_view>

#include "formula/context.h"
#include "storage/bytes.h"

namespace celvo::formula {

/// Compiles formula text in A1 style into the tokens of a formula on `sheet`; an empty text gives none. Throws for a
/// text that is no formula or needs more than `maxSize` bytes, and then adds no external-sheet entry to the book.
Bytes makeFormula(std::string_view text, Context& context, int sheet, size_t maxSize);

}  // namespace celvo::formula
