#pragma once

#include <celvo/enums.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Conversions between values and their texts. Only `doubleToString15` depends on the locale.
namespace celvo::Converter {

/// Reads the decimal number that `text` begins with, after white space; 0 for the empty text. Throws when there is
/// none, or when it does not fit.
int stringToInt(std::string_view text);

/// The number that `text` begins with, read as `strtod` does.
std::optional<double> leadingDouble(std::string_view text);

/// The same, with 0 for none.
inline double stringToDouble(std::string_view text) { return leadingDouble(text).value_or(0); }

/// Whether `stringToDouble` reads all of `text`; the empty text counts as a number.
bool isDouble(std::string_view text);

inline constexpr std::size_t longestDouble = 32;

/// Writes `value` as "%.17g" does into room for `longestDouble` characters, and returns the end.
char* writeDouble(char* out, double value);

/// `value` as "%.17g" gives it.
std::string doubleToString(double value);

/// `doubleToString` with the decimal separator of the process's numeric locale: a text for people, never for files.
std::string doubleToString15(double value);

/// Whether `text` is "true" or "false", in any case.
bool isBool(std::string_view text);
bool stringToBool(std::string_view text);
constexpr std::string_view boolToString(bool value) { return value ? "TRUE" : "FALSE"; }

/// The serial day number of an ISO 8601 date, date and time, or time; -1 for any other text.
double dateToDouble(std::string_view text, bool date1904);

/// "#DIV/0!" and so on; the empty text for an unknown code.
std::string_view errorToString(int error);

/// The error value that `text` spells; never `ERRORTYPE_NOERROR`.
std::optional<ErrorType> stringToError(std::string_view text);

}  // namespace celvo::Converter
