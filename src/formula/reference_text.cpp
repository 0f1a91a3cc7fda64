/*
 * Recognises the words of formula text that are cells, areas or ranges, and finds the sheets they
 * name. The parsers build on parseCell, which checks the shape of a word before its limits, so
 * that callers can try one shape after another. Sheet parts come back as views into the caller's
 * word, still quoted, and only getIndexesByName looks them up in the book.
 */
#include "formula/reference_text.h"

#include <algorithm>
#include <string>

#include "common/converter.h"
#include "common/str_util.h"
#include "common/unicode.h"

namespace celvo::formula {
namespace {

constexpr size_t npos = std::string_view::npos;

bool take(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

std::string_view takeWhile(std::string_view& text, bool (*accepts)(char)) {
  const std::string_view run(text.begin(), std::ranges::find_if_not(text, accepts));
  text.remove_prefix(run.size());
  return run;
}

size_t findOutsideApostrophes(std::string_view word, char wanted) {
  bool quoted = false;
  for (size_t i = 0; i < word.size(); ++i) {
    // A doubled apostrophe inside a quoted name flips the state twice and so leaves it quoted. In
    // 'a!b'!A1 the "!" found is the one at index 5.
    if (word[i] == '\'') quoted = !quoted;
    if (word[i] == wanted && !quoted) return i;
  }
  return npos;
}

uint16_t columnIndex(std::string_view letters) {
  int number = 0;
  for (const char letter : letters) {
    // The letters are digits from 1 to 26: AB is 1 * 26 + 2 = 28, index 27, and IV is 256, index
    // 255.
    number = number * 26 + (toAsciiUpper(letter) - 'A' + 1);
    // Tested at each letter, so that a long word cannot overflow the number.
    if (number > binaryLimits.cols) throw cverror("Column is out of range");
  }
  return static_cast<uint16_t>(number - 1);
}

uint16_t rowIndex(std::string_view digits) {
  const int row = Converter::stringToInt(digits) - 1;
  if (!binaryLimits.holdsRow(row)) throw cverror("Row is out of range");
  return static_cast<uint16_t>(row);
}

int sheetIndex(const Context& context, std::string_view name) {
  const std::optional<int> sheet = context.findSheet(name);
  if (!sheet) throw cverror("sheet is not found");
  return *sheet;
}

}  // namespace

std::optional<RgceLoc> parseCell(std::string_view word) {
  RgceLoc cell;
  cell.colRelative = !take(word, '$');
  const std::string_view letters = takeWhile(word, isAsciiLetter);
  cell.rowRelative = !take(word, '$');
  const std::string_view digits = takeWhile(word, isAsciiDigit);
  // Must stand before the conversions, which throw. Sheet1!A1 has letters and digits in front but
  // a rest behind, so it is passed on as another shape instead of failing as a column out of
  // range.
  if (letters.empty() || digits.empty() || !word.empty()) return std::nullopt;
  cell.col = columnIndex(letters);
  cell.row = rowIndex(digits);
  return cell;
}

std::optional<RgceArea> parseArea(std::string_view word) {
  const size_t colon = word.find(':');
  if (colon == npos) return std::nullopt;
  const auto first = parseCell(word.substr(0, colon));
  const auto last = parseCell(word.substr(colon + 1));
  if (!first || !last) return std::nullopt;
  return RgceArea{*first, *last};
}

std::optional<SheetWord> splitSheetPart(std::string_view word) {
  const size_t mark = findOutsideApostrophes(word, '!');
  // A second "!" means two sheet parts, which is left to parseRange; a "!" in front has no sheet
  // name.
  if (mark == npos || mark == 0 || word.find('!', mark + 1) != npos) return std::nullopt;
  return SheetWord{word.substr(0, mark), word.substr(mark + 1)};
}

std::optional<Cell3dWord> parseCell3d(std::string_view word) {
  const auto parts = splitSheetPart(word);
  const auto cell = parts ? parseCell(parts->cells) : std::nullopt;
  if (!cell) return std::nullopt;
  return Cell3dWord{parts->sheets, *cell};
}

std::optional<std::pair<Cell3dWord, Cell3dWord>> parseRange(std::string_view word) {
  // Colons within quoted sheet names do not count. Jan:Mar!A1 is cut after Jan, which has no "!",
  // and so is no range.
  const size_t colon = findOutsideApostrophes(word, ':');
  if (colon == npos) return std::nullopt;
  const auto first = parseCell3d(word.substr(0, colon));
  const auto last = first ? parseCell3d(word.substr(colon + 1)) : std::nullopt;
  if (!last) return std::nullopt;
  return std::pair(*first, *last);
}

SheetSpan getIndexesByName(const Context& context, std::string_view sheets) {
  // The quotes go before the colon is looked for, since one pair may enclose both names. The
  // string must outlive `names`, which only views it.
  const std::string unquoted = StrUtil::unquote(sheets);
  const std::string_view names = unquoted;
  const size_t colon = names.find(':');
  const int first = sheetIndex(context, names.substr(0, colon));
  const int last = colon == npos ? first : sheetIndex(context, names.substr(colon + 1));
  // The sheets may be written in either order: with Jan at 0 and Mar at 2, Mar:Jan also gives 0
  // and 2.
  return {std::min(first, last), std::max(first, last)};
}

}  // namespace celvo::formula
