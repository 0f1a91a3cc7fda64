/*
 * Keeps merged ranges in one flat index and, beside it, the number of ranges that each record
 * holds. The sum of `recordSizes_` must equal the size of `ranges_`, because `write` deals the
 * ranges out to records by these counts alone. So every change to the ranges has to adjust the
 * counts too.
 */
#include "biff/sheet/merged_ranges.h"

#include "common/merge_limit.h"
#include "formula/record_ranges.h"

namespace celvo::biff {
namespace {

constexpr size_t rangesPerRecord = 1026;

/// Some applications fill a record to its last bytes.
constexpr size_t mostRangesThatFit = 1027;

}  // namespace

std::optional<CellRange> MergedRanges::find(int row, int col) const {
  const auto position = ranges_.find(row, col);
  return position ? std::optional(ranges_[*position]) : std::nullopt;
}

void MergedRanges::add(const CellRange& range) {
  // A new range joins the last record, or opens another when that one is full or there is none.
  if (recordSizes_.empty() || recordSizes_.back() >= rangesPerRecord) recordSizes_.push_back(0);
  ranges_.add(range);
  ++recordSizes_.back();
}

bool MergedRanges::addApart(const CellRange& range) {
  if (isMergedAlready(ranges_, range)) return false;
  add(range);
  return true;
}

void MergedRanges::erase(int index) {
  const size_t position = checkedIndex(index, ranges_.size());
  erase({&position, 1});
}

void MergedRanges::erase(std::span<const size_t> positions) noexcept {
  ranges_.erase(positions);
  auto position = positions.begin();
  size_t recordEnd = 0;
  for (auto record = recordSizes_.begin(); position != positions.end(); ++record) {
    // `recordEnd` adds up the sizes from before the erasure, matching the numbering of
    // `positions`. With sizes 3 and 2 and positions 1 and 3, the ends are 3 and 5, and the sizes
    // become 2 and 1.
    for (recordEnd += *record; position != positions.end() && *position < recordEnd; ++position) --*record;
  }
}

bool MergedRanges::eraseAt(int row, int col) {
  const std::vector<size_t> positions = findAll({row, row, col, col});
  erase(positions);
  return !positions.empty();
}

void MergedRanges::update(const std::function<std::optional<CellRange>(const CellRange&)>& change) {
  // The result is built apart, so a `change` that throws leaves the ranges as they were.
  MergedRanges changed;
  size_t position = 0;
  for (const size_t count : recordSizes_) {
    const size_t before = changed.ranges_.size();
    for (size_t i = 0; i < count; ++i) {
      if (const auto range = change(ranges_[position++])) changed.ranges_.add(*range);
    }
    changed.recordSizes_.push_back(changed.ranges_.size() - before);
  }
  *this = std::move(changed);
}

void MergedRanges::read(const Record& record) {
  record.body("MergeCells").u16();
  Cursor in = record.continued();
  size_t count = in.u16();
  for (size_t i = 0; i < count; ++i) ranges_.add(formula::Ref8::read(in));
  if (count > mostRangesThatFit) {
    // Only the bookkeeping is split here, for the next save: a count of 2500 becomes 1026, 1026
    // and 448, while 1027 stays one record.
    for (; count > rangesPerRecord; count -= rangesPerRecord) recordSizes_.push_back(rangesPerRecord);
  }
  recordSizes_.push_back(count);
}

void MergedRanges::write(XlsWriter& xls) const {
  size_t position = 0;
  for (const size_t count : recordSizes_) {
    xls.record(RecordId::MergeCells).u16(static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i) formula::Ref8::write(xls, ranges_[position++]);
  }
}

}  // namespace celvo::biff
