#pragma once

#include <span>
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
    reference,  ///< one cell (an area is two, around a ":"); in A1 style also whole columns A:B and whole rows 1:2,
                ///< in R1C1 style one whole row or column, R2 or C[-1]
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

/// `formula` as it reads once the sheets of `sheets`, the book's sheets in their order, whose flags in `deleted` (one
/// for each) are set are gone, as if they went one after the other: a prefix that names such a sheet alone becomes
/// #REF!, so that Data!A1*2 reads #REF!A1*2 and no sheet added later takes it up. A range of sheets that loses an end
/// shrinks to the sheets left between its ends (Jan:Mar without Jan is Feb:Mar); one that loses all its sheets, or one
/// whose other end is no sheet of the book, becomes #REF!. What `renameSheetInFormula` leaves alone stays too.
std::string deleteSheetsInFormula(std::string_view formula, std::span<const std::string> sheets,
                                  const std::vector<bool>& deleted);

/// The same for the place that a link leads to.
std::string deleteSheetsInLocation(std::string_view location, std::span<const std::string> sheets,
                                   const std::vector<bool>& deleted);

}  // namespace celvo
