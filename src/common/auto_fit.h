#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace celvo {

/// The font in which a cell is measured.
struct FitFont {
  std::string name = "Calibri";
  int size = 11;
  bool bold = false;
};

/// A string or number cell as the estimate needs it.
struct FitCell {
  FitFont font;
  std::string text;              ///< of a string cell
  std::optional<double> number;  ///< of a number cell, with its number format and, unless built in, that format's code
  int numFormat = 0;
  std::string numFormatCode;
};

/// A book's screen metrics, and its estimate of the width that cells need. No font is read: characters are looked up
/// in tables for Calibri and Arial, and other fonts are estimated from their size.
class AutoFit {
 public:
  static constexpr int maxDigWidth = 7;
  static constexpr int pxPerLogInchX = 96;
  static constexpr int pxPerLogInchY = 96;
  static constexpr int defaultHeightPx = 20;

  /// Gives the cell of one column at a row; nothing when it is merged, has no format, or holds no string or number.
  using CellAt = std::function<std::optional<FitCell>(int row)>;

  explicit AutoFit(int defaultFontSize) : defaultFontSize_(defaultFontSize == 0 ? 1 : defaultFontSize) {}

  /// The width in characters that a column needs from `rowFirst` to `rowLast`, both included (-1: no bound), within the
  /// sheet's used rows from `usedFirst` to before `usedEnd`; -1 when nothing was measured.
  double calcMinWidth(const CellAt& cellAt, int rowFirst, int rowLast, int usedFirst, int usedEnd) const;

  /// The width in characters that one cell needs; -1 for a number that cannot be measured.
  double getCellWidth(const FitCell& cell) const;

  /// The width in characters of the longest line of `text`, and a space.
  double getStringWidth(std::string_view text, const FitFont& font) const;

 private:
  int defaultFontSize_;
};

}  // namespace celvo
