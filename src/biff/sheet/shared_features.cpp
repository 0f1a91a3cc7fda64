/*
 * Holds shared features as blocks, each a header with its FEAT records, and writes them in the
 * order they were read or added. `addIgnoredError` extends the first block for ignored errors and
 * checks new ranges against an index per set of checks, which has to stay in step with the
 * records.
 */
#include "biff/sheet/shared_features.h"

#include <algorithm>

#include "common/undo.h"

namespace celvo::biff {

SharedFeatures::FeatBlock* SharedFeatures::find(SharedFeatureType type) {
  for (FeatBlock& block : blocks_) {
    if (block.header.sharedFeatureType() == type) return &block;
  }
  return nullptr;
}

void SharedFeatures::addIgnoredError(const CellRange& range, uint8_t ignoredError) {
  FeatBlock* block = find(SharedFeatureType::ignoredErrors);
  if (!block) {
    // Needs no index yet: the next call finds this block and builds one from its records.
    blocks_.push_back({FeatHdr(SharedFeatureType::ignoredErrors), {Feat(ignoredError, range)}});
    return;
  }
  RangeIndex& ranges = rangesIgnoring(*block, ignoredError);
  if (ranges.encloses(range)) throw cverror("ignored error already exists");
  ranges.add(range);
  // The index grows first; if storing the range in a record then throws, this takes it out again.
  Undo undo([&] { ranges.erase(ranges.size() - 1); });
  std::vector<Feat>& feats = block->feats;
  // Finds the newest record with these checks. When that one is full a new record starts, even if
  // an older one has room.
  const auto last =
      std::find_if(feats.rbegin(), feats.rend(), [&](const Feat& feat) { return feat.ignores(ignoredError); });
  if (last != feats.rend() && !last->isFull()) {
    last->addRef(range);
  } else {
    feats.emplace_back(ignoredError, range);
  }
  undo.dismiss();
}

RangeIndex& SharedFeatures::rangesIgnoring(const FeatBlock& block, uint8_t ignoredError) {
  // The checks alone suffice as the key, since blocks are only appended and the first one stays
  // the same.
  if (const auto built = ignoredRanges_.find(ignoredError); built != ignoredRanges_.end()) return built->second;
  RangeIndex ranges;
  for (const Feat& feat : block.feats) {
    if (!feat.ignores(ignoredError)) continue;
    for (const CellRange& ref : feat.refs()) ranges.add(ref);
  }
  return ignoredRanges_.emplace(ignoredError, std::move(ranges)).first->second;
}

void SharedFeatures::setEnhancedProtection(uint16_t allowed) {
  if (FeatBlock* block = find(SharedFeatureType::protection)) {
    block->header.setEnhancedProtection(allowed);
    return;
  }
  FeatHdr header(SharedFeatureType::protection);
  header.setEnhancedProtection(allowed);
  blocks_.push_back({std::move(header), {}});
}

void SharedFeatures::read(const Record& record) {
  FeatBlock block{FeatHdr(record), {}};
  while (const auto feat = record.reader->nextIf(RecordId::Feat)) block.feats.emplace_back(*feat);
  // Stored once its FEAT records are read, so a failure on the way leaves `blocks_` unchanged.
  blocks_.push_back(std::move(block));
}

void SharedFeatures::write(XlsWriter& xls) const {
  for (const FeatBlock& block : blocks_) {
    block.header.write(xls);
    for (const Feat& feat : block.feats) feat.write(xls);
  }
}

}  // namespace celvo::biff
