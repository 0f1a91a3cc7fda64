/*
 * Tests conversions of single values: numbers and dates from and to text, date serials, cell
 * addresses, sheet names, row bands, password verifiers and column widths. Most tests check both
 * directions or set a limit beside the first value past it. Failures come in several forms, an
 * exception, an empty optional or a special number, and the tests fix which one belongs to which
 * function.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "common/converter.h"
#include "common/date_format.h"
#include "common/excel_util.h"
#include "common/units.h"
#include "support/failures.h"

namespace celvo::test {
namespace {

using namespace Converter;
using namespace ExcelUtil;

TEST(Converter, DoublesPrintAsTheCLibraryDoes) {
  for (const double value : {0.0, -0.0, 1.0, -12.0, 0.1, 2.5, 999999999999999.0, 1e15, 1e17, 1e20, 1.5e-7, -4.9e-324}) {
    char expected[40];
    // Seventeen significant digits are enough for any double to be read back exactly; the C
    // library supplies the expected spelling, including the sign of -0.0.
    std::snprintf(expected, sizeof expected, "%.17g", value);
    EXPECT_EQ(doubleToString(value), expected);
  }
}

TEST(Converter, NumbersAreReadAsFarAsTheyGo) {
  EXPECT_EQ(stringToInt(" +12abc"), 12);
  EXPECT_EQ(stringToInt(""), 0);
  EXPECT_EQ(failureOf([] { stringToInt("abc"); }), "can't convert string to int");
  // One more than the largest 32-bit int is refused, whereas doubles out of range below turn into
  // infinity or zero.
  EXPECT_EQ(failureOf([] { stringToInt("2147483648"); }), "can't convert string to int");
  EXPECT_EQ(stringToDouble("12 kg"), 12);
  EXPECT_EQ(stringToDouble("-1e999"), -INFINITY);
  EXPECT_EQ(stringToDouble("1e-999"), 0);
  // The whole text must be a number here, unlike in the reading functions above, which stop at the
  // first foreign character. Empty text counts as a number, a lone space does not.
  for (const char* number : {"1.5e3", "", " +.5"}) EXPECT_TRUE(isDouble(number)) << number;
  for (const char* other : {"1.5x", " ", "1,5", "+-1"}) EXPECT_FALSE(isDouble(other)) << other;
}

TEST(Converter, IsoDatesBecomeSerialNumbers) {
  // The flag selects the 1904 system, whose serials are 1462 lower: 43831 - 1462 = 42369.
  EXPECT_EQ(dateToDouble("2020-01-01T00:00:00", true), 42369);
  EXPECT_EQ(dateToDouble("2020-01-01", false), 43831);
  EXPECT_EQ(dateToDouble("2020-01-01T12:00:00Z", false), 43831.5);
  EXPECT_EQ(dateToDouble("12:00:00", false), 0.5);
  EXPECT_DOUBLE_EQ(dateToDouble("00:00:30.5", false), 30.5 / 86400);
  EXPECT_EQ(dateToDouble("noon", false), -1);
}

TEST(Dates, PackAndUnpackAgreeAroundThePhantomLeapDay) {
  // Serial 60 is 29 February 1900, a day that never existed, and 1 March has to follow as 61. A
  // serial below 1 is a time alone, with zeros for the date.
  const std::pair<double, DateTime> cases[] = {
      {1, {1900, 1, 1}},  {32, {1900, 2, 1}},          {59, {1900, 2, 28}},  {60, {1900, 2, 29}},
      {61, {1900, 3, 1}}, {43831.5, {2020, 1, 1, 12}}, {0.25, {0, 0, 0, 6}}, {2958465, {9999, 12, 31}},
  };
  for (const auto& [serial, date] : cases) {
    EXPECT_EQ(datePack(date, false), serial);
    EXPECT_EQ(dateUnpack(serial, false), date) << serial;
  }
  EXPECT_EQ(datePack({1904, 1, 1}, true), 0);
  EXPECT_EQ(dateUnpack(60, true), (DateTime{1904, 3, 1}));
}

TEST(Dates, FieldsCarryAndAbsurdValuesAreRefused) {
  // Month 15 of 2020 carries into March 2021: 43831 + 366 + 59 = 44256.
  EXPECT_EQ(datePack({2020, 15, 1}, false), 44256);
  EXPECT_GT(datePack({INT_MAX, INT_MAX, INT_MAX}, false), 7e11);
  // The time is about a third of a millisecond short of midnight, so rounding has to carry into
  // the next day.
  EXPECT_EQ(dateUnpack(43831.999999996, false), (DateTime{2020, 1, 2}));
  for (const double value : {2958466.0, -657435.0, std::nan("")}) EXPECT_FALSE(dateUnpack(value, false));
}

TEST(Dates, FormatCodesAreDatesOnlyByTheirOwnLetters) {
  for (const char* code : {"yyyy", "[Red]h:mm", "\"at\" d"}) EXPECT_TRUE(findDateChars(code)) << code;
  // Letters do not count when they are quoted, escaped by a backslash, in a bracketed colour, or
  // behind an underscore or asterisk. An unclosed quote and a final backslash must end the scan
  // cleanly.
  for (const char* code : {"0.0\\ \\m", "#,##0\\ _D_M", "[Red]0", "0\" days\"", "0*s", "0\"open", "0\\"}) {
    EXPECT_FALSE(findDateChars(code)) << code;
  }
}

TEST(Addresses, AreWrittenAndRead) {
  // The flags say whether row and column are relative, row first, so AA$10 has false for its row.
  // Row -1 marks a column alone.
  const std::pair<const char*, Address> cases[] = {
      {"A1", {0, 0}},    {"$B$3", {2, 1, false, false}},   {"AA$10", {9, 26, false}},
      {"ZZ1", {0, 701}}, {"XFD1048576", {1048575, 16383}}, {"C", {-1, 2}},
  };
  for (const auto& [text, address] : cases) {
    EXPECT_EQ(rowColToAddr(address), text);
    EXPECT_EQ(addrToRowCol(text), address) << text;
    EXPECT_EQ(parseAddress(text), address) << text;
  }
  EXPECT_EQ(addrToRowCol("b03"), (Address{2, 1}));
  // Too many letters stop at INT_MAX instead of overflowing.
  EXPECT_EQ(addrToRowCol("ZZZZZZZZZZZZZZZZZZ1").col, INT_MAX);
  EXPECT_EQ(failureOf([] { rowColToAddr(1048576, 0); }), "row must be in range 0-1048575");
  EXPECT_EQ(failureOf([] { rowColToAddr(0, -2); }), "col must be in range 0-16383");
  // An area is read more strictly than an address: a lone column, mixed ends and anything beyond
  // the last row or column are refused.
  for (const char* text : {"", "A", "A0", "XFE1", "A1048577", "A1:B", "A:1", "A1*2", "$$A1"}) {
    EXPECT_FALSE(parseArea(text)) << text;
  }
}

TEST(SheetNames, AreChecked) {
  // An apostrophe is allowed inside a name but not at either end. failureOf answers ok when
  // nothing is thrown.
  EXPECT_EQ(failureOf([] { checkSheetName("It's 1"); }), "ok");
  EXPECT_EQ(failureOf([] { checkSheetName(""); }), "sheet name can't be empty");
  for (const char* name : {"'Sheet", "Sheet'", "A/B", "Q?", "x]"}) {
    EXPECT_EQ(failureOf([&] { checkSheetName(name); }), "sheet name has an invalid character") << name;
  }
}

TEST(Ranges, LoseARemovedBand) {
  // Rows 4 to 6 go, so what lies behind them moves up by three: of 5 to 8 only 7 and 8 remain, as
  // 4 and 5. If nothing remains, the result is -1, -1.
  const auto left = [](int first, int last) {
    std::pair bounds{-1, -1};
    subtractRange(first, last, 4, 6, &bounds.first, &bounds.second);
    return bounds;
  };
  EXPECT_EQ(left(2, 10), std::pair(2, 7));
  EXPECT_EQ(left(5, 6), std::pair(-1, -1));
  EXPECT_EQ(left(5, 8), std::pair(4, 5));
  EXPECT_EQ(left(0, 5), std::pair(0, 3));
  EXPECT_EQ(left(8, 10), std::pair(5, 7));
}

TEST(Passwords, GiveThePublishedVerifierInBothForms) {
  EXPECT_EQ(passwordCode(""), 0xCE4B);
  EXPECT_EQ(passwordCode("password"), 0x83AF);
  // The umlaut is one wide character but two bytes of UTF-8, so both forms must be brought to the
  // same encoding before hashing.
  EXPECT_EQ(passwordCode(L"pässword"), passwordCode("pässword"));
}

TEST(Units, ColumnWidthsConvert) {
  using namespace ExcelUnitsConverter;
  // With digits 7 pixels wide, a width of one or more adds 5 pixels: 8.43 * 7 + 5 is about 64.
  // Below one it is a share of the 12 pixels of a single character, so 0.5 gives 6.
  for (const auto& [chars, px] : {std::pair(8.43, 64), {1, 12}, {0.5, 6}, {0, 0}}) {
    EXPECT_EQ(numCharsToPx(chars, 7), px);
    EXPECT_EQ(pxToNumChars(px, 7), chars);
    EXPECT_EQ(xmlWidthToPx(numCharsToXmlWidth(chars, 7), 7), px);
  }
  // 64 / 7 is cut down to a multiple of 1/256: 2340 / 256 = 9.140625.
  EXPECT_EQ(numCharsToXmlWidth(8.43, 7), 9.140625);
  EXPECT_EQ(numCharsToPx(1e300, 7), INT_MAX);
}

}  // namespace
}  // namespace celvo::test
