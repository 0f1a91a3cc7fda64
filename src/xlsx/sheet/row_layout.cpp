/*
 * Answers for the height and visibility of rows from the stored rows, and falls back to the
 * sheet's default height for a row that is absent or states none. Pixel heights are derived from
 * points on each call.
 */
#include "xlsx/sheet/row_layout.h"

#include "common/auto_fit.h"
#include "common/units.h"
#include "xlsx/sheet/checked_numbers.h"

namespace celvo::xlsx {
namespace {

constexpr int pointsPerInch = 72;

// Cuts the fraction: at 96 pixels to the inch, 15.5 points are 20.67 and give 20.
int toPixels(double points) { return truncateToInt(points * AutoFit::pxPerLogInchY / pointsPerInch); }

}  // namespace

double RowLayout::rowHeight(int row) const {
  const Row* found = cells_.findRow(row);
  return found && found->height ? *found->height : defaultRowHeight();
}

int RowLayout::rowHeightPx(int row) const { return toPixels(rowHeight(row)); }

int64_t RowLayout::heightPx(int first, int end) const {
  first = std::clamp(first, 0, xmlLimits.rows);
  // Needs `first` clamped already, as its lower bound; a reversed span becomes empty and sums to
  // 0.
  end = std::clamp(end, first, xmlLimits.rows);
  const int64_t usual = toPixels(defaultRowHeight());
  int64_t sum = usual * (end - first);
  cells_.rows().forEach(first, end - 1, [&](int, const Row& row) {
    // Starting from all rows at the default, only the difference is added: ten rows of 20 pixels,
    // one of them stating 30, make 200 + 10. Each row is cut to pixels on its own, as in
    // `rowHeightPx`.
    if (row.height) sum += toPixels(*row.height) - usual;
  });
  return sum;
}

bool RowLayout::rowHidden(int row) const {
  const Row* found = cells_.findRow(row);
  return found && found->hidden.value_or(false);
}

void RowLayout::setRow(int row, double height, std::optional<uint32_t> style, bool hidden) const {
  checkedFinite(height);
  // Also checks the row number, so it comes before the row is touched below.
  setRowHidden(row, hidden);
  Row& settings = cells_.overwriteRow(row);
  if (height > 0) {
    settings.height = height;
    settings.customHeight = true;
  }
  if (style) {
    settings.style = style;
    settings.customFormat = true;
  }
  cells_.widenToRow(row);
}

void RowLayout::setRowHidden(int row, bool hidden) const {
  xmlLimits.checkRow(row);
  std::optional<bool>& stated = cells_.overwriteRow(row).hidden;
  // Showing a row drops the attribute instead of storing false, and a loaded false stays when
  // nothing changes.
  if (stated.value_or(false) != hidden) stated = hidden ? std::optional(true) : std::nullopt;
}

double RowLayout::defaultRowHeight() const {
  const ooxml::Element defaults = worksheet_.child("sheetFormatPr");
  return defaults ? defaults.get("defaultRowHeight", 0.0) : standardHeight;
}

void RowLayout::setDefaultRowHeight(double height) const {
  worksheet_.ensure("sheetFormatPr").set("defaultRowHeight", checkedFinite(height)).set("customHeight", true);
}

}  // namespace celvo::xlsx
