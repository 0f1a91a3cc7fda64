/*
 * Reads and writes the children of `border` and `fill` elements, translating between enumerators
 * and the words of the file format. The word tables are indexed by enumerator value, in both
 * directions. The find functions leave the element as it is, while the ensure functions create
 * what is missing, and those for fills also turn a gradient into a pattern.
 */
#include "xlsx/styles/border_and_fill.h"

#include "xlsx/styles/colors.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

// Both side tables follow the order of Side, which indexes them; a new side needs an entry in
// each.
constexpr std::string_view transitionalSides[] = {"left", "right", "top", "bottom", "diagonal"};
constexpr std::string_view strictSides[] = {"start", "end", "top", "bottom", "diagonal"};

// The position of a word is the value of its BorderStyle, so the order must not change.
constexpr std::string_view borderStyles[] = {
    "none",         "thin",    "medium",        "dashed",     "dotted",           "thick",       "double", "hair",
    "mediumDashed", "dashDot", "mediumDashDot", "dashDotDot", "mediumDashDotDot", "slantDashDot"};

// Indexed by FillPattern in the same way, from "none" at 0 to "gray0625" at 18.
constexpr std::string_view fillPatterns[] = {
    "none",     "solid",     "mediumGray",   "darkGray",    "lightGray",       "darkHorizontal", "darkVertical",
    "darkDown", "darkUp",    "darkGrid",     "darkTrellis", "lightHorizontal", "lightVertical",  "lightDown",
    "lightUp",  "lightGrid", "lightTrellis", "gray125",     "gray0625"};

std::string_view nameOf(Side side, ooxml::Flavour flavour) {
  return (flavour == ooxml::Flavour::strict ? strictSides : transitionalSides)[static_cast<int>(side)];
}

std::string_view nameOf(PatternLayer layer) { return layer == PatternLayer::foreground ? "fgColor" : "bgColor"; }

Element ensurePatternFill(Element fill) {
  const Element patternFill = fill.ensure("patternFill");
  // A fill is either a pattern or a gradient, so the gradient must go once there is a
  // `patternFill`.
  fill.removeChildren("gradientFill");
  return patternFill;
}

}  // namespace

// A null border is handed back before its flavour is asked for, so callers can chain reads on a
// missing one.
Element findSide(Element border, Side side) { return border ? border.child(nameOf(side, border.flavour())) : border; }

Element ensureSide(Element border, Side side) { return border.ensure(nameOf(side, border.flavour())); }

BorderStyle borderStyleOf(Element border, Side side) {
  return findSide(border, side).getEnum("style", borderStyles, BORDERSTYLE_NONE);
}

void writeBorderStyle(Element border, Side side, BorderStyle style) {
  const bool known = style >= BORDERSTYLE_NONE && style <= BORDERSTYLE_SLANTDASHDOT;
  // An unknown style falls back to index 0. A value of 14 would lie just past the 14 entries of
  // the table.
  ensureSide(border, side).set("style", borderStyles[known ? style : BORDERSTYLE_NONE]);
}

FillPattern fillPatternOf(Element fill) {
  return fill.child("patternFill").getEnum("patternType", fillPatterns, FILLPATTERN_NONE);
}

Element findPatternColor(Element fill, PatternLayer layer) { return fill.child("patternFill").child(nameOf(layer)); }

Color patternColorOf(Element fill, PatternLayer layer, const Colors& colors) {
  const Element color = findPatternColor(fill, layer);
  // In RGB mode a missing colour is also left to Colors::read; otherwise it becomes the system
  // colour of its layer.
  if (color || colors.rgbMode()) return colors.read(color);
  return layer == PatternLayer::foreground ? COLOR_SYSTEMFOREGROUND : COLOR_SYSTEMBACKGROUND;
}

void writeFillPattern(Element fill, FillPattern pattern) {
  // The pattern indexes the table unchecked, so callers test it with isFillPattern first, as
  // CellFormat::setFillPattern does.
  ensurePatternFill(fill).set("patternType", fillPatterns[pattern]);
}

Element ensurePatternColor(Element fill, PatternLayer layer) { return ensurePatternFill(fill).ensure(nameOf(layer)); }

}  // namespace celvo::xlsx
