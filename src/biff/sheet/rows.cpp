/*
 * Keeps the settings of rows in a table, each entry with a serial number that tells when it was
 * made. Callers deal in points, while the entries hold twips, 20 to a point. `set`, `setHidden`
 * and `group` reach their rows through `obtain`, which makes a missing entry from the default
 * height. `write` sorts by serial to restore the order of creation, and `group` uses the serials
 * to take back its own additions.
 */
#include "biff/sheet/rows.h"

#include "common/auto_fit.h"
#include "common/undo.h"

namespace celvo::biff {
namespace {

constexpr double twipsPerPoint = 20;
constexpr double pointsPerInch = 72;
constexpr int maxTwips = 8200;
constexpr double standardHeight = 12.75;

uint16_t checkedTwips(double height) {
  const double twips = height * twipsPerPoint;
  // The negated form also refuses NaN, for which both comparisons are false. The cast drops
  // fractions, so 410.04 points, 8200.8 twips, pass as 8200, and -0.2 twips become 0.
  if (!(twips > -1 && twips < maxTwips + 1)) throw cverror("height is too big");
  return static_cast<uint16_t>(twips);
}

}  // namespace

double Rows::height(int row) const { return find(row) ? find(row)->height() / twipsPerPoint : defaultHeight(); }

int Rows::heightPx(int row) const { return static_cast<int>(height(row) * AutoFit::pxPerLogInchY / pointsPerInch); }

double Rows::defaultHeight() const { return default_.miyRw / twipsPerPoint; }

void Rows::setDefaultHeight(double height) {
  default_.miyRw = checkedTwips(height);
  // `defaultRow` passes this mark on to rows without settings.
  default_.flags |= DefaultRowHeight::fUnsynced;
}

void Rows::set(int row, double height, std::optional<uint16_t> format, bool hidden) {
  const uint16_t twips = checkedTwips(height);
  // An empty optional is less than any value and so passes. Both checks precede `obtain`, so a
  // refused call leaves no new entry.
  if (format > Row::formatMask) throw cverror("too many different cell formats");
  Row& settings = obtain(row);
  settings.miyRw = twips;
  // Keeps the outline level and the collapsed mark and clears the other flags, which are then set
  // anew.
  settings.flags = (settings.flags & (Row::iOutLevel | Row::fCollapsed)) | Row::alwaysSet | Row::fUnsynced;
  setFlag(settings.flags, Row::fGhostDirty, format.has_value());
  settings.setHidden(hidden);
  settings.ixfe = format.value_or(0);
}

void Rows::setHidden(int row, bool hidden) {
  // A row without settings already counts as visible, so showing it makes no entry.
  if (hidden || find(row)) obtain(row).setHidden(hidden);
}

int Rows::group(int rowFirst, int rowLast, int summary, bool collapsed) {
  const auto levelOf = [&](int row) { return find(row) ? find(row)->outlevel() : 0; };
  const int level = levelOf(rowFirst);
  for (int row = rowFirst + 1; row <= rowLast; ++row) {
    if (levelOf(row) != level) throw cverror(messages::groupsOverlap);
  }
  if (level == maxOutlineLevel) throw cverror(messages::exceededOutlineLevel);

  // If a later step throws, this erases the rows of the range whose serial is at or above the one
  // captured here; older entries stay.
  Undo dropNewRows([&, firstNew = nextSerial_] {
    rows_.forEach(rowFirst, rowLast, [&](int row, const Entry& entry) {
      if (entry.serial >= firstNew) rows_.erase(row);
    });
  });
  for (int row = rowFirst; row <= rowLast; ++row) obtain(row);
  if (binaryLimits.holdsRow(summary)) obtain(summary).setCollapsed(collapsed);
  dropNewRows.dismiss();

  // Each row of the range has an entry by now, so the loop reaches them all. Rows at level 1 go to
  // level 2.
  rows_.forEach(rowFirst, rowLast, [&](int, Entry& entry) {
    entry.settings.setOutlevel(level + 1);
    entry.settings.setHidden(collapsed);
  });
  return level + 1;
}

void Rows::removeUnusedRows(int rowFirst, int rowLast, const SheetIndex& cells) noexcept {
  rows_.forEach(rowFirst, rowLast, [&](int row, const Entry&) {
    if (cells.cellsOf(row).empty()) rows_.erase(row);
  });
}

void Rows::shift(const LineShift& shift) {
  rows_.renumber([&](int row) { return shift.moved(row); }, shift.first);
  if (!shift.insert) return;
  // Inserted rows get 12.75 * 20 = 255 twips, whatever default height the sheet has.
  for (int row = shift.first; row <= shift.last; ++row) set(row, standardHeight, std::nullopt, false);
}

void Rows::readRow(const Record& record, const RowWindow& window, size_t formatCount) {
  Row settings;
  const int row = settings.read(record);
  if (!window.keeps(row)) return;
  // Replaces the format bits alone; the other bits of the field stay.
  if (settings.xfe() >= formatCount) settings.ixfe = (settings.ixfe & ~Row::formatMask) | defaultCellFormat;
  // A repeated row neither overwrites the entry nor uses up a serial.
  if (auto [entry, added] = rows_.tryAdd(row); added) entry = {settings, nextSerial_++};
}

void Rows::readDefault(const Record& record) {
  // Braces evaluate from left to right, so the flags are read before the height.
  Cursor in = record.body("DefaultRowHeight", 4);
  default_ = {in.u16(), in.u16()};
}

void Rows::writeDefault(XlsWriter& xls) const {
  xls.record(RecordId::DefaultRowHeight).u16(default_.flags).u16(default_.miyRw);
}

void Rows::write(XlsWriter& xls, const SheetIndex& cells) const {
  const auto writeRow = [&](int row, const Row& settings) {
    const std::span<const Cell> own = cells.cellsOf(row);
    // The end column is exclusive: first and last cells in columns 2 and 5 give 2 and 6, a row
    // without cells 0 and 0.
    settings.write(xls, row, own.empty() ? 0 : own.front().col, own.empty() ? 0 : own.back().col + 1);
  };
  std::vector<std::pair<uint32_t, int>> bySerial;
  bySerial.reserve(rows_.size());
  rows_.forEach([&](int row, const Entry& entry) { bySerial.emplace_back(entry.serial, row); });
  std::ranges::sort(bySerial);
  for (const auto& [serial, row] : bySerial) writeRow(row, *find(row));
  cells.forEachRow([&](int row, std::span<const Cell>) {
    if (!find(row)) writeRow(row, defaultRow());
  });
}

Row Rows::defaultRow() const {
  Row row{.miyRw = default_.miyRw};
  // Applications fit a row to its text unless its height is marked as chosen.
  setFlag(row.flags, Row::fUnsynced, default_.flags & DefaultRowHeight::fUnsynced);
  return row;
}

Row& Rows::obtain(int row) {
  if (Entry* entry = rows_.find(row)) return entry->settings;
  return (rows_.tryAdd(row).first = {defaultRow(), nextSerial_++}).settings;
}

}  // namespace celvo::biff
