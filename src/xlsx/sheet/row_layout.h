#pragma once

#include <cstdint>
#include <optional>

#include "ooxml/element.h"
#include "xlsx/sheet/cell_store.h"

namespace celvo::xlsx {

/// The height, format and visibility of rows: a view of a sheet's rows and its `sheetFormatPr`. Heights are in points.
/// Getters take any row; setters throw for one outside the sheet.
class RowLayout {
 public:
  /// The height of a row on a sheet that states no default.
  static constexpr double standardHeight = 15;

  RowLayout(ooxml::Element worksheet, CellStore& cells) : worksheet_(worksheet), cells_(cells) {}

  double rowHeight(int row) const;
  int rowHeightPx(int row) const;
  /// Of those rows from `first` to before `end` that the sheet has.
  int64_t heightPx(int first, int end) const;
  bool rowHidden(int row) const;

  /// A height that is not above 0 leaves the height as it is; one that is not finite throws, as it does for the
  /// default.
  void setRow(int row, double height, std::optional<uint32_t> style, bool hidden) const;
  void setRowHidden(int row, bool hidden) const;

  double defaultRowHeight() const;
  void setDefaultRowHeight(double height) const;

 private:
  ooxml::Element worksheet_;
  CellStore& cells_;
};

}  // namespace celvo::xlsx
