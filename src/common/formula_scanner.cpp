#include "common/formula_scanner.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "common/cell_range.h"
#include "common/excel_util.h"
#include "common/str_util.h"
#include "common/unicode.h"

namespace celvo {
namespace {

bool isWordCharacter(char c) {
  return isAsciiLetter(c) || isAsciiDigit(c) || !isAscii(c) || c == '_' || c == '.' || c == '$' || c == '\\' ||
         c == '?';
}

bool isCell(std::string_view word) {
  const std::optional<Address> address = ExcelUtil::parseAddress(word);
  return address && address->isCell();
}

/// Each `endOf...` takes the position where such a piece may begin and returns the position behind it.
class Scanner {
 public:
  Scanner(std::string_view text, ReferenceStyle style) : text_(text), style_(style) {}

  FormulaToken tokenAt(std::size_t start) const {
    const auto [kind, end] = classify(start);
    return {kind, between(start, end)};
  }

 private:
  struct Extent {
    FormulaToken::Kind kind;
    std::size_t end;
  };

  char at(std::size_t position) const { return position < text_.size() ? text_[position] : '\0'; }
  std::string_view between(std::size_t start, std::size_t end) const { return text_.substr(start, end - start); }

  template <class Predicate>
  std::size_t endOfRun(std::size_t position, Predicate belongs) const {
    while (position < text_.size() && belongs(text_[position])) ++position;
    return position;
  }

  std::size_t endOfWord(std::size_t position) const { return endOfRun(position, isWordCharacter); }

  /// Whether what ends at `position` is only the beginning of a longer word, a call, a prefix or a table reference.
  bool goesOnAt(std::size_t position) const {
    const char next = at(position);
    return isWordCharacter(next) || next == '(' || next == '!' || next == '[';
  }

  std::size_t endOfQuoted(std::size_t position) const {
    const char quote = text_[position];
    do {
      position = text_.find(quote, position + 1);
      if (position == std::string_view::npos) return text_.size();
    } while (at(++position) == quote);
    return position;
  }

  /// Inside brackets an apostrophe takes the meaning from the character after it.
  std::size_t endOfBrackets(std::size_t position) const {
    for (std::size_t depth = 0; position < text_.size();) {
      const char c = text_[position++];
      if (c == '\'') ++position;
      if (c == '[') ++depth;
      if (c == ']' && --depth == 0) return position;
    }
    return text_.size();
  }

  std::size_t endOfError(std::size_t position) const {
    position = endOfRun(position + 1, [](char c) { return isAsciiLetter(c) || c == '_'; });
    if (at(position) == '/' && (at(position + 1) == '0' || at(position + 1) == 'A')) position += 2;
    return position + (at(position) == '!' || at(position) == '?' ? 1 : 0);
  }

  /// The next three return `start` when there is no such piece.
  std::size_t endOfBarePrefix(std::size_t start) const {
    std::size_t end = endOfWord(start);
    if (at(end) == ':' && end > start && !isCell(between(start, end)) && isWordCharacter(at(end + 1))) {
      end = endOfWord(end + 1);
    }
    return at(end) == '!' ? end + 1 : start;
  }

  std::size_t endOfA1(std::size_t start) const {
    std::size_t end = endOfWord(start);
    if (at(end) == ':' && !isCell(between(start, end))) end = endOfWord(end + 1);
    return !goesOnAt(end) && ExcelUtil::parseArea(between(start, end)) ? end : start;
  }

  /// Behind `axis` at `position` and what follows it: a number, an offset in brackets or nothing. `position` itself
  /// when the letter is missing or a bracket is not closed.
  std::size_t endOfAxis(std::size_t position, char axis) const {
    if (toAsciiUpper(at(position)) != axis) return position;
    std::size_t end = position + 1;
    const bool isOffset = at(end) == '[';
    if (isOffset) end += at(end + 1) == '-' ? 2 : 1;
    end = endOfRun(end, isAsciiDigit);
    if (isOffset && at(end++) != ']') return position;
    return end;
  }

  /// Behind a whole row or column, "R2" or "C[-1]", with an offset or with a number that makes the word a cell of the
  /// largest sheet in A1 style; `start` for none. R and C alone, and words that could be defined names, such as R0 or
  /// C1048577, are names.
  std::size_t endOfLine(std::size_t start) const {
    for (const char axis : {'R', 'C'}) {
      const std::size_t end = endOfAxis(start, axis);
      const std::string_view coordinate = between(start + 1, end);
      if (end == start || goesOnAt(end) || coordinate.find_first_of("0123456789") == std::string_view::npos) continue;
      if (coordinate.starts_with('[')) return end;
      int number = 0;
      for (const char digit : coordinate) number = std::min(number * 10 + (digit - '0'), 10'000'000);
      if (number >= 1 && number <= xmlLimits.rows) return end;
    }
    return start;
  }

  /// A cell, "RC" or "R1C[-1]", or a line. A line, a colon and a word before a "!" are a prefix, as in A1 style.
  std::size_t endOfR1C1(std::size_t start) const {
    const std::size_t afterRow = endOfAxis(start, 'R');
    if (const std::size_t end = endOfAxis(afterRow, 'C'); afterRow > start && end > afterRow && !goesOnAt(end)) {
      return end;
    }
    const std::size_t end = endOfLine(start);
    return at(end) == ':' && at(endOfWord(end + 1)) == '!' ? start : end;
  }

  Extent classifyWord(std::size_t start) const {
    if (const std::size_t end = style_ == ReferenceStyle::a1 ? endOfA1(start) : endOfR1C1(start); end > start) {
      return {FormulaToken::reference, end};
    }
    if (const std::size_t end = endOfBarePrefix(start); end > start) return {FormulaToken::sheet, end};
    const std::size_t end = endOfWord(start);
    if (!isAsciiDigit(at(start)) && at(start) != '.') {
      return {at(end) == '(' ? FormulaToken::function : FormulaToken::name, end};
    }
    const bool hasSignedExponent =
        toAsciiUpper(at(end - 1)) == 'E' && (at(end) == '+' || at(end) == '-') && isAsciiDigit(at(end + 1));
    return {FormulaToken::number, hasSignedExponent ? endOfRun(end + 1, isAsciiDigit) : end};
  }

  Extent classify(std::size_t start) const {
    switch (text_[start]) {
      case '"':
        return {FormulaToken::literal, endOfQuoted(start)};
      case '\'': {
        const std::size_t end = endOfQuoted(start);
        return at(end) == '!' ? Extent{FormulaToken::sheet, end + 1} : Extent{FormulaToken::name, end};
      }
      case '[': {
        const std::size_t end = endOfBrackets(start);
        const std::size_t endOfPrefix = endOfBarePrefix(end);
        return {endOfPrefix > end ? FormulaToken::sheet : FormulaToken::bracket, endOfPrefix};
      }
      case '#':
        return {isAsciiLetter(at(start + 1)) ? FormulaToken::error : FormulaToken::other,
                isAsciiLetter(at(start + 1)) ? endOfError(start) : start + 1};
      case ' ':
        return {FormulaToken::space, endOfRun(start, [](char c) { return c == ' '; })};
      default:
        return isWordCharacter(text_[start]) ? classifyWord(start) : Extent{FormulaToken::other, start + 1};
    }
  }

  std::string_view text_;
  ReferenceStyle style_;
};

}  // namespace

std::string FormulaToken::sheetName() const { return StrUtil::unquote(text.substr(0, text.size() - 1)); }

std::vector<FormulaToken> scanFormula(std::string_view formula, ReferenceStyle style) {
  const Scanner scanner(formula, style);
  std::vector<FormulaToken> tokens;
  for (std::size_t position = 0; position < formula.size(); position += tokens.back().text.size()) {
    tokens.push_back(scanner.tokenAt(position));
  }
  return tokens;
}

namespace {

/// `formula` with each prefix of this book's sheets that `rewrite` gives a new text. It takes the name in the prefix,
/// "Jan:Mar" or "Jan", and the names of its first and last sheet, the same for a prefix of one sheet, and returns the
/// new prefix with its "!", or nothing to keep it as it is written.
template <class Rewrite>
std::string rewriteSheetPrefixes(std::string_view formula, Rewrite rewrite) {
  if (formula.find('!') == std::string_view::npos) return std::string(formula);
  // Large sheets come through here formula by formula, so the tokens are not gathered, and a name is copied only when
  // it has apostrophes to lose.
  const Scanner scanner(formula, ReferenceStyle::a1);
  std::string result;
  result.reserve(formula.size());
  std::string unquoted;
  for (std::size_t position = 0; position < formula.size();) {
    const FormulaToken token = scanner.tokenAt(position);
    position += token.text.size();
    std::optional<std::string> prefix;
    if (token.kind == FormulaToken::sheet) {
      std::string_view name = token.text.substr(0, token.text.size() - 1);
      if (name.starts_with('\'')) name = unquoted = token.sheetName();
      if (!name.starts_with('[')) {
        const std::size_t colon = name.find(':');
        const std::string_view first = name.substr(0, colon);
        prefix = rewrite(name, first, colon == std::string::npos ? first : name.substr(colon + 1));
      }
    }
    result += prefix ? *prefix : token.text;
  }
  return result;
}

std::string locationWith(std::string_view location, const std::function<std::string(std::string_view)>& rewrite) {
  const std::string_view mark = location.starts_with('#') ? "#" : "";
  return std::string(mark) + rewrite(location.substr(mark.size()));
}

}  // namespace

std::string renameSheetInFormula(std::string_view formula, std::string_view from, std::string_view to) {
  const auto renamed = [&](std::string_view name) { return std::string(sicmp(name, from) ? to : name); };
  return rewriteSheetPrefixes(formula, [&](std::string_view name, std::string_view first, std::string_view last) {
    std::string newName = renamed(first);
    if (first.size() < name.size()) newName += ':' + renamed(last);
    return newName == name ? std::nullopt : std::optional(StrUtil::quote(newName) + '!');
  });
}

std::string renameSheetInLocation(std::string_view location, std::string_view from, std::string_view to) {
  return locationWith(location, [&](std::string_view formula) { return renameSheetInFormula(formula, from, to); });
}

std::string deleteSheetsInFormula(std::string_view formula, std::span<const std::string> sheets,
                                  const std::vector<bool>& deleted) {
  const auto goes = [&](size_t position) { return deleted.at(position); };
  const auto positionOf = [&](std::string_view name) -> std::optional<size_t> {
    const auto found = std::ranges::find_if(sheets, [&](const std::string& sheet) { return sicmp(sheet, name); });
    return found == sheets.end() ? std::nullopt : std::optional(static_cast<size_t>(found - sheets.begin()));
  };
  return rewriteSheetPrefixes(
      formula, [&](std::string_view, std::string_view first, std::string_view last) -> std::optional<std::string> {
        std::optional<size_t> from = positionOf(first);
        std::optional<size_t> to = last.data() == first.data() ? from : positionOf(last);
        const bool firstGoes = from && goes(*from);
        const bool lastGoes = to && goes(*to);
        if (!firstGoes && !lastGoes) return std::nullopt;
        if (!from || !to) return "#REF!";
        // An end that goes moves towards the other, past every sheet that goes too.
        const size_t oldFrom = *from;
        const size_t oldTo = *to;
        while (*from != *to && goes(*from)) *from = *from < *to ? *from + 1 : *from - 1;
        while (*to != *from && goes(*to)) *to = *to < *from ? *to + 1 : *to - 1;
        if (goes(*from)) return "#REF!";
        const std::string newFirst = *from != oldFrom ? sheets[*from] : std::string(first);
        const std::string newLast = *to != oldTo ? sheets[*to] : std::string(last);
        return StrUtil::quote(*from == *to ? (*from != oldFrom ? newLast : newFirst) : newFirst + ':' + newLast) + '!';
      });
}

std::string deleteSheetsInLocation(std::string_view location, std::span<const std::string> sheets,
                                   const std::vector<bool>& deleted) {
  return locationWith(location,
                      [&](std::string_view formula) { return deleteSheetsInFormula(formula, sheets, deleted); });
}

}  // namespace celvo
