#pragma once

#include <optional>

#include "biff/records/layout_records.h"
#include "biff/sheet/sheet_index.h"

namespace celvo::biff {

/// The heights, formats, hidden states and outline levels of a sheet's rows. Heights are in points. A row that is
/// changed must lie inside the sheet.
class Rows {
 public:
  /// Null for a row without settings of its own.
  const Row* find(int row) const {
    const Entry* entry = rows_.find(row);
    return entry ? &entry->settings : nullptr;
  }

  /// A hidden row keeps its height.
  double height(int row) const;
  int heightPx(int row) const;
  bool hidden(int row) const { return find(row) && find(row)->hidden(); }

  double defaultHeight() const;
  void setDefaultHeight(double height);

  /// Replaces all settings of a row but its place in the outline.
  void set(int row, double height, std::optional<uint16_t> format, bool hidden);
  void setHidden(int row, bool hidden);

  /// Moves rows that share an outline level one level down, and returns their new level. The row `summary` shows
  /// whether they are collapsed, unless it lies outside the sheet.
  int group(int rowFirst, int rowLast, int summary, bool collapsed);

  /// Drops the settings of those rows from `rowFirst` to `rowLast` that hold no cell.
  void removeUnusedRows(int rowFirst, int rowLast, const SheetIndex& cells) noexcept;

  /// Moves the settings with their rows; inserted rows get the standard height.
  void shift(const LineShift& shift);

  /// Of two records for one row the first counts. A format at `formatCount` or beyond, which the book lacks, reads as
  /// the default one.
  void readRow(const Record& record, const RowWindow& window, size_t formatCount);
  void readDefault(const Record& record);
  void writeDefault(XlsWriter& xls) const;

  /// Writes the rows with settings in the order they got them, then the other rows that hold cells.
  void write(XlsWriter& xls, const SheetIndex& cells) const;

 private:
  struct Entry {
    Row settings;
    uint32_t serial = 0;
  };

  /// DEFAULTROWHEIGHT, [MS-XLS] 2.4.87.
  struct DefaultRowHeight {
    static constexpr uint16_t fUnsynced = 0x0001;

    uint16_t flags = 0;
    uint16_t miyRw = 255;
  };

  Row defaultRow() const;
  Row& obtain(int row);

  RowTable<Entry> rows_;
  uint32_t nextSerial_ = 0;
  DefaultRowHeight default_;
};

}  // namespace celvo::biff
