#pragma once

#include <optional>
#include <vector>

#include "biff/records/layout_records.h"
#include "common/line_shift.h"

namespace celvo::biff {

/// The widths, formats, hidden states and outline levels of a sheet's columns. Widths are in characters. Columns that
/// are changed must lie inside the sheet.
class Columns {
 public:
  /// Null for a column without settings of its own.
  const ColInfo* find(int col) const;

  /// A hidden column has no width.
  double width(int col) const;
  int widthPx(int col) const { return hidden(col) ? 0 : storedWidthPx(col); }
  bool hidden(int col) const;

  /// Without a format each column keeps its own. A width that is not a number throws; one above 255 is cut to 255.
  void set(int colFirst, int colLast, double width, std::optional<uint16_t> format, bool hidden);
  void setHidden(int col, bool hidden);

  /// Moves columns one outline level down each, and returns the deepest of their levels. The column `summary`
  /// shows whether they are collapsed, unless it lies outside the sheet.
  int group(int colFirst, int colLast, int summary, bool collapsed);

  /// Moves the settings with their columns; inserted columns get the standard width.
  void shift(const LineShift& shift);

  /// Whether removing these columns brings another width or hidden state to any place.
  bool changesLook(const LineShift& removal) const;

  /// Takes a COLINFO, DEFCOLWIDTH or DXGCOL record; false for any other. Where runs overlap, the first counts. A format
  /// at `formatCount` or beyond, which the book lacks, reads as the default one.
  bool read(const Record& record, size_t formatCount);
  void write(XlsWriter& xls) const;
  void writeDxGCol(XlsWriter& xls) const;

 private:
  int storedWidthPx(int col) const;
  std::optional<uint16_t> exactDefaultWidth() const;

  /// Settings that look like having none.
  ColInfo defaultRun(int colFirst, int colLast) const;

  std::vector<ColInfo> colInfos_;  ///< In ascending order, without overlaps.
  uint16_t defColWidth_ = 8;
  std::optional<uint16_t> dxgCol_;
};

}  // namespace celvo::biff
