/*
 * Reads a cell's stored value as text, number, bool, error or shared string position, and builds
 * cells from a caller's text or bool. A value is held either as a parsed number or as the text of
 * the file, and the small helpers hide that difference from the readers. String cells hold a
 * position only, so their readers go through the book's shared strings, which must exist by then.
 * Readers leave the book alone; `cellOfText` is what adds to its strings.
 */
#include "xlsx/sheet/cell_values.h"

#include <cmath>

#include "common/converter.h"
#include "common/error.h"
#include "common/str_util.h"
#include "common/text_limits.h"
#include "xlsx/book/book.h"
#include "xlsx/strings/shared_strings.h"

namespace celvo::xlsx {
namespace {

using Type = Cell::Type;
using Value = Cell::Value;

bool hasV(const Cell& cell) { return cell.holdsNumber() || cell.value() == Value::text; }

bool isSharedString(const Cell& cell) { return cell.type() == Type::sharedString && hasV(cell); }

// A number is cut to its whole part, so 3.0 gives 3; a value still held as text is converted on
// each call.
int integerOf(const Cell& cell) {
  return cell.holdsNumber() ? static_cast<int>(cell.number()) : Converter::stringToInt(cell.text());
}

double numericValue(const Cell& cell) {
  return cell.holdsNumber() ? cell.number() : Converter::stringToDouble(cell.text());
}

const SharedStrings& existingStrings(const Book& book) {
  if (!book.findSharedStrings()) throw cverror("sharedStrings not found");
  return *book.findSharedStrings();
}

// Text that parses as infinity or NaN, or that holds whitespace, such as " 12", does not count, so
// `cellOfText` stores it as a string and keeps every character.
bool spellsNumber(std::string_view text) {
  const std::optional<double> number = ooxml::parseValue<double>(text);
  return number && std::isfinite(*number) && text.find_first_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::optional<size_t> sharedStringOf(const Cell& cell) {
  // An empty `v` names no item. Without this test it would go through the integer conversion like
  // a real position.
  if (!isSharedString(cell) || (!cell.holdsNumber() && cell.text().empty())) return std::nullopt;
  return static_cast<size_t>(integerOf(cell));
}

std::string_view stringOf(const Cell& cell, const Book& book, std::string& scratch) {
  if (isSharedString(cell)) {
    // A missing table throws even when the cell names no item; with a table, such a cell reads as
    // an empty string.
    const SharedStrings& strings = existingStrings(book);
    const std::optional<size_t> index = sharedStringOf(cell);
    return index ? strings.stringByIndex(*index) : "";
  }
  // This view points into the cell itself, so it also ends with the cell.
  if (cell.value() == Value::inlineText || cell.value() == Value::inlineMarkup) return cell.text();
  if (hasV(cell) && (cell.type() == Type::formulaString || cell.type() == Type::date)) {
    return scratch = StrUtil::xmlUnEsc(cell.text());
  }
  // The number is converted and printed anew, so the result need not match the spelling in the
  // file.
  if (hasV(cell) && cell.isNumeric()) return scratch = Converter::doubleToString15(numericValue(cell));
  throw cverror(messages::notAString);
}

double numberOf(const Cell& cell, const Book& book) {
  if (cell.isNumeric() && hasV(cell)) return numericValue(cell);
  if (const std::string_view text = cell.text(); !text.empty()) {
    // Only a formula's text result is tried as a number: "12.5" from a formula gives 12.5, while
    // the same text as a shared string ends in the throw below.
    if (cell.type() == Type::formulaString && Converter::isDouble(text)) return Converter::stringToDouble(text);
    if (cell.type() == Type::date) return Converter::dateToDouble(text, book.isDate1904());
  }
  throw cverror(messages::notANumber);
}

bool boolOf(const Cell& cell) {
  if (cell.type() != Type::boolean) throw cverror(messages::notABool);
  return integerOf(cell) != 0;
}

ErrorType errorOf(const Cell& cell) {
  if (cell.type() != Type::error) throw cverror("this cell doesn't contain an error");
  // An error value that is still held as text has no code to return.
  if (!cell.holdsNumber()) throw cverror(messages::unknownErrorValue);
  return static_cast<ErrorType>(integerOf(cell));
}

size_t richStringOf(const Cell& cell, const Book& book) {
  // Called for its throw alone, so that a missing table is reported as such and not as a cell of
  // the wrong kind. Whether the item has rich formatting is not tested here; `isRichString` does
  // that.
  if (isSharedString(cell)) existingStrings(book);
  const std::optional<size_t> index = sharedStringOf(cell);
  if (!index) throw cverror("this cell doesn't contain a rich string");
  return *index;
}

bool isRichString(const Cell& cell, const Book& book) {
  const SharedStrings* strings = book.findSharedStrings();
  const std::optional<size_t> index = strings ? sharedStringOf(cell) : std::nullopt;
  return index && strings->isRichStringByIndex(*index);
}

Cell cellOfText(std::string_view text, CellType type, Book& book) {
  // An empty text asked for as a number stays an empty value without a stated type and adds no
  // shared string.
  if (type == CELLTYPE_NUMBER && (text.empty() || spellsNumber(text))) {
    return Cell::ofText(Type::unstated, std::string(text));
  }
  if (type != CELLTYPE_NUMBER && type != CELLTYPE_STRING) return {};
  // Before the part is made, so that a refused text leaves the package as it was.
  checkCellText(text);
  return Cell::ofSharedString(book.sharedStrings().addString(text));
}

Cell cellOfBool(bool value, int errorCode) {
  // With any other code `value` is ignored.
  if (errorCode == ERRORTYPE_NOERROR) return Cell::ofBool(value);
  if (Converter::errorToString(errorCode).empty()) throw cverror(messages::unknownErrorValue);
  return Cell::ofError(static_cast<ErrorType>(errorCode));
}

}  // namespace celvo::xlsx
