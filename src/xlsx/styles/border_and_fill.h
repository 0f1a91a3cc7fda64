#pragma once

// The `border` and `fill` elements, as cell formats and conditional formats both have them. The functions that read
// take a null element for a missing one.

#include <celvo/enums.h>

#include "ooxml/element.h"

namespace celvo::xlsx {

class Colors;

enum class Side { left, right, top, bottom, diagonal };

inline constexpr Side outerSides[] = {Side::left, Side::right, Side::top, Side::bottom};
inline constexpr Side allSides[] = {Side::left, Side::right, Side::top, Side::bottom, Side::diagonal};

/// The element of a side, which the strict flavour calls `start` or `end` where the other says `left` or `right`.
ooxml::Element findSide(ooxml::Element border, Side side);
ooxml::Element ensureSide(ooxml::Element border, Side side);

BorderStyle borderStyleOf(ooxml::Element border, Side side);
/// A style outside the enumeration is written as none.
void writeBorderStyle(ooxml::Element border, Side side, BorderStyle style);

enum class PatternLayer { foreground, background };

constexpr bool isFillPattern(FillPattern pattern) {
  return pattern >= FILLPATTERN_NONE && pattern <= FILLPATTERN_GRAY0625;
}

/// A gradient reads as no pattern, with the default colours.
FillPattern fillPatternOf(ooxml::Element fill);
ooxml::Element findPatternColor(ooxml::Element fill, PatternLayer layer);
Color patternColorOf(ooxml::Element fill, PatternLayer layer, const Colors& colors);

/// These two replace a gradient. The pattern must be one of the enumeration.
void writeFillPattern(ooxml::Element fill, FillPattern pattern);
ooxml::Element ensurePatternColor(ooxml::Element fill, PatternLayer layer);

}  // namespace celvo::xlsx
