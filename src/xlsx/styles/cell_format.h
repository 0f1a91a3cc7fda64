#pragma once

#include <celvo/enums.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "ooxml/element.h"
#include "xlsx/styles/border_and_fill.h"

namespace celvo::xlsx {

class Styles;

/// One cell format: a view of an `xf` of `cellXfs` and of the border and the fill that it refers to. Loaded formats
/// may share those two, so a format changes only a border or fill that was appended for it.
class CellFormat {
 public:
  CellFormat(Styles& styles, ooxml::Element xf) : styles_(styles), xf_(xf) {}

  /// Gives a new, empty `xf` the defaults and a border of its own.
  void initialize();

  Styles& styles() const { return styles_; }

  /// The position in the list of fonts; nothing when the format names none of them.
  std::optional<uint32_t> fontId() const;
  void setFontId(uint32_t id);
  int numFormat() const;
  /// The code of a number format that is not built in.
  std::optional<std::string_view> customNumFormat() const;
  /// A negative id is ignored, as a negative indent is.
  void setNumFormat(int id);

  AlignH alignH() const;
  void setAlignH(AlignH alignment);
  AlignV alignV() const;
  void setAlignV(AlignV alignment);
  bool wrap() const;
  void setWrap(bool wrap);
  int rotation() const;
  /// Refuses all but 0 to 180 and 255.
  bool setRotation(int degrees);
  int indent() const;
  /// One beyond 255, the most that applications take, is kept as 255.
  void setIndent(int indent);
  bool shrinkToFit() const;
  void setShrinkToFit(bool shrinkToFit);

  BorderStyle borderStyle(Side side) const { return borderStyleOf(border(), side); }
  void setBorderStyle(Side side, BorderStyle style);
  BorderDiagonal borderDiagonal() const;
  void setBorderDiagonal(BorderDiagonal diagonal);
  FillPattern fillPattern() const { return fillPatternOf(fill()); }
  /// No pattern drops the pattern's colours too.
  void setFillPattern(FillPattern pattern);

  /// The setters ignore COLOR_NONE and COLOR_AUTOMATIC.
  Color borderColor(Side side) const;
  void setBorderColor(Side side, Color color);
  Color patternColor(PatternLayer layer) const;
  void setPatternColor(PatternLayer layer, Color color);
  /// Takes the colours of a format of any XML book as they are written there, theme and tint included.
  void copyColorsOf(const CellFormat& source);

  bool locked() const;
  void setLocked(bool locked);
  bool hidden() const;
  void setHidden(bool hidden);

 private:
  ooxml::Element border() const;
  ooxml::Element fill() const;
  ooxml::Element ownBorder();
  ooxml::Element ownFill();

  Styles& styles_;
  ooxml::Element xf_;
  bool ownsBorder_ = false;
  bool ownsFill_ = false;
};

}  // namespace celvo::xlsx
