/*
 * Keeps the settings of columns as runs in `colInfos_`, which must stay sorted and free of
 * overlaps because lookups search them by halves. Changes to a range go through `isolate`, which
 * cuts runs at the edges of the range and fills its gaps, so that an edit reaches exactly those
 * columns. `set` and `group` edit a copy and store it at the end, so a failure leaves the settings
 * as they were. A column in no run has the default width of the sheet.
 */
#include "biff/sheet/columns.h"

#include <cmath>

#include "common/auto_fit.h"
#include "common/units.h"

namespace celvo::biff {
namespace {

using Runs = std::vector<ColInfo>;

constexpr int mdw = AutoFit::maxDigWidth;
constexpr double unitsPerChar = 256;
constexpr double maxWidth = 255;
constexpr double standardWidth = 8.43;

/// What a default column has beyond its whole characters.
constexpr double defaultPadding = 1.140625;

/// The value of DXGCOL that stands for none.
constexpr uint16_t noWidth = 0xFFFF;

// Adding 0.5 before the cast rounds to the nearest pixel.
int unitsToPx(uint16_t units) { return static_cast<int>(mdw * units / unitsPerChar + 0.5); }

uint16_t charsToUnits(double width) {
  // Going through pixels makes the stored width a whole number of them. With an `mdw` of 7, 64
  // pixels become 2341 units, and `unitsToPx` turns these back into 64.
  const int px = ExcelUnitsConverter::numCharsToPx(std::min(width, maxWidth), mdw);
  return static_cast<uint16_t>(px * unitsPerChar / mdw + 0.5);
}

ColInfo withColumns(ColInfo run, int colFirst, int colLast) {
  run.colFirst = colFirst;
  run.colLast = colLast;
  return run;
}

/// The first run that does not end before `col`.
auto firstFrom(auto& runs, int col) { return std::ranges::lower_bound(runs, col, {}, &ColInfo::colLast); }

/// Makes `col` the first of its run, if it is in one.
void splitBefore(Runs& runs, int col) {
  const auto run = firstFrom(runs, col);
  if (run == runs.end() || run->colFirst >= col) return;
  // Splitting 2 to 9 before 5 inserts 2 to 4 in front and lets the old run begin at 5. A column in
  // a gap or already first in its run changes nothing.
  std::next(runs.insert(run, withColumns(*run, run->colFirst, col - 1)))->colFirst = col;
}

/// Adds `fresh` for those of its columns that are in no run.
void fillGaps(Runs& runs, const ColInfo& fresh) {
  auto next = firstFrom(runs, fresh.colFirst);
  // With runs 3 to 4 and 8 to 12, a `fresh` of 1 to 10 adds 1 to 2 and 5 to 7. After each turn
  // `next` is the run that covers `col`, old or just inserted, so the step goes on behind it.
  for (int col = fresh.colFirst; col <= fresh.colLast; col = next++->colLast + 1) {
    if (next != runs.end() && next->colFirst <= col) continue;
    const int gapLast = next == runs.end() ? fresh.colLast : std::min(fresh.colLast, next->colFirst - 1);
    next = runs.insert(next, withColumns(fresh, col, gapLast));
  }
}

/// The runs that hold exactly the columns of `fresh`; columns without settings get those of `fresh`.
std::span<ColInfo> isolate(Runs& runs, const ColInfo& fresh) {
  splitBefore(runs, fresh.colFirst);
  splitBefore(runs, fresh.colLast + 1);
  fillGaps(runs, fresh);
  // The span points into `runs` and is valid only until the next insertion.
  return {firstFrom(runs, fresh.colFirst), firstFrom(runs, fresh.colLast + 1)};
}

}  // namespace

const ColInfo* Columns::find(int col) const {
  const auto run = firstFrom(colInfos_, col);
  // The run found may begin right of `col`, which then lies in a gap.
  return run != colInfos_.end() && run->colFirst <= col ? &*run : nullptr;
}

double Columns::width(int col) const { return ExcelUnitsConverter::pxToNumChars(widthPx(col), mdw); }

bool Columns::hidden(int col) const {
  const ColInfo* run = find(col);
  return run && run->hidden();
}

void Columns::set(int colFirst, int colLast, double width, std::optional<uint16_t> format, bool hidden) {
  // `std::min` in `charsToUnits` would let a NaN through to the conversion.
  if (std::isnan(width)) throw cverror(messages::notFinite);
  Runs runs = colInfos_;
  for (ColInfo& run : isolate(runs, {colFirst, colLast})) {
    run.coldx = charsToUnits(width);
    run.ixfe = format.value_or(run.ixfe);
    run.flags |= ColInfo::fUserSet;
    run.setHidden(hidden);
  }
  colInfos_ = std::move(runs);
}

// `set` always writes a width, so the stored one is passed in again. It is read without regard to
// the hidden flag, so a column that is shown again has its old width.
void Columns::setHidden(int col, bool hidden) {
  set(col, col, ExcelUnitsConverter::pxToNumChars(storedWidthPx(col), mdw), std::nullopt, hidden);
}

int Columns::group(int colFirst, int colLast, int summary, bool collapsed) {
  Runs runs = colInfos_;
  int deepest = 0;
  for (ColInfo& run : isolate(runs, defaultRun(colFirst, colLast))) {
    // Runs before this one are already one level deeper, but only in the copy, which the exception
    // drops.
    if (run.outlevel() == maxOutlineLevel) throw cverror(messages::exceededOutlineLevel);
    run.setOutlevel(run.outlevel() + 1);
    run.setHidden(collapsed);
    deepest = std::max(deepest, run.outlevel());
  }
  // The summary column may lie outside the sheet, and then nothing is marked. Isolating a single
  // column gives exactly one run.
  if (binaryLimits.holdsCol(summary)) isolate(runs, defaultRun(summary, summary)).front().setCollapsed(collapsed);
  colInfos_ = std::move(runs);
  return deepest;
}

void Columns::shift(const LineShift& shift) {
  Runs moved;
  for (const ColInfo& run : colInfos_) {
    if (!binaryLimits.holdsCol(run.colFirst)) continue;
    // A run that was read may end one past the last column, so its end is cut to the sheet first.
    const auto [kept, splitOff] = shift.split({0, 0, run.colFirst, std::min(run.colLast, binaryLimits.cols - 1)});
    if (kept) moved.push_back(withColumns(run, kept->colFirst, kept->colLast));
    if (splitOff) moved.push_back(withColumns(run, splitOff->colFirst, splitOff->colLast));
  }
  colInfos_ = std::move(moved);
  // Inserted columns get the standard width explicitly, not the default of the sheet.
  if (shift.insert) set(shift.first, shift.last, standardWidth, std::nullopt, false);
}

bool Columns::changesLook(const LineShift& removal) const {
  for (int col = removal.last + 1; col < binaryLimits.cols; ++col) {
    // Must be asked before the removal is carried out. If columns 3 and 4 go, 5 is compared with
    // 3, 6 with 4 and 7 with 5.
    const int target = col - removal.count();
    if (width(col) != width(target) || hidden(col) != hidden(target)) return true;
  }
  return false;
}

bool Columns::read(const Record& record, size_t formatCount) {
  switch (record.id) {
    case RecordId::ColInfo: {
      ColInfo run;
      run.read(record);
      if (run.ixfe >= formatCount) run.ixfe = defaultCellFormat;
      run.colLast = std::min(run.colLast, binaryLimits.cols);
      // Earlier records win: after 0 to 5, a record for 3 to 8 adds only 6 to 8. This keeps the
      // runs sorted and apart in whatever order the records come.
      fillGaps(colInfos_, run);
      return true;
    }
    case RecordId::DefColWidth: {
      Cursor in = record.body("DefColWidth");
      in.require(record.size() == 2 || record.size() == 4);
      defColWidth_ = in.u16();
      return true;
    }
    case RecordId::DxGCol:
      dxgCol_ = record.body("DxGCol").u16();
      return true;
    default:
      return false;
  }
}

void Columns::write(XlsWriter& xls) const {
  xls.record(RecordId::DefColWidth).u16(defColWidth_);
  for (const ColInfo& run : colInfos_) run.write(xls);
}

void Columns::writeDxGCol(XlsWriter& xls) const {
  if (dxgCol_) xls.record(RecordId::DxGCol).u16(*dxgCol_);
}

int Columns::storedWidthPx(int col) const {
  if (const ColInfo* run = find(col)) return unitsToPx(run->coldx);
  const std::optional<uint16_t> units = exactDefaultWidth();
  return units ? unitsToPx(*units) : ExcelUnitsConverter::defaultColWidthPx(defColWidth_, mdw);
}

// Without a DxGCol record `dxgCol_` is empty, does not equal `noWidth` and is returned empty as
// well.
std::optional<uint16_t> Columns::exactDefaultWidth() const { return dxgCol_ == noWidth ? std::nullopt : dxgCol_; }

ColInfo Columns::defaultRun(int colFirst, int colLast) const {
  // A default of 8 characters gives 9.140625 * 256 = 2340 units. The cap keeps the cast below in
  // range, which is evaluated even when there is an exact width.
  const double units = std::min<double>((defColWidth_ + defaultPadding) * unitsPerChar, UINT16_MAX);
  return {colFirst, colLast, exactDefaultWidth().value_or(static_cast<uint16_t>(units)), defaultCellFormat};
}

}  // namespace celvo::biff
