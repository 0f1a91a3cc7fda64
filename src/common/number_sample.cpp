#include "common/number_sample.h"

#include <celvo/enums.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "common/date_format.h"
#include "common/unicode.h"

namespace celvo {
namespace {

constexpr std::size_t longestSample = 999;

std::string printed(double value, std::chars_format format, int precision) {
  char text[longestSample];
  return {text, std::to_chars(text, std::end(text), value, format, precision).ptr};
}

std::string wholePart(double value) {
  constexpr double largest = 9.2e18;
  return std::to_string(std::isnan(value) ? 0 : static_cast<long long>(std::clamp(value, -largest, largest)));
}

std::string twoDecimals(double value) { return printed(value, std::chars_format::fixed, 2); }

/// The next two leave room for thousands separators and `extra` more characters.
std::string groupedWhole(double value, std::size_t extra) {
  std::string text = wholePart(value);
  return text.append(text.size() / 3 + extra, ' ');
}

std::string groupedDecimal(double value, std::size_t extra) {
  std::string text = twoDecimals(value);
  return text.append((text.size() - 3) / 3 + extra, ' ');
}

std::string builtInSample(double value, int numFormat) {
  constexpr std::size_t currencyRoom = 7;
  constexpr std::size_t parenthesesRoom = 3;
  constexpr std::size_t accountingRoom = 9;
  // clang-format off
  switch (numFormat) {
    case NUMFORMAT_GENERAL:                   return printed(value, std::chars_format::general, 10);
    case NUMFORMAT_INTEGER:                   return wholePart(value);
    case NUMFORMAT_DECIMAL:                   return twoDecimals(value);
    case NUMFORMAT_THOUSANDS:                 return groupedWhole(value, 0);
    case NUMFORMAT_THOUSANDSDECIMAL:          return groupedDecimal(value, 0);
    case NUMFORMAT_CURRENCY:
    case NUMFORMAT_CURRENCYRED:               return groupedWhole(value, currencyRoom);
    case NUMFORMAT_CURRENCYDECIMAL:
    case NUMFORMAT_CURRENCYDECIMALRED:        return groupedDecimal(value, currencyRoom);
    case NUMFORMAT_PERCENT:                   return wholePart(value) + "00%";
    case NUMFORMAT_PERCENTDECIMAL:            return twoDecimals(value * 100) + '%';
    case NUMFORMAT_FRACTION:                  return wholePart(value) + " 0/0";
    case NUMFORMAT_FRACTIONTWODIGITS:         return wholePart(value) + " 00/00";
    case NUMFORMAT_DATE:                      return "00/00/0000";
    case NUMFORMAT_DAYMONTHYEAR:              return "00/mmm/00";
    case NUMFORMAT_DAYMONTH:                  return "00/mmm";
    case NUMFORMAT_MONTHYEAR:                 return "mmm/00";
    case NUMFORMAT_TIMEAMPM:                  return "00:00 AM";
    case NUMFORMAT_TIMESECONDSAMPM:           return "00:00:00 AM";
    case NUMFORMAT_TIME:
    case NUMFORMAT_MINUTESSECONDS:            return "00:00";
    case NUMFORMAT_TIMESECONDS:               return "00:00:00";
    case NUMFORMAT_DATETIME:                  return "00/00/0000 00:00";
    case NUMFORMAT_PARENTHESES:
    case NUMFORMAT_PARENTHESESRED:            return groupedWhole(value, parenthesesRoom);
    case NUMFORMAT_PARENTHESESDECIMAL:
    case NUMFORMAT_PARENTHESESDECIMALRED:     return groupedDecimal(value, parenthesesRoom);
    case NUMFORMAT_ACCOUNTING:
    case NUMFORMAT_ACCOUNTINGCURRENCY:        return groupedWhole(value, accountingRoom);
    case NUMFORMAT_ACCOUNTINGDECIMAL:
    case NUMFORMAT_ACCOUNTINGCURRENCYDECIMAL: return groupedDecimal(value, accountingRoom);
    case NUMFORMAT_ELAPSEDTIME:               return "0000000:00:00";
    case NUMFORMAT_MINUTESSECONDSTENTHS:      return "00:00,0";
    case NUMFORMAT_ENGINEERING:               return "00,0E+0";
    case NUMFORMAT_TEXT:                      return wholePart(value).substr(0, 12);
    default:                                  break;
  }
  // clang-format on
  std::string scientific = printed(value, std::chars_format::scientific, 2);
  std::transform(scientific.begin(), scientific.end(), scientific.begin(), toAsciiUpper);
  return scientific;
}

std::string_view maxSectionCustomFormat(std::string_view code) {
  std::string_view longest;
  bool inQuotes = false;
  for (std::size_t start = 0, end = 0; end <= code.size(); ++end) {
    if (end < code.size() && code[end] == '"') inQuotes = !inQuotes;
    if (end < code.size() && (inQuotes || code[end] != ';')) continue;
    const std::string_view section = code.substr(start, end - start);
    if (codePointCount(section) > codePointCount(longest)) longest = section;
    start = end + 1;
  }
  return longest;
}

/// Counts the date and time letters between two literals, and writes what they would show.
class DateLetters {
 public:
  bool count(char c) {
    const std::size_t field = letters.find(c);
    if (field != std::string_view::npos) ++counts_[field];
    return field != std::string_view::npos;
  }

  void flush(std::string& out) {
    for (std::size_t field = 0; field < letters.size(); ++field) out += sample(letters[field], counts_[field]);
    counts_ = {};
  }

 private:
  static constexpr std::string_view letters = "mdhs";

  static std::string sample(char letter, std::size_t count) {
    if (count == 1 || count == 2) return "00";
    if (count == 3 && (letter == 'm' || letter == 'd')) return "000";
    if (count == 4 && letter == 'm') return "September";
    if (count == 4 && letter == 'd') return "Wednesday";
    if (count == 5 && letter == 'm') return "D";
    return std::string(count, letter);
  }

  std::array<std::size_t, letters.size()> counts_{};
};

/// Drops a section's quotes, fills and brackets (but for a currency symbol), and spells out its dates and times.
std::string normalizeCustomFormat(std::string_view section) {
  std::string pattern;
  DateLetters dateLetters;
  bool inQuotes = false;
  bool inBrackets = false;
  bool inCurrency = false;
  for (const char c : section) {
    if (!inQuotes && (c == '[' || c == ']')) {
      inBrackets = c == '[';
      inCurrency = inCurrency && inBrackets;
    } else if (inBrackets && c == (inCurrency ? '-' : '$')) {
      inCurrency = !inCurrency;
    } else if (!inBrackets && c == '"') {
      inQuotes = !inQuotes;
    } else if ((!inBrackets || inCurrency) && !dateLetters.count(c) && c != '_' && c != '*') {
      dateLetters.flush(pattern);
      pattern += c;
    }
  }
  dateLetters.flush(pattern);
  return pattern;
}

std::string customSample(double value, std::string_view code) {
  const std::string whole = wholePart(value);
  std::string sample;
  bool wholePrinted = false;
  bool afterPoint = false;
  std::size_t zerosToSkip = 0;
  for (const char c : normalizeCustomFormat(maxSectionCustomFormat(code))) {
    afterPoint = afterPoint || c == '.';
    if (c == '0' && !afterPoint && zerosToSkip > 0) {
      --zerosToSkip;
    } else if ((c == '#' || c == '0' || c == '.') && !wholePrinted) {
      sample += c == '.' ? whole + '.' : whole;
      wholePrinted = true;
      zerosToSkip = whole.size() - (c == '0' ? 1 : 0);
    } else if (c == ',' && wholePrinted) {
      sample.append(whole.size() / 3, ' ');
    } else if (c == '%') {
      sample += "00%";
    } else if (c != '\\' && c != '#') {
      sample += c;
    }
  }
  return codePointCount(sample) > longestSample ? std::string() : sample;
}

}  // namespace

std::string numberSample(double value, int numFormat, std::string_view code) {
  return isBuiltInNumFormat(numFormat) ? builtInSample(value, numFormat) : customSample(value, code);
}

}  // namespace celvo
