/*
 * Drives a stylesheet through the format and font handles that callers hold, then compares the
 * markup it produces. A test starts either from the fixture's new styles or from loadStyles, which
 * replaces the whole Styles object, so handles are taken after the load. Setters act on entries
 * that formats refer to by index, and xmlOf shows which entry was changed or added. Refusals come
 * in two forms: a false or ignored call that leaves the message at "ok", and a failure whose text
 * failureOf returns.
 */
#include "styles_fixture.h"
#include "support/failures.h"

namespace celvo::xlsx {
namespace {

using test::failureOf;
using XmlStyles = StylesFixture;

// The new format sits at index 1 behind the default one and has border 1 to itself. The values out
// of range, the automatic colour and COLOR_NONE change nothing and report nothing, so just the
// wrap and hidden settings show.
TEST_F(XmlStyles, ANewFormatHasItsOwnBorderAndOnlyTheApplyFlagsOfWhatWasSet) {
  IFormatT<char>* added = newFormat();
  EXPECT_EQ(xmlOf("cellXfs", 1), R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0"/>)");

  added->setWrap(true);
  added->setHidden(true);
  added->setIndent(-1);
  added->setNumFormat(-1);
  added->setFillPattern(static_cast<FillPattern>(19));
  added->setPatternForegroundColor(COLOR_AUTOMATIC);
  added->setBorderLeftColor(COLOR_NONE);
  EXPECT_FALSE(added->setRotation(181));
  EXPECT_EQ(xmlOf("cellXfs", 1), R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0">)"
                                 R"(<alignment wrapText="1"/><protection hidden="1"/></xf>)");

  // The second diagonal replaces the first instead of adding to it. Border style 14 is written as
  // "none", unlike fill pattern 19 above, which is ignored. The left side was set last but stands
  // before the top, since sides keep a fixed order.
  added->setBorderDiagonal(BORDERDIAGONAL_BOTH);
  added->setBorderDiagonal(BORDERDIAGONAL_UP);
  added->setBorderTop(static_cast<BorderStyle>(14));
  added->setBorderLeftColor(COLOR_RED);
  EXPECT_EQ(xmlOf("borders", 1),
            R"(<border diagonalUp="1"><left><color indexed="10"/></left><top style="none"/></border>)");
  EXPECT_EQ(message(), "ok");
}

// Both formats share fill 2 and border 1. The first change to format 0 copies the border to index
// 2, and the next one edits that copy, so three borders remain and format 1 still reads none at
// the top. A gradient reads as no pattern, and setting a pattern puts a new fill at index 3.
TEST_F(XmlStyles, ChangingASharedBorderOrFillLeavesTheOtherFormatsAlone) {
  loadStyles(R"(<fills count="3"><fill/><fill/><fill><gradientFill degree="90"/></fill></fills>)"
             R"(<borders count="2"><border/><border><left style="thin"/></border></borders>)"
             R"(<cellXfs><xf fillId="2" borderId="1"/><xf fillId="2" borderId="1"/></cellXfs>)");
  EXPECT_EQ(format(0)->fillPattern(), FILLPATTERN_NONE);
  format(0)->setBorderTop(BORDERSTYLE_THICK);
  format(0)->setBorderRight(BORDERSTYLE_HAIR);
  format(0)->setFillPattern(FILLPATTERN_SOLID);

  EXPECT_EQ(xmlOf("borders"), R"(<borders count="3"><border/><border><left style="thin"/></border><border>)"
                              R"(<left style="thin"/><right style="hair"/><top style="thick"/></border></borders>)");
  EXPECT_EQ(xmlOf("fills", 2), R"(<fill><gradientFill degree="90"/></fill>)");
  EXPECT_EQ(xmlOf("fills", 3), R"(<fill><patternFill patternType="solid"/></fill>)");
  EXPECT_EQ(format(1)->borderTop(), BORDERSTYLE_NONE);

  // Clearing the pattern drops the red as well, so the new pattern shows the system colour. The
  // three calls together add one fill to the four that were there.
  format(0)->setPatternForegroundColor(COLOR_RED);
  format(0)->setFillPattern(FILLPATTERN_NONE);
  format(0)->setFillPattern(FILLPATTERN_GRAY125);
  EXPECT_EQ(format(0)->patternForegroundColor(), COLOR_SYSTEMFOREGROUND);
  EXPECT_EQ(styles->fills().size(), 5U);
}

// Strict markup says start and end where the transitional form says left and right. The right side
// goes into a copy at index 2, even though one format alone uses border 1.
TEST_F(XmlStyles, AStrictBookCallsItsSidesStartAndEnd) {
  loadStyles(
      R"(<borders><border/><border><start style="double"/></border></borders><cellXfs><xf borderId="1"/></cellXfs>)",
      ooxml::Flavour::strict);
  EXPECT_EQ(format(0)->borderLeft(), BORDERSTYLE_DOUBLE);
  format(0)->setBorderRight(BORDERSTYLE_THIN);
  EXPECT_EQ(xmlOf("borders", 2), R"(<border><start style="double"/><end style="thin"/></border>)");
}

// With no font list there is nothing to add to, so font calls fail, yet a format can still be
// added. It states fontId 0 but returns a null font.
TEST_F(XmlStyles, AnEmptyStylesheetRefusesFontsAndKeepsTheReservedPlacesFree) {
  loadStyles("");
  EXPECT_EQ(failureOf([&] { format(0); }), "index is out of range");
  EXPECT_EQ(failureOf([&] { newFont(); }), "fonts are not found");
  EXPECT_EQ(failureOf([&] { styles->setDefaultFont("Arial", 9); }), "fonts are not found");

  IFormatT<char>* added = newFormat();
  // The fill gets index 2 although the sheet had no fills: 0 and 1 are the places SpreadsheetML
  // reserves for no fill and gray125.
  added->setFillPattern(FILLPATTERN_SOLID);
  EXPECT_EQ(added->font(), nullptr);
  // Format 0 is what cells without a format show, so the first one added comes after a plain one.
  EXPECT_EQ(styles->formatSize(), 2);
  EXPECT_EQ(xmlOf("cellXfs", 0), R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)");
  EXPECT_EQ(xmlOf("cellXfs", 1), R"(<xf numFmtId="0" fontId="0" fillId="2" borderId="1" xfId="0" applyFill="1"/>)");
}

// The Choice requires something that is not understood, so the Fallback's bold font takes index 0
// and the italic one follows at 1. Counting the wrapper or the Choice would shift the fonts that
// formats refer to.
TEST_F(XmlStyles, AnEntryOfferedWithAFallbackTakesItsPlaceInTheList) {
  loadStyles(R"(<fonts><mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">)"
             R"(<mc:Choice Requires="other"><font/></mc:Choice><mc:Fallback><font><b/></font></mc:Fallback>)"
             R"(</mc:AlternateContent><font><i/></font></fonts>)");
  ASSERT_EQ(styles->fontSize(), 2U);
  EXPECT_TRUE(font(0)->bold());
  EXPECT_TRUE(font(1)->italic());
}

TEST_F(XmlStyles, FormatsAndFontsHaveALimitAndACopyKeepsTheRefusalOfItsFont) {
  while (styles->fontSize() < 65430) styles->addFont();
  EXPECT_EQ(failureOf([&] { newFont(); }), "too many different fonts");
  // Copying a format also copies its font, which is refused here. The format is still made, with
  // its alignment, and the message tells of the font.
  format(0)->setAlignH(ALIGNH_RIGHT);
  EXPECT_EQ(newFormat(format(0))->alignH(), ALIGNH_RIGHT);
  EXPECT_EQ(message(), "too many different fonts");

  while (styles->formatSize() < 65430) styles->addFormat();
  EXPECT_EQ(failureOf([&] { newFormat(); }), "too many different cell formats");
  EXPECT_EQ(styles->formatSize(), 65430U);
}

// The second Styles shares the context but not the entries, so an index from it would point at the
// wrong one. A conditional format's font is refused as well, though it belongs to the same Styles,
// and format 0 keeps its font.
TEST_F(XmlStyles, HandlesFromElsewhereAreRefused) {
  Styles other(context, ooxml::Flavour::transitional);
  EXPECT_EQ(styles->getStyleID(newFormat()), 1U);
  EXPECT_EQ(failureOf([&] { styles->getStyleID(formatHandle<char>(other, 0)); }),
            "format is not found (perhaps it is defined before loading a file)");
  EXPECT_FALSE(format(0)->setFont(fontHandle<char>(other, 0)));
  EXPECT_FALSE(format(0)->setFont(addConditionalFormat<char>(*styles)->font()));
  EXPECT_EQ(format(0)->font(), font(0));
}

TEST_F(XmlStyles, CustomNumberFormatsFillTheGapsAndAvoidTheIdsOfDifferentialFormats) {
  loadStyles(R"(<numFmts><numFmt numFmtId="164" formatCode="a"/><numFmt numFmtId="166" formatCode="b"/></numFmts>)"
             R"(<dxfs><dxf><numFmt numFmtId="168" formatCode="c"/></dxf></dxfs>)");
  NumberFormats& formats = styles->numberFormats();
  // Code "a" is found again at 164, while "A" counts as a different code. New codes get 167 and
  // then 169, because 168 belongs to the differential format. The gap at 165 is what getNumFmtId
  // reports.
  EXPECT_EQ(formats.addCustomNumFormat("a"), 164);
  EXPECT_EQ(formats.addCustomNumFormat("A"), 167);
  EXPECT_EQ(formats.addCustomNumFormat("c"), 169);
  EXPECT_EQ(formats.getNumFmtId(), 165U);
  EXPECT_EQ(formats.customNumFormat(168), std::nullopt);

  // Uses up the ids through 392, the last one given out; the next code is refused.
  for (int id = 170; id <= 392; ++id) ASSERT_EQ(formats.addCustomNumFormat(std::to_string(id)), id);
  EXPECT_EQ(failureOf([&] { formats.addCustomNumFormat("more"); }), "maximum number of custom formats is exceeded");
}

// Number format 200 has no code in the sheet, so the copy falls back to 0. The fill keeps its
// theme and tint, while the font's indexed colour is written as rgb and its family is left out,
// without switching the book to rgb mode.
TEST_F(XmlStyles, ACopyKeepsThemeColoursAndDropsANumberFormatWithoutACode) {
  loadStyles(R"(<fonts><font><color indexed="10"/><b/><family val="2"/></font></fonts>)"
             R"(<fills><fill/><fill/><fill><patternFill patternType="solid"><fgColor theme="4" tint="0.5"/>)"
             R"(</patternFill></fill></fills><cellXfs><xf numFmtId="200" fontId="0" fillId="2"/></cellXfs>)");
  EXPECT_EQ(newFormat(format(0))->numFormat(), 0);
  EXPECT_EQ(xmlOf("fills", 3), xmlOf("fills", 2));
  EXPECT_EQ(xmlOf("fonts", 1), R"(<font><color rgb="FFFF0000"/><b/></font>)");
  EXPECT_FALSE(styles->colors().rgbMode());
}

// Size 11 and Calibri are read although the element does not state them. Setting bold twice gives
// one element, and the automatic colour takes the red out again. Underline 7 is written as a plain
// u, which reads as single, and a name that is not valid UTF-8 returns false.
TEST_F(XmlStyles, AFontStatesOnlyWhatWasSetInTheOrderOfSetting) {
  IFontT<char>* added = newFont();
  EXPECT_EQ(added->size(), 11);
  EXPECT_STREQ(added->name(), "Calibri");

  added->setBold(true);
  added->setBold(true);
  added->setColor(COLOR_RED);
  added->setColor(COLOR_AUTOMATIC);
  added->setScript(static_cast<Script>(3));
  added->setUnderline(static_cast<Underline>(7));
  added->setSize(9);
  EXPECT_FALSE(added->setName("\xFF"));
  EXPECT_EQ(xmlOf("fonts", 1), R"(<font><b/><u/><sz val="9"/></font>)");
  EXPECT_EQ(added->underline(), UNDERLINE_SINGLE);
  EXPECT_EQ(added->color(), COLOR_BLACK);
  EXPECT_EQ(message(), "ok");
}

// Of the two vertAlign elements the subscript counts, 10.5 reads as 10, and an rgb value of two
// digits reads as no colour.
TEST_F(XmlStyles, ALoadedFontReadsItsOddElementsAndLosesItsSchemeWithItsName) {
  loadStyles(R"(<fonts><font><b val="0"/><u val="none"/><vertAlign val="baseline"/><vertAlign val="subscript"/>)"
             R"(<sz val="10.5"/><color rgb="12"/><name val="Calibri"/><scheme val="minor"/></font></fonts>)");
  EXPECT_FALSE(font(0)->bold());
  EXPECT_EQ(font(0)->underline(), UNDERLINE_NONE);
  EXPECT_EQ(font(0)->script(), SCRIPT_SUBSCRIPT);
  EXPECT_EQ(font(0)->size(), 10);
  EXPECT_EQ(font(0)->color(), COLOR_NONE);

  font(0)->setBold(true);
  EXPECT_TRUE(font(0)->bold());
  // Setting the name it already has keeps the scheme. A different name has to remove it, as the
  // scheme ties the font to the theme's.
  font(0)->setName("Calibri");
  EXPECT_TRUE(styles->font(0).element().child("scheme"));
  styles->setDefaultFont("Arial", 8);
  EXPECT_FALSE(styles->font(0).element().child("scheme"));
  EXPECT_STREQ(font(0)->name(), "Arial");
}

TEST_F(XmlStyles, ConditionalFormatsFollowTheLoadedOnesAndReadingLeavesThemEmpty) {
  loadStyles(R"(<dxfs count="1"><dxf/></dxfs>)");
  IConditionalFormatT<char>* added = addConditionalFormat<char>(*styles);
  EXPECT_EQ(styles->handles().conditionalFormats.indexOf(added), 1U);
  EXPECT_EQ(added->customNumFormat(), nullptr);
  EXPECT_EQ(added->borderLeftColor(), COLOR_NONE);
  EXPECT_EQ(added->patternBackgroundColor(), COLOR_SYSTEMBACKGROUND);
  // With no fill yet, setting no pattern writes nothing. Further down the same call writes
  // patternType="none", because the background colour has created a fill by then.
  added->setFillPattern(FILLPATTERN_NONE);
  added->setFillPattern(static_cast<FillPattern>(19));
  added->setBorderColor(COLOR_NONE);
  EXPECT_EQ(xmlOf("dxfs"), R"(<dxfs count="2"><dxf/><dxf/></dxfs>)");

  // Packed colours need rgb mode. The border is set first but written last: font, number format,
  // fill and border keep the order the schema asks for.
  styles->colors().setRgbMode(true);
  added->setBorderTopColor(colorPack(0xFF, 0x80, 0));
  added->setPatternBackgroundColor(colorPack(1, 2, 3));
  added->setFillPattern(FILLPATTERN_NONE);
  added->setNumFormat(NUMFORMAT_DATE);
  added->font()->setItalic(true);
  EXPECT_EQ(xmlOf("dxfs", 1), R"(<dxf><font><i/></font><numFmt numFmtId="14" formatCode="mm-dd-yy"/>)"
                              R"(<fill><patternFill patternType="none"><bgColor rgb="FF010203"/></patternFill></fill>)"
                              R"(<border><top><color rgb="FFFF8000"/></top></border></dxf>)");
}

// Equal codes are not shared between conditional formats. The first one takes 164, then 165 on the
// repeat because 164 is still held while it looks; that frees 164 for the second one.
TEST_F(XmlStyles, EveryCustomCodeOfAConditionalFormatTakesTheLowestFreeId) {
  IConditionalFormatT<char>* first = addConditionalFormat<char>(*styles);
  IConditionalFormatT<char>* second = addConditionalFormat<char>(*styles);
  first->setCustomNumFormat("0.0");
  first->setCustomNumFormat("0.0");
  second->setCustomNumFormat("0.0");
  EXPECT_EQ(first->numFormat(), 165);
  EXPECT_EQ(second->numFormat(), 164);

  // A built-in id replaces the custom code, so 0.0 is gone and 30 reads back as General.
  second->setNumFormat(30);
  EXPECT_STREQ(second->customNumFormat(), "General");
}

}  // namespace
}  // namespace celvo::xlsx
