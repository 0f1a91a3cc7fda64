#include "biff/sheet/shared_features.h"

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
    blocks_.push_back({FeatHdr(SharedFeatureType::ignoredErrors), {Feat(ignoredError, range)}});
    return;
  }
  Feat* last = nullptr;
  for (Feat& feat : block->feats) {
    if (!feat.ignores(ignoredError)) continue;
    if (feat.contains(range)) throw cverror("ignored error already exists");
    last = &feat;
  }
  if (last && !last->isFull()) {
    last->addRef(range);
  } else {
    block->feats.emplace_back(ignoredError, range);
  }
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
  blocks_.push_back(std::move(block));
}

void SharedFeatures::write(XlsWriter& xls) const {
  for (const FeatBlock& block : blocks_) {
    block.header.write(xls);
    for (const Feat& feat : block.feats) feat.write(xls);
  }
}

}  // namespace celvo::biff
