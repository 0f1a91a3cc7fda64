#pragma once

#include <optional>
#include <string>

#include "xlsx/sheet/sheet_view.h"

namespace celvo::xlsx {

/// The active cell and the selected ranges: a view of the `<selection>` that belongs to the active pane. The setters
/// throw when the view holds none for that pane.
class Selection {
 public:
  explicit Selection(SheetView view) : view_(view) {}

  std::optional<CellPosition> activeCell() const;

  /// Moves the active cell, and selects it unless a selected range holds it.
  void setActiveCell(int row, int col) const;

  /// The selected ranges, as in "B2 D4:E9".
  std::string ranges() const;

  /// Selects a range, in place of the selected ones that it encloses.
  void addRange(std::string_view text) const;

  /// Leaves only the active cell selected.
  void clear() const;

 private:
  ooxml::Element find() const;
  ooxml::Element ensure(const char* failure) const;

  SheetView view_;
};

}  // namespace celvo::xlsx
