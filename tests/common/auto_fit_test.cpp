/*
 * Pins down the text widths behind column fitting, from single characters up to blocks of rows.
 * Character extents add up to line widths, and the widest cell of a block decides its minimum
 * width. Number samples only have to match the formatted value in width, so their digits may
 * differ from it.
 */
#include "common/auto_fit.h"

#include <gtest/gtest.h>

#include <array>

#include "common/font_widths.h"
#include "common/number_sample.h"

namespace celvo::test {
namespace {

TEST(FontWidths, MatchTheScreenWidthsOfCommonCharacters) {
  // Widths follow the order of the string indexed below: in Calibri 11, 0 takes 7 pixels, A 9, W
  // 13, i 4 and a space 3.
  const std::pair<FitFont, std::array<int, 5>> cases[] = {
      {{"Calibri", 11}, {7, 9, 13, 4, 3}},     {{"Calibri", 12}, {8, 9, 14, 4, 4}},
      {{"Calibri", 72}, {49, 56, 85, 22, 22}}, {{"Calibri", 11, true}, {7, 9, 14, 4, 3}},
      {{"Arial", 10}, {7, 9, 13, 3, 4}},       {{"Arial", 11}, {8, 9, 15, 3, 4}},
      {{"Arial", 11, true}, {8, 9, 13, 4, 4}},
  };
  for (const auto& [font, widths] : cases) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
      const std::string character(1, "0AWi "[i]);
      EXPECT_EQ(getTextExtentPoint(character, font.name, font.size, font.bold), widths[i]) << font.name << font.size;
    }
  }
}

TEST(AutoFit, MeasuresTheLongestLineOrEstimatesFromTheSize) {
  const AutoFit autoFit(11);
  // The longest line is picked by character count, the first among equals: 12345 is measured, not
  // the wider WWWWW.
  EXPECT_DOUBLE_EQ(autoFit.getStringWidth("1\n12345\nWWWWW", {}), (5 * 7 + 3) / 7.0);
  EXPECT_DOUBLE_EQ(autoFit.getStringWidth("abc", {"Courier", 22}), 4 * 2.5);
  EXPECT_DOUBLE_EQ(autoFit.getStringWidth("日本", {}), 3);
}

TEST(AutoFit, IncludesTheLastRowOfItsArea) {
  const auto digitsAt = [](int row) { return FitCell{{}, std::string(row, '0'), {}, 0, {}}; };
  const AutoFit autoFit(11);
  EXPECT_DOUBLE_EQ(autoFit.calcMinWidth(digitsAt, 2, 4, 0, 9), (4 * 7 + 3) / 7.0);
  // With -1 for both rows the bounds 0 and 9 apply, and 9 is exclusive: row 8 with its eight
  // digits decides.
  EXPECT_DOUBLE_EQ(autoFit.calcMinWidth(digitsAt, -1, -1, 0, 9), (8 * 7 + 3) / 7.0);
  EXPECT_EQ(autoFit.calcMinWidth(digitsAt, 9, 20, 0, 9), -1);
}

TEST(NumberSample, IsAsWideAsTheFormattedNumber) {
  const std::pair<int, const char*> builtIn[] = {
      {0, "1234.5"}, {3, "1234 "}, {4, "1234.50 "}, {10, "123450.00%"}, {11, "1.23E+03"}, {37, "1234    "},
  };
  for (const auto& [id, sample] : builtIn) EXPECT_EQ(numberSample(1234.5, id, ""), sample);
  // Separators become trailing spaces, the longer section wins, and a month takes the longest
  // name.
  const std::pair<const char*, const char*> custom[] = {
      {"0.00;[Red]-0.00", "-1234.00"}, {"dd/mm/yyyy", "1234//yyyy"},      {"mmmm", "September"},
      {"#,##0.0%", "1234 .000%"},      {"[$€-407]\\ 000000", "€ 123400"}, {"", ""},
  };
  for (const auto& [code, sample] : custom) EXPECT_EQ(numberSample(1234.5, 164, code), sample) << code;
}

}  // namespace
}  // namespace celvo::test
