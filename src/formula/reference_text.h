#pragma once

// The words of formula text that are references. Each parser gives nothing for a word of another shape, and throws
// "Column is out of range" or "Row is out of range" for one of its shape that lies beyond IV65536.

#include <optional>
#include <string_view>

#include "formula/context.h"
#include "formula/rgce.h"

namespace celvo::formula {

/// A1, $b$2.
std::optional<RgceLoc> parseCell(std::string_view word);

/// Two cells joined by a colon; the corners stay as written.
std::optional<RgceArea> parseArea(std::string_view word);

/// A word with a sheet part, cut at its "!".
struct SheetWord {
  std::string_view sheets;
  std::string_view cells;
};

std::optional<SheetWord> splitSheetPart(std::string_view word);

struct Cell3dWord {
  std::string_view sheets;
  RgceLoc cell;
};

/// Sheet1!A1, 'My data'!A1, Jan:Mar!A1.
std::optional<Cell3dWord> parseCell3d(std::string_view word);

/// Sheet1!A1:Sheet2!B2.
std::optional<std::pair<Cell3dWord, Cell3dWord>> parseRange(std::string_view word);

/// The sheets that a sheet part names, in ascending order. Throws "sheet is not found".
SheetSpan getIndexesByName(const Context& context, std::string_view sheets);

}  // namespace celvo::formula
