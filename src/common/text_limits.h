#pragma once

// The limits that spreadsheet applications set on texts, the same in both file families. Every one counts UTF-16
// units (`utf16Length`), as those applications do: a character outside the Basic Multilingual Plane counts two, in
// whichever form the caller gave it.

#include <cstddef>
#include <string_view>

#include "common/error.h"
#include "common/unicode.h"

namespace celvo {

/// A cell's text, a rich string with all its pieces, a formula's text result, a comment.
inline constexpr std::size_t maxCellText = 32767;
/// A sheet's name; a longer one is cut, with a warning.
inline constexpr std::size_t maxSheetName = 31;
/// A defined name, [MS-XLS] 2.4.150.
inline constexpr std::size_t maxDefinedName = 255;
/// A string constant inside a formula: a PtgStr holds a ShortXLUnicodeString, [MS-XLS] 2.5.198.91 and 2.5.240.
inline constexpr std::size_t maxFormulaString = 255;
/// A formula's text, without its "=".
inline constexpr std::size_t maxFormulaText = 8192;
/// A font's name, a ShortXLUnicodeString of the FONT record, [MS-XLS] 2.4.122.
inline constexpr std::size_t maxFontName = 255;

/// A header's or a footer's text: the XLUnicodeString of a Header or Footer record, [MS-XLS] 2.4.136 and 2.4.124,
/// stored in 16 bits in one record of 8,224 bytes.
inline constexpr std::size_t maxHeaderFooter = 4110;
/// A number format's code: the XLUnicodeString of a Format record, [MS-XLS] 2.4.126, after its 2-byte index.
inline constexpr std::size_t maxNumberFormat = 4109;
/// A comment's author: the XLUnicodeString of a NoteSh record, [MS-XLS] 2.4.179, stored in 16 bits in one record.
inline constexpr std::size_t maxCommentAuthor = 4106;
/// A hyperlink's target: the texts of one HLink record, [MS-XLS] 2.4.140, stored in 16 bits. A URL or a file alone,
/// a place in the book alone ("Sheet2!A1"), and the units of both together ("file.xls#Sheet2!A1" without the "#").
inline constexpr std::size_t maxLinkFile = 4069;
inline constexpr std::size_t maxLinkPlace = 4089;
inline constexpr std::size_t maxLinkFileAndPlace = 4066;
/// A data validation's prompt title and error title; its prompt and error message; an explicit list ("a,b,c") of
/// allowed values, [MS-XLS] 2.4.107. Applications report a book with longer ones as damaged.
inline constexpr std::size_t maxValidationTitle = 32;
inline constexpr std::size_t maxValidationText = 255;
inline constexpr std::size_t maxValidationList = 255;

/// The message of a text that passes a limit of a ShortXLUnicodeString: a formula's string constant, a font's name.
inline constexpr char shortStringTooLong[] = "ShortXLUnicodeString: string is too long";

/// Throws `message` when `text` has more than `limit` units.
inline void checkUnits(std::string_view text, std::size_t limit, const char* message = messages::stringTooLong) {
  // No character has more units than bytes, so a short text needs no count.
  if (text.size() > limit && utf16Length(text) > limit) throw cverror(message);
}

/// Throws "string is too long" for a text that no cell, rich string or comment may hold.
inline void checkCellText(std::string_view text) { checkUnits(text, maxCellText); }

/// Throws "string is too long" when `text` followed by `added` would have more than `limit` units.
inline void checkUnits(std::string_view text, std::string_view added, std::size_t limit) {
  if (text.size() + added.size() > limit && utf16Length(text) + utf16Length(added) > limit) {
    throw cverror(messages::stringTooLong);
  }
}

/// Throws "string is too long" for a formula that passes its limit; the "=" in front does not count, nor do the
/// braces of an array formula.
inline void checkFormulaText(std::string_view formula) {
  const bool isArray = formula.starts_with("{=") && formula.ends_with('}');
  const std::size_t around = isArray ? 3 : formula.starts_with('=') ? 1 : 0;
  if (formula.size() > maxFormulaText + around) checkUnits(formula.substr(around), maxFormulaText);
}

/// The longest beginning of a sheet's name that fits; a pair is never split.
inline std::string_view cutSheetName(std::string_view name) { return cutToUtf16Units(name, maxSheetName); }

}  // namespace celvo
