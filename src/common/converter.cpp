/*
 * Turns numbers, booleans, error values and ISO 8601 dates into text or back. Number parsing rests
 * on the `take` functions, which shorten a view from the front. Callers can thus chain them, as
 * `dateToDouble` does, or look at what is left, as `isDouble` does.
 */
#include "common/converter.h"

#include <langinfo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/error.h"
#include "common/excel_util.h"
#include "common/unicode.h"

namespace celvo::Converter {
namespace {

struct ErrorText {
  ErrorType error;
  std::string_view text;
};

// `ERRORTYPE_NOERROR` has no entry, which keeps `stringToError` from ever returning it;
// `errorToString` adds its text separately.
constexpr ErrorText errorTexts[] = {
    {ERRORTYPE_NULL, "#NULL!"}, {ERRORTYPE_DIV0, "#DIV/0!"}, {ERRORTYPE_VALUE, "#VALUE!"}, {ERRORTYPE_REF, "#REF!"},
    {ERRORTYPE_NAME, "#NAME?"}, {ERRORTYPE_NUM, "#NUM!"},    {ERRORTYPE_NA, "#N/A"},
};

/// Drops what the C library accepts before a number and `from_chars` does not.
std::string_view withoutPadding(std::string_view text) {
  // For text that is all white space the search gives `npos`, which `min` turns into the whole
  // length.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\n\v\f\r")));
  // The plus sign of "+-5" stays, so that `from_chars` refuses the text instead of reading -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

/// The `take` functions read from the front of `text` and drop what they read; on failure nothing changes.
bool take(std::string_view& text, int& value) {
  const std::string_view digits = withoutPadding(text);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc()) return false;
  text = digits.substr(end - digits.data());
  return true;
}

/// The value of a number that is too large or too small for a double.
double saturated(std::string_view number) {
  const std::size_t exponent = number.find_first_of("eE");
  // With an exponent, its sign decides: "1e-999" gives 0 and "-1e999" minus infinity. Without one,
  // a point before the first nonzero digit means too small. `from_chars` takes an 'e' only with
  // digits after it, so the index stays inside the number.
  const bool isTiny = exponent != std::string_view::npos ? number[exponent + 1] == '-'
                                                         : number.find('.') < number.find_first_of("123456789");
  return std::copysign(isTiny ? 0 : std::numeric_limits<double>::infinity(), number.starts_with('-') ? -1 : 1);
}

bool take(std::string_view& text, double& value) {
  const std::string_view digits = withoutPadding(text);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::invalid_argument) return false;
  // On a range error `from_chars` leaves `value` alone but still sets `end` behind the number, so
  // exactly its characters are examined.
  if (error == std::errc::result_out_of_range) value = saturated({digits.data(), end});
  text = digits.substr(end - digits.data());
  return true;
}

// The separator is dropped before the number is read, and stays dropped when no number follows.
template <class Number>
bool takeAfter(char separator, std::string_view& text, Number& value) {
  if (!text.starts_with(separator)) return false;
  text.remove_prefix(1);
  return take(text, value);
}

}  // namespace

int stringToInt(std::string_view text) {
  int value = 0;
  if (!text.empty() && !take(text, value)) throw cverror("can't convert string to int");
  return value;
}

std::optional<double> leadingDouble(std::string_view text) {
  double value = 0;
  return take(text, value) ? std::optional(value) : std::nullopt;
}

bool isDouble(std::string_view text) {
  double value = 0;
  // The result can be ignored: a failed `take` leaves "abc" whole, hence not empty, and "5x"
  // leaves "x".
  take(text, value);
  return text.empty();
}

char* writeDouble(char* out, double value) {
  constexpr double exactIntegers = 1e15;
  char* const limit = out + longestDouble;
  // Whole numbers below 1e15 in size take the integer route, which gives the same digits. Zero is
  // left out because the cast would lose the sign of -0.0.
  if (value != 0 && std::abs(value) < exactIntegers && value == std::trunc(value)) {
    return std::to_chars(out, limit, static_cast<std::int64_t>(value)).ptr;
  }
  return std::to_chars(out, limit, value, std::chars_format::general, std::numeric_limits<double>::max_digits10).ptr;
}

std::string doubleToString(double value) {
  char text[longestDouble];
  return {text, writeDouble(text, value)};
}

std::string doubleToString15(double value) {
  std::string text = doubleToString(value);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    // The locale's separator may take more than one byte, so it is spliced in as a string.
    text.replace(point, 1, nl_langinfo(RADIXCHAR));
  }
  return text;
}

bool isBool(std::string_view text) { return stringToBool(text) || sicmp(text, "false"); }

bool stringToBool(std::string_view text) { return sicmp(text, "true"); }

double dateToDouble(std::string_view text, bool date1904) {
  DateTime date;
  double seconds = 0;
  bool hasHour = false;
  if (text.find('-') != std::string_view::npos && take(text, date.year)) {
    // The chain stops at the first part that is missing, and later fields keep their defaults.
    // "2024-03-05" has no hour, so the time is skipped below.
    hasHour = takeAfter('-', text, date.month) && takeAfter('-', text, date.day) && takeAfter('T', text, date.hour);
  } else {
    hasHour = text.find(':') != std::string_view::npos && take(text, date.hour);
    if (!hasHour) return -1;
  }
  // A time without seconds, such as "12:30", keeps its minute. The bound also turns away infinity
  // and NaN, which cannot be cast to int.
  if (hasHour && takeAfter(':', text, date.minute) && takeAfter(':', text, seconds) &&
      std::abs(seconds) < std::numeric_limits<int>::max()) {
    date.second = static_cast<int>(seconds);
    // Rounds the fraction to the nearest millisecond: 15.5 seconds give 15 and 500.
    date.msec = static_cast<int>((seconds - std::floor(seconds)) * 1000 + 0.5);
  }
  return ExcelUtil::datePack(date, date1904);
}

std::string_view errorToString(int error) {
  for (const ErrorText& known : errorTexts) {
    if (known.error == error) return known.text;
  }
  return error == ERRORTYPE_NOERROR ? "#NOERROR!" : "";
}

std::optional<ErrorType> stringToError(std::string_view text) {
  for (const ErrorText& known : errorTexts) {
    if (known.text == text) return known.error;
  }
  return std::nullopt;
}

}  // namespace celvo::Converter
