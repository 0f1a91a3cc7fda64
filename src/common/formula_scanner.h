#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace celvo {

enum class ReferenceStyle { a1, r1c1 };

/// A piece of formula text. The pieces of a formula, put together, are that formula again.
struct FormulaToken {
  enum Kind {
    literal,    ///< "text", with its quotation marks
    sheet,      ///< a prefix with its "!": Data!, 'My Data'!, Jan:Mar!, [1]Data!
    reference,  ///< one cell (an area is two, around a ":"); in A1 style also whole columns A:B and whole rows 1:2
    function,   ///< the word before a "("
    name,       ///< any other word, TRUE and FALSE included
    number,     ///< 12, 1.5E-3
    bracket,    ///< the column part of a table reference, with all that is nested in it
    error,      ///< #REF!, #N/A
    space,      ///< a run of spaces
    other,      ///< one character of an operator or of punctuation
  };

  Kind kind;
  std::string_view text;

  bool is(char punctuation) const { return kind == other && text.front() == punctuation; }

  /// The name in a `sheet` token, without apostrophes and "!".
  std::string sheetName() const;
};

/// Cuts any text into tokens, which point into it. A quote or bracket that is never closed runs to the end.
std::vector<FormulaToken> scanFormula(std::string_view formula, ReferenceStyle style = ReferenceStyle::a1);

/// `formula` with the sheet `from`, in whatever case, called `to` in every prefix that names it, alone or as an end of
/// a range of sheets, and quoted as a formula must quote it. Texts, longer names, functions, defined names and
/// prefixes of other books stay as they are. Every place where a book names a sheet by its text goes through this.
std::string renameSheetInFormula(std::string_view formula, std::string_view from, std::string_view to);

/// The same for the place that a link leads to in its book, such as "Data!A1" or "#'My Data'!B2".
std::string renameSheetInLocation(std::string_view location, std::string_view from, std::string_view to);

/// The place that a link leads to with each prefix that names the sheet `deleted`, alone or as an end of a range,
/// turned to "#REF!": "Data!A1" becomes "#REF!A1", which no sheet added later takes for its own.
std::string deleteSheetInLocation(std::string_view location, std::string_view deleted);

}  // namespace celvo
