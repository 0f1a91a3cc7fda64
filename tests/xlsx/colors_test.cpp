/*
 * Checks how a color element of the styles is turned into a palette index or, in RGB mode, into a
 * plain color value. The source can be an rgb attribute, an index, or a theme color with a tint,
 * and a palette given in the file takes precedence over the built-in one. Where no answer exists,
 * the result is COLOR_NONE.
 */
#include "styles_fixture.h"
#include "support/failures.h"
#include "xlsx/styles/theme.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view themeXml =
    R"(<theme xmlns="http://schemas.openxmlformats.org/drawingml/2006/main"><themeElements><clrScheme>)"
    R"(<dk1><sysClr val="windowText" lastClr="000000"/></dk1><lt1><sysClr val="window" lastClr="FFFFFF"/></lt1>)"
    R"(<dk2><sysClr val="window" lastClr="FFFFFF"/></dk2><accent1><srgbClr val="4F81BD"/></accent1>)"
    R"(</clrScheme></themeElements></theme>)";

class XmlColors : public StylesFixture {
 protected:
  int read(const std::string& attributes, bool rgbMode) {
    // The element is built under the root of the styles, and the mode is set anew for each call,
    // so reads don't depend on their order.
    const auto document = ooxml::Document::fragment(styles->root(), "<color " + attributes + "/>");
    styles->colors().setRgbMode(rgbMode);
    return styles->colors().colorFromXML(document.root().child());
  }
};

TEST_F(XmlColors, ReadInBothModes) {
  ooxml::MemorySource source(themeXml);
  const XMLTheme theme(source);
  // Without a theme there is nothing to look the color up in.
  EXPECT_EQ(read(R"(theme="0")", true), COLOR_NONE);
  styles->colors().setTheme(&theme);

  // Each case is read as an index, then as RGB. With rgb, the alpha matters for the index:
  // FF000080 finds 18, 00000080 finds none. An rgb wins over indexed. Theme 0 is the light color
  // and 1 the dark one, although dk1 comes first in the markup. A tint of -0.15 on white gives 255
  // * 0.85 = 216.75, cut to 216; a NaN tint changes nothing and a huge negative one ends at black.
  const struct {
    const char* attributes;
    int index;
    int rgb;
  } cases[] = {
      {R"(rgb="FF000080")", 18, 0x000080},
      {R"(rgb="00000080")", COLOR_NONE, 0x000080},
      {R"(rgb="993366")", 25, 0x993366},
      {R"(rgb="ff123456" indexed="10")", COLOR_NONE, 0x123456},
      {R"(indexed="2")", 2, 0xFF0000},
      {R"(indexed="63")", 63, 0x333333},
      {R"(indexed="64")", 64, COLOR_NONE},
      {R"(auto="1")", COLOR_NONE, COLOR_NONE},
      {R"(theme="0")", COLOR_WHITE, 0xFFFFFF},
      {R"(theme="1" tint="NaN")", COLOR_BLACK, 0x000000},
      {R"(theme="3")", COLOR_NONE, COLOR_NONE},
      {R"(theme="12")", COLOR_NONE, COLOR_NONE},
      {R"(theme="4" tint="0.3999755851924192")", COLOR_NONE, colorPack(149, 179, 215)},
      {R"(theme="4" tint="-0.249977111117893")", COLOR_NONE, colorPack(54, 96, 146)},
      {R"(theme="0" tint="-0.1499984740745262")", COLOR_NONE, colorPack(216, 216, 216)},
      {R"(theme="4" tint="-1e300")", COLOR_NONE, 0x000000},
  };
  for (const auto& [attributes, index, rgb] : cases) {
    EXPECT_EQ(read(attributes, false), index) << attributes;
    EXPECT_EQ(read(attributes, true), rgb) << attributes;
  }
  EXPECT_EQ(test::failureOf([&] { read(R"(rgb="FF00")", true); }), "rgb color is invalid");
}

TEST_F(XmlColors, TheFilesOwnPaletteComesFirst) {
  loadStyles(R"(<colors><indexedColors><rgbColor rgb="00112233"/><rgbColor rgb="445566"/><rgbColor rgb="77"/>)"
             R"(</indexedColors></colors>)");
  EXPECT_EQ(read(R"(indexed="0")", true), 0x112233);
  EXPECT_EQ(read(R"(indexed="1")", true), 0x445566);
  // A broken palette entry yields no color and no exception, but it still holds its place: index
  // 3, past the end of the file's list, falls back to the built-in palette.
  EXPECT_EQ(read(R"(indexed="2")", true), COLOR_NONE);
  EXPECT_EQ(read(R"(indexed="3")", true), 0x00FF00);
}

}  // namespace
}  // namespace celvo::xlsx
