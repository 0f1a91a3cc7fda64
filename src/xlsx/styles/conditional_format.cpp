/*
 * Reads and edits the number format, border and fill of one differential format directly in its
 * XML element. Getters look elements up with child(), so a missing one reads as a default and
 * nothing is added. Setters use ensure() once there is something to store, but look up only when
 * they remove. Number formats are assigned through the stylesheet's NumberFormats, and colours are
 * read and written in the current mode of the stylesheet's Colors.
 */
#include "xlsx/styles/conditional_format.h"

#include <algorithm>

#include "common/text_limits.h"
#include "xlsx/styles/styles.h"

namespace celvo::xlsx {
namespace {

struct BuiltInFormat {
  int id;
  std::string_view code;
};

// Searched by id, so the order of the rows is free. The backslash in the two-digit fraction keeps
// the compiler from seeing the trigraph for a backslash; the code itself has plain question marks.
// The accounting codes are raw strings because they contain quotes.
constexpr BuiltInFormat builtInFormats[] = {
    {NUMFORMAT_INTEGER, "0"},
    {NUMFORMAT_DECIMAL, "0.00"},
    {NUMFORMAT_THOUSANDS, "#,##0"},
    {NUMFORMAT_THOUSANDSDECIMAL, "#,##0.00"},
    {NUMFORMAT_CURRENCY, "# ##0 $;-# ##0 $"},
    {NUMFORMAT_CURRENCYRED, "# ##0 $;[Red]-# ##0 $"},
    {NUMFORMAT_CURRENCYDECIMAL, "# ##0,00 $;-# ##0,00 $"},
    {NUMFORMAT_CURRENCYDECIMALRED, "# ##0,00 $;[Red]-# ##0,00 $"},
    {NUMFORMAT_PERCENT, "0%"},
    {NUMFORMAT_PERCENTDECIMAL, "0.00%"},
    {NUMFORMAT_SCIENTIFIC, "0.00E+00"},
    {NUMFORMAT_FRACTION, "# ?/?"},
    {NUMFORMAT_FRACTIONTWODIGITS, "# ?\?/??"},
    {NUMFORMAT_DATE, "mm-dd-yy"},
    {NUMFORMAT_DAYMONTHYEAR, "d-mmm-yy"},
    {NUMFORMAT_DAYMONTH, "d-mmm"},
    {NUMFORMAT_MONTHYEAR, "mmm-yy"},
    {NUMFORMAT_TIMEAMPM, "h:mm AM/PM"},
    {NUMFORMAT_TIMESECONDSAMPM, "h:mm:ss AM/PM"},
    {NUMFORMAT_TIME, "h:mm"},
    {NUMFORMAT_TIMESECONDS, "h:mm:ss"},
    {NUMFORMAT_DATETIME, "m/d/yy h:mm"},
    {NUMFORMAT_PARENTHESES, "#,##0 ;(#,##0)"},
    {NUMFORMAT_PARENTHESESRED, "#,##0 ;[Red](#,##0)"},
    {NUMFORMAT_PARENTHESESDECIMAL, "#,##0.00;(#,##0.00)"},
    {NUMFORMAT_PARENTHESESDECIMALRED, "#,##0.00;[Red](#,##0.00)"},
    {NUMFORMAT_ACCOUNTING, R"(_-* # ##0_-;-* # ##0_-;_-* " - "_-;_-@_-)"},
    {NUMFORMAT_ACCOUNTINGCURRENCY, R"(_-* # ##0 $_-;-* # ##0 $_-;_-* " - " $_-;_-@_-)"},
    {NUMFORMAT_ACCOUNTINGDECIMAL, R"(_-* # ##0,00_-;-* # ##0,00_-;_-* " - "??_-;_-@_-)"},
    {NUMFORMAT_ACCOUNTINGCURRENCYDECIMAL, R"(_-* # ##0,00 $_-;-* # ##0,00 $_-;_-* " - "?? $_-;_-@_-)"},
    {NUMFORMAT_MINUTESSECONDS, "mm:ss"},
    {NUMFORMAT_ELAPSEDTIME, "[h]:mm:ss"},
    {NUMFORMAT_MINUTESSECONDSTENTHS, "mmss.0"},
    {NUMFORMAT_ENGINEERING, "##0.0E+0"},
    {NUMFORMAT_TEXT, "@"},
};

std::string_view builtInCode(int id) {
  const auto* found = std::ranges::find(builtInFormats, id, &BuiltInFormat::id);
  return found == std::end(builtInFormats) ? "General" : found->code;
}

}  // namespace

// A format without a `numFmt` element reports 0.
int ConditionalFormat::numFormat() const { return static_cast<int>(dxf_.child("numFmt").get("numFmtId", 0U)); }

void ConditionalFormat::setNumFormat(int id) {
  styles_.numberFormats().assign(dxf_, static_cast<uint32_t>(id), builtInCode(id));
}

// Depends only on whether "formatCode" is present, so a built-in format written by setNumFormat()
// has its code reported here as well.
std::optional<std::string> ConditionalFormat::customNumFormat() const {
  const ooxml::Element numFmt = dxf_.child("numFmt");
  return numFmt.has("formatCode") ? std::optional(numFmt.getXstring("formatCode")) : std::nullopt;
}

void ConditionalFormat::setCustomNumFormat(std::string_view code) {
  // The check comes before an id is requested and before the element is touched, so a rejected
  // code has no effect.
  checkUnits(code, maxNumberFormat);
  NumberFormats& formats = styles_.numberFormats();
  formats.assign(dxf_, formats.getNumFmtId(), code);
}

void ConditionalFormat::setFillPattern(FillPattern pattern) {
  // Clearing the pattern of a format without a fill must not create an empty `fill` element. A
  // value outside the enumeration is ignored.
  if (!isFillPattern(pattern) || (pattern == FILLPATTERN_NONE && !dxf_.child("fill"))) return;
  writeFillPattern(dxf_.ensure("fill"), pattern);
}

Color ConditionalFormat::borderColor(Side side) const {
  return styles_.colors().read(findSide(dxf_.child("border"), side).child("color"));
}

void ConditionalFormat::setBorderColor(Side side, Color color) {
  // Uses child() and findSide(), not their ensuring counterparts, so that removing a colour adds
  // no border or side.
  if (color == COLOR_NONE) return findSide(dxf_.child("border"), side).removeChildren("color");
  styles_.colors().write(ensureSide(dxf_.ensure("border"), side).ensure("color"), color);
}

Color ConditionalFormat::patternColor(PatternLayer layer) const {
  return patternColorOf(dxf_.child("fill"), layer, styles_.colors());
}

void ConditionalFormat::setPatternColor(PatternLayer layer, Color color) {
  // As with borders, removal only looks the element up, while a real colour creates the fill and
  // the layer as needed.
  if (color == COLOR_NONE) return findPatternColor(dxf_.child("fill"), layer).remove();
  styles_.colors().write(ensurePatternColor(dxf_.ensure("fill"), layer), color);
}

}  // namespace celvo::xlsx
