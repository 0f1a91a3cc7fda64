#pragma once

// What a cell means to a caller. The readers throw, with the caller's message, for a cell of another type.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "xlsx/sheet/cell.h"

namespace celvo::xlsx {

class Book;

/// The text of a string, a date or a number. It lies in `scratch` or in the book, and is valid until either changes.
std::string_view stringOf(const Cell& cell, const Book& book, std::string& scratch);

/// Also reads a formula's text result that spells a number. A date gives its serial number, which is negative when
/// its text cannot be read.
double numberOf(const Cell& cell, const Book& book);

bool boolOf(const Cell& cell);
ErrorType errorOf(const Cell& cell);

/// Whether there is neither a `v` nor an inline string; a formula does not count.
inline bool isBlank(const Cell& cell) { return cell.value() == Cell::Value::none; }

/// The position in the shared strings that the cell names, if it names one.
std::optional<size_t> sharedStringOf(const Cell& cell);

/// The position of the item that a rich string is to be made over.
size_t richStringOf(const Cell& cell, const Book& book);
bool isRichString(const Cell& cell, const Book& book);

/// A caller's text as a cell of `type`, entered in the shared strings if it is a string. A number is kept as it is
/// spelled, but a text that spells none is a string. Any other type gives an empty cell.
Cell cellOfText(std::string_view text, CellType type, Book& book);

/// `value`, or the error value `errorCode` unless that is `ERRORTYPE_NOERROR`. Throws for an unknown code.
Cell cellOfBool(bool value, int errorCode);

}  // namespace celvo::xlsx
