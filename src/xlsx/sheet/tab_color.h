#pragma once

#include <optional>

#include "xlsx/styles/colors.h"

namespace celvo::xlsx {

/// The colour of a worksheet's tab: a view of its `<tabColor>`.
class TabColor {
 public:
  static constexpr Color none = static_cast<Color>(127);

  TabColor(ooxml::Element worksheet, Colors& colors) : worksheet_(worksheet), colors_(colors) {}

  /// In the book's colour mode.
  Color color() const { return element() ? colors_.colorFromXML(element()) : none; }
  void setColor(Color color) const { colors_.write(worksheet_.ensure("sheetPr").ensure("tabColor"), color); }

  /// As RGB, whatever the mode.
  std::optional<Color> rgb() const {
    const RgbModeScope scope(colors_, true);
    return element() ? std::optional(color()) : std::nullopt;
  }
  void setRgb(int red, int green, int blue) const {
    const RgbModeScope scope(colors_, true);
    setColor(colorPack(red & 0xFF, green & 0xFF, blue & 0xFF));
  }

 private:
  ooxml::Element element() const { return worksheet_.child("sheetPr").child("tabColor"); }

  ooxml::Element worksheet_;
  Colors& colors_;
};

}  // namespace celvo::xlsx
