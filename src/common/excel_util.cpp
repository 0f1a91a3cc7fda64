#include "common/excel_util.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/cell_range.h"
#include "common/converter.h"
#include "common/unicode.h"

namespace celvo {

void Address::output(int* rowOut, int* colOut, bool* rowRelativeOut, bool* colRelativeOut) const {
  setOutput(rowOut, row);
  setOutput(colOut, col);
  setOutput(rowRelativeOut, rowRelative);
  setOutput(colRelativeOut, colRelative);
}

}  // namespace celvo

namespace celvo::ExcelUtil {
namespace {

constexpr int letterCount = 26;

/// The Julian day numbers of the serial number 0.
constexpr int julianDay1900 = 2415019;
constexpr int julianDay1904 = 2416481;

/// The serial number of 1900-02-29, a day that never was but that the 1900 system counts.
constexpr int phantomLeapDay = 60;

/// The formula of Fliegel and Van Flandern.
std::int64_t julianDayOf(std::int64_t year, std::int64_t month, std::int64_t day) {
  const std::int64_t a = (month - 14) / 12;
  return 1461 * (year + 4800 + a) / 4 + 367 * (month - 2 - 12 * a) / 12 - 3 * ((year + 4900 + a) / 100) / 4 + day -
         32075;
}

/// Its inverse.
void setDate(DateTime& date, int julianDay) {
  int t = julianDay + 68569;
  const int n = 4 * t / 146097;
  t -= (146097 * n + 3) / 4;
  const int i = 4000 * (t + 1) / 1461001;
  t = t - 1461 * i / 4 + 31;
  const int j = 80 * t / 2447;
  date.day = t - 2447 * j / 80;
  date.month = j + 2 - 12 * (j / 11);
  date.year = 100 * (n - 49) + i + j / 11;
}

void setSerialDate(DateTime& date, int days, bool date1904) {
  if (date1904) return setDate(date, days + julianDay1904);
  if (days != phantomLeapDay) return setDate(date, days + julianDay1900 + (days < phantomLeapDay ? 1 : 0));
  date.year = 1900;
  date.month = 2;
  date.day = 29;
}

/// Multiplies `fraction`, and takes the whole part out of it.
int takeWhole(double& fraction, int factor) {
  fraction *= factor;
  const int whole = static_cast<int>(fraction);
  fraction -= whole;
  return whole;
}

/// Turns a field that has reached `limit` into 0.
bool overflows(int& field, int limit) {
  if (field != limit) return false;
  field = 0;
  return true;
}

bool takeDollar(std::string_view& text) {
  if (!text.starts_with('$')) return false;
  text.remove_prefix(1);
  return true;
}

/// Drops a run of letters or digits from the front of `text` and returns its value, at most the largest int.
int takeLetters(std::string_view& text) {
  std::int64_t value = 0;
  for (; !text.empty() && isAsciiLetter(text.front()); text.remove_prefix(1)) {
    value = std::min<std::int64_t>(value * letterCount + toAsciiUpper(text.front()) - 'A' + 1, INT_MAX);
  }
  return static_cast<int>(value);
}

int takeDigits(std::string_view& text) {
  std::int64_t value = 0;
  for (; !text.empty() && isAsciiDigit(text.front()); text.remove_prefix(1)) {
    value = std::min<std::int64_t>(value * 10 + text.front() - '0', INT_MAX);
  }
  return static_cast<int>(value);
}

}  // namespace

void makeCol(std::string& out, int col) {
  if (col >= letterCount) makeCol(out, col / letterCount - 1);
  out += static_cast<char>('A' + col % letterCount);
}

std::string rowColToAddr(int row, int col, bool rowRelative, bool colRelative) {
  xmlLimits.check(row == -1 ? 0 : row, col == -1 ? 0 : col);
  std::string text;
  if (col != -1) {
    if (!colRelative) text += '$';
    makeCol(text, col);
  }
  if (row != -1) {
    if (!rowRelative) text += '$';
    text += std::to_string(row + 1);
  }
  return text;
}

Address addrToRowCol(std::string_view text) {
  const std::string_view letters = text.substr(0, text.find_first_of("0123456789"));
  std::int64_t number = 0;
  for (const char c : letters) {
    if (c == '$') continue;
    number = std::clamp<std::int64_t>(number * letterCount + toAsciiUpper(c) - 'A' + 1, -INT_MAX, INT_MAX + 1LL);
  }
  return {.row = Converter::stringToInt(text.substr(letters.size())) - 1,
          .col = static_cast<int>(number - 1),
          .rowRelative = !letters.ends_with('$'),
          .colRelative = !letters.starts_with('$')};
}

std::optional<Address> parseAddress(std::string_view text) {
  Address address;
  bool absolute = takeDollar(text);
  if (const int number = takeLetters(text)) {
    address.col = number - 1;
    address.colRelative = !absolute;
    if (!xmlLimits.holdsCol(address.col)) return std::nullopt;
    if (text.empty()) return address;
    absolute = takeDollar(text);
  }
  address.row = takeDigits(text) - 1;
  address.rowRelative = !absolute;
  if (!text.empty() || !xmlLimits.holdsRow(address.row)) return std::nullopt;
  return address;
}

std::optional<Area> parseArea(std::string_view text) {
  const std::size_t colon = text.find(':');
  const std::optional<Address> first = parseAddress(text.substr(0, colon));
  if (!first) return std::nullopt;
  if (colon == std::string_view::npos) return first->isCell() ? std::optional(Area{*first, *first}) : std::nullopt;
  const std::optional<Address> last = parseAddress(text.substr(colon + 1));
  if (!last || (first->row < 0) != (last->row < 0) || (first->col < 0) != (last->col < 0)) return std::nullopt;
  return Area{*first, *last};
}

void checkSheetName(std::string_view name) {
  if (name.empty()) throw cverror("sheet name can't be empty");
  if (name.starts_with('\'') || name.ends_with('\'') || name.find_first_of("*/:?[\\]") != std::string_view::npos) {
    throw cverror("sheet name has an invalid character");
  }
}

namespace {

/// The number that starts `text`, cut from it; 0 for none, and a number beyond every grid for a long one.
int takeLineNumber(std::string_view& text) {
  int number = 0;
  for (; !text.empty() && isAsciiDigit(text.front()); text.remove_prefix(1)) {
    number = std::min(number * 10 + (text.front() - '0'), 10'000'000);
  }
  return number;
}

bool isA1Cell(std::string_view name, SheetLimits limits) {
  int col = 0;
  for (; !name.empty() && isAsciiLetter(name.front()); name.remove_prefix(1)) {
    col = std::min(col * 26 + (toAsciiUpper(name.front()) - 'A' + 1), 10'000'000);
  }
  const bool hasDigits = !name.empty();
  const int row = takeLineNumber(name);
  return col > 0 && hasDigits && name.empty() && limits.holds(row - 1, col - 1);
}

/// R, C, RC, R2, C3, R2C3: a row or a column given without a number is the current one.
bool isR1C1Reference(std::string_view name, SheetLimits limits) {
  bool row = true;
  bool col = true;
  if (!name.empty() && toAsciiUpper(name.front()) == 'R') {
    name.remove_prefix(1);
    const bool numbered = !name.empty() && isAsciiDigit(name.front());
    row = !numbered || limits.holdsRow(takeLineNumber(name) - 1);
  }
  if (!name.empty() && toAsciiUpper(name.front()) == 'C') {
    name.remove_prefix(1);
    const bool numbered = !name.empty() && isAsciiDigit(name.front());
    col = !numbered || limits.holdsCol(takeLineNumber(name) - 1);
  }
  return name.empty() && row && col;
}

bool isNameCharacter(char c, bool first) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x80 || isAsciiLetter(c) || c == '_' || c == '\\') return true;
  return !first && (isAsciiDigit(c) || c == '.' || c == '?');
}

}  // namespace

void checkDefinedName(std::string_view name, SheetLimits limits) {
  for (size_t i = 0; i < name.size(); ++i) {
    if (!isNameCharacter(name[i], i == 0)) throw cverror("name has an invalid character");
  }
  if (isA1Cell(name, limits) || isR1C1Reference(name, limits)) throw cverror("name can't be a cell reference");
}

int indexAfterMove(int srcIndex, int dstIndex, int count) {
  if (srcIndex < 0 || srcIndex >= count) throw cverror("srcIndex is out of range");
  if (dstIndex < 0 || dstIndex > count) throw cverror("dstIndex is out of range");
  if (dstIndex == srcIndex) throw cverror("there is no sense: srcIndex is equal to dstIndex");
  if (dstIndex == srcIndex + 1) throw cverror("there is no sense: srcIndex is equal to dstIndex - 1");
  return dstIndex > srcIndex ? dstIndex - 1 : dstIndex;
}

bool subtractRange(int first, int last, int delFirst, int delLast, int* newFirst, int* newLast) {
  if (delLast < delFirst) throw cverror("colLast must be greater than or equal to colFirst");
  if (first > last || (first >= delFirst && last <= delLast)) return false;
  const std::int64_t removed = std::int64_t{delLast} - delFirst + 1;
  setOutput(newFirst, first > delLast ? static_cast<int>(first - removed) : std::min(first, delFirst));
  setOutput(newLast, last > delLast ? static_cast<int>(last - removed) : std::min(last, delFirst - 1));
  return true;
}

double datePack(const DateTime& date, bool date1904) {
  const double time = date.hour / 24.0 + date.minute / 1440.0 + date.second / 86400.0 + date.msec / 86400000.0;
  if (date.year < 1 && date.month < 1 && date.day < 1) return time;
  const int extraYears = date.month > 12 ? (date.month - 1) / 12 : 0;
  const std::int64_t year = std::int64_t{date.year} + extraYears;
  const int month = date.month - 12 * extraYears;
  const bool beforePhantomLeapDay = year == 1900 && month < 3;
  const std::int64_t days =
      julianDayOf(year, month, date.day) - (date1904 ? julianDay1904 : julianDay1900) - (beforePhantomLeapDay ? 1 : 0);
  return static_cast<double>(days) + time;
}

std::optional<DateTime> dateUnpack(double value, bool date1904) {
  constexpr double dayBeforeYear100 = -657435;
  constexpr double firstDayOfYear10000 = 2958466;
  constexpr double roundingMargin = 1e-11;
  if (!(value > dayBeforeYear100 && value < firstDayOfYear10000)) return std::nullopt;
  int days = static_cast<int>(value);
  double fraction = value - days + roundingMargin;
  if (fraction >= 1) fraction -= roundingMargin;

  DateTime date;
  date.hour = takeWhole(fraction, 24);
  date.minute = takeWhole(fraction, 60);
  date.second = takeWhole(fraction, 60);
  date.msec = static_cast<int>(fraction * 1000 + 0.5);
  if (overflows(date.msec, 1000) && overflows(++date.second, 60) && overflows(++date.minute, 60) &&
      overflows(++date.hour, 24)) {
    ++days;
  }
  if (days > 0) setSerialDate(date, days, date1904);
  return date;
}

bool dateUnpack(double value, int* year, int* month, int* day, int* hour, int* minute, int* second, int* msec,
                bool date1904) {
  const std::optional<DateTime> date = dateUnpack(value, date1904);
  if (!date) return false;
  setOutput(year, date->year);
  setOutput(month, date->month);
  setOutput(day, date->day);
  setOutput(hour, date->hour);
  setOutput(minute, date->minute);
  setOutput(second, date->second);
  setOutput(msec, date->msec);
  return true;
}

std::uint16_t passwordCode(std::string_view password) {
  constexpr unsigned key = 0xCE4B;
  unsigned verifier = 0;
  for (auto byte = password.rbegin(); byte != password.rend(); ++byte) {
    verifier ^= static_cast<unsigned char>(*byte);
    verifier = (verifier << 1 & 0x7FFF) | (verifier >> 14 & 1);
  }
  return static_cast<std::uint16_t>(verifier ^ password.size() ^ key);
}

std::uint16_t passwordCode(std::wstring_view password) { return passwordCode(fromWide(password)); }

}  // namespace celvo::ExcelUtil
