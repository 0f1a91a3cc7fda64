/*
 * Holds the page breaks of one direction, reads both forms of their record and writes them back
 * sorted. Which direction it is follows from `id_` alone and decides the limits checked and the
 * span of a break. The short form survives a save only while all breaks came from it.
 */
#include "biff/sheet/page_breaks.h"

#include <algorithm>
#include <tuple>

#include "common/cell_range.h"

namespace celvo::biff {
namespace {

constexpr size_t maxBreaks = 1026;
constexpr size_t shortEntrySize = 2;

}  // namespace

int PageBreaks::at(int index) const { return breaks_[checkedIndex(index, breaks_.size())].line; }

void PageBreaks::set(int line, bool pageBreak) {
  horizontal() ? binaryLimits.checkRow(line) : binaryLimits.checkCol(line);
  const auto found = std::ranges::find(breaks_, line, &Break::line);
  if (!pageBreak) {
    if (found == breaks_.end()) throw cverror(messages::pageBreakNotFound);
    // Only the first break at the line goes; a loaded record may hold more, with other spans.
    breaks_.erase(found);
    return;
  }
  if (found != breaks_.end()) throw cverror("pagebreak already exists");
  if (breaks_.size() >= maxBreaks) throw cverror("number of pagebreaks is exceed limit");
  breaks_.push_back(acrossSheet(line, false));
}

PageBreaks::Break PageBreaks::acrossSheet(int line, bool shortEntry) const {
  // A break above a row runs over the columns, and one beside a column over the rows: with 256
  // columns the end is 255.
  const int end = (horizontal() ? binaryLimits.cols : binaryLimits.rows) - 1;
  return {static_cast<uint16_t>(line), 0, static_cast<uint16_t>(end), shortEntry};
}

void PageBreaks::read(const Record& record) {
  Cursor in = record.body(horizontal() ? "HorizontalPageBreaks" : "VerticalPageBreaks");
  const size_t cbrk = in.u16();
  // The length tells the forms apart: for three breaks, 6 bytes left mean lines only, and 18 mean
  // full entries.
  const bool shortEntries = in.left() == cbrk * shortEntrySize;
  // A later record replaces the breaks of an earlier one, unless it is empty.
  if (cbrk > 0) breaks_.clear();
  for (size_t i = 0; i < cbrk; ++i) {
    breaks_.push_back(shortEntries ? acrossSheet(in.u16(), true) : Break{in.u16(), in.u16(), in.u16(), false});
  }
  in.require(in.empty());
}

void PageBreaks::write(XlsWriter& xls) {
  if (breaks_.empty()) return;
  // This reorders the member itself, so the indexes that `at` takes may name other breaks after a
  // save.
  std::ranges::stable_sort(breaks_, {}, [](const Break& entry) { return std::tuple(entry.line, entry.start); });
  const bool shortEntries = std::ranges::all_of(breaks_, &Break::shortEntry);
  Bytes body;
  ByteWriter out(body);
  out.u16(static_cast<uint16_t>(breaks_.size()));
  for (const Break& entry : breaks_) {
    out.u16(entry.line);
    if (!shortEntries) out.u16(entry.start).u16(entry.end);
  }
  xls.write(id_, body);
}

}  // namespace celvo::biff
