#pragma once

#include <celvo/enums.h>

#include <optional>
#include <string>
#include <string_view>

#include "xlsx/styles/border_and_fill.h"
#include "xlsx/styles/font.h"

namespace celvo::xlsx {

/// The formatting that a rule applies to the cells it matches: a view of a differential format, a `dxf` element.
class ConditionalFormat {
 public:
  ConditionalFormat(Styles& styles, ooxml::Element dxf) : styles_(styles), dxf_(dxf) {}

  Styles& styles() const { return styles_; }

  /// Adds the `font` element when there is none.
  Font font() { return Font(styles_, dxf_.ensure("font")); }

  int numFormat() const;
  /// A differential format spells out the code of a built-in format too; an unknown id gets "General".
  void setNumFormat(int id);
  std::optional<std::string> customNumFormat() const;
  /// Takes an id that nothing else in the stylesheet uses. A code beyond the limit of a number format throws "string
  /// is too long", and nothing changes.
  void setCustomNumFormat(std::string_view code);

  BorderStyle borderStyle(Side side) const { return borderStyleOf(dxf_.child("border"), side); }
  void setBorderStyle(Side side, BorderStyle style) { writeBorderStyle(dxf_.ensure("border"), side, style); }
  FillPattern fillPattern() const { return fillPatternOf(dxf_.child("fill")); }
  void setFillPattern(FillPattern pattern);

  /// Setting COLOR_NONE removes the colour.
  Color borderColor(Side side) const;
  void setBorderColor(Side side, Color color);
  Color patternColor(PatternLayer layer) const;
  void setPatternColor(PatternLayer layer, Color color);

 private:
  Styles& styles_;
  ooxml::Element dxf_;
};

}  // namespace celvo::xlsx
