#pragma once

#include <celvo/enums.h>

#include <optional>
#include <vector>

#include "ooxml/element.h"
#include "xlsx/styles/color_bytes.h"

namespace celvo::xlsx {

class XMLTheme;

/// Makes a colour element say `color`, an RGB value or a palette index, and nothing else.
void writeColor(ooxml::Element element, Color color, bool isRgb);

/// Converts between the colour elements of a book (`color`, `fgColor`, `tabColor` and the like) and the caller's
/// `Color`, which is a palette index or, in RGB mode, 0x00RRGGBB.
class Colors {
 public:
  /// Takes the file's own palette from the stylesheet.
  explicit Colors(ooxml::Element styleSheet);

  bool rgbMode() const { return rgbMode_; }
  void setRgbMode(bool rgbMode) { rgbMode_ = rgbMode; }
  /// The theme must outlive this object; null stands for none.
  void setTheme(const XMLTheme* theme) { theme_ = theme; }

  /// COLOR_NONE for a missing element and for a colour that the mode cannot express. Throws "rgb color is invalid".
  Color colorFromXML(ooxml::Element element) const;
  /// The same for accessors that cannot fail: an invalid colour is COLOR_NONE too.
  Color read(ooxml::Element element) const { return convert(element).value_or(COLOR_NONE); }

  void write(ooxml::Element element, Color color) const { writeColor(element, color, rgbMode_); }

 private:
  std::optional<Color> convert(ooxml::Element element) const;
  Color colorFromRGB(ColorBytes bytes) const;
  Color colorFromIndex(uint32_t index) const;
  Color colorFromThemeAndTint(uint32_t theme, double tint) const;

  std::vector<Color> filePalette_;
  const XMLTheme* theme_ = nullptr;
  bool rgbMode_ = false;
};

/// Puts a book into an RGB mode until the end of a block.
class RgbModeScope {
 public:
  RgbModeScope(Colors& colors, bool rgbMode) : colors_(colors), previous_(colors.rgbMode()) {
    colors.setRgbMode(rgbMode);
  }
  RgbModeScope(const RgbModeScope&) = delete;
  RgbModeScope& operator=(const RgbModeScope&) = delete;
  ~RgbModeScope() { colors_.setRgbMode(previous_); }

 private:
  Colors& colors_;
  bool previous_;
};

/// Whether a colour element names a colour in any way.
bool hasColor(ooxml::Element element);

/// Makes `target` name its colour exactly as `source` does, which may belong to any book.
void copyColor(ooxml::Element source, ooxml::Element target);

inline Color colorPack(int red, int green, int blue) { return static_cast<Color>(red << 16 | green << 8 | blue); }

/// The pointers may be null.
void colorUnpack(Color color, int* red, int* green, int* blue);

}  // namespace celvo::xlsx
