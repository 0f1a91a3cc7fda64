#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace celvo {

struct SheetLimits;

/// An A1 address, counted from 0. A row of -1 makes it a whole column, a column of -1 a whole row.
struct Address {
  int row = -1;
  int col = -1;
  bool rowRelative = true;
  bool colRelative = true;

  bool operator==(const Address&) const = default;
  bool isCell() const { return row >= 0 && col >= 0; }

  /// Stores the parts through a caller's output pointers, which may be null.
  void output(int* rowOut, int* colOut, bool* rowRelativeOut, bool* colRelativeOut) const;
};

/// A plain reference: both corners are cells, whole columns or whole rows. A single cell is both corners.
struct Area {
  Address first;
  Address last;
};

/// A date and time of day. A year, month and day of 0 make it a time alone.
struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int msec = 0;

  bool operator==(const DateTime&) const = default;
};

/// The spreadsheet rules that both file families share.
namespace ExcelUtil {

/// Appends the letters of a column: "A" for 0, "AA" for 26.
void makeCol(std::string& out, int col);

/// "B3" or "$B$3"; a row or column of -1 is left out. Throws for a place outside an XML sheet.
std::string rowColToAddr(int row, int col, bool rowRelative = true, bool colRelative = true);
inline std::string rowColToAddr(const Address& address) {
  return rowColToAddr(address.row, address.col, address.rowRelative, address.colRelative);
}

/// Reads any text as an address, as far as it goes; a missing row or column is -1. Throws for a row that is no int.
Address addrToRowCol(std::string_view text);

/// Reads exactly "B3", "$B" or "3", in either case and inside an XML sheet; nothing for any other text.
std::optional<Address> parseAddress(std::string_view text);

/// Reads exactly "B3", "$B$3:D5", "B:D" or "3:5".
std::optional<Area> parseArea(std::string_view text);

/// Throws for an empty name and for characters that a sheet's name must not hold; the length is not tested.
void checkSheetName(std::string_view name);

/// Throws for a defined name that formulas could not use, [MS-XLS] 2.4.150: one that starts with a character other
/// than a letter, "_" or a backslash, that holds a character other than these, digits, "." and "?", or that reads as a
/// cell of `limits` in the A1 or R1C1 style (R and C alone included). Any character beyond ASCII counts as a letter.
void checkDefinedName(std::string_view name, SheetLimits limits);

/// Where one of `count` sheets stands once it has moved in front of the one at `dstIndex`, or to the end. Throws for a
/// bad index, and for a move that changes nothing.
int indexAfterMove(int srcIndex, int dstIndex, int count);

/// What is left of `first`..`last` once `delFirst`..`delLast` are removed and the rest has moved up. False, with the
/// outputs unchanged, when nothing is left.
bool subtractRange(int first, int last, int delFirst, int delLast, int* newFirst, int* newLast);

/// The serial day number of a date; fields beyond their range carry.
double datePack(const DateTime& date, bool date1904);

/// Nothing for a value outside the years 100 to 9999.
std::optional<DateTime> dateUnpack(double value, bool date1904);

/// `dateUnpack` through a caller's output pointers, which may be null.
bool dateUnpack(double value, int* year, int* month, int* day, int* hour, int* minute, int* second, int* msec,
                bool date1904);

/// Pixels as English Metric Units; 0 for a resolution below 1.
constexpr std::int64_t pxToEMU(int px, int dpi) { return dpi < 1 ? 0 : std::int64_t{px} * 914400 / dpi; }

/// The 16-bit verifier of a sheet's password ([MS-OFFCRYPTO] 2.3.7.1), over a narrow password's bytes as given and a
/// wide one's in UTF-8.
std::uint16_t passwordCode(std::string_view password);
std::uint16_t passwordCode(std::wstring_view password);

/// The verifier of a caller's password; nothing for null.
template <class Ch>
std::optional<std::uint16_t> verifierOf(const Ch* password) {
  return password ? std::optional(passwordCode(password)) : std::nullopt;
}

}  // namespace ExcelUtil
}  // namespace celvo
