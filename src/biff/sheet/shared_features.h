#pragma once

#include <map>
#include <vector>

#include "biff/records/feat.h"
#include "common/range_index.h"

namespace celvo::biff {

/// A sheet's shared features, in file order: ignored errors, enhanced protection, and others that are only kept.
class SharedFeatures {
 public:
  /// Switches off the error checks `ignoredError` in a range; throws "ignored error already exists" when a range
  /// with exactly these checks encloses it.
  void addIgnoredError(const CellRange& range, uint8_t ignoredError);

  /// `allowed` holds the actions that a protected sheet still allows.
  void setEnhancedProtection(uint16_t allowed);

  /// Reads a FEATHDR and the FEAT records behind it.
  void read(const Record& record);
  void write(XlsWriter& xls) const;

 private:
  struct FeatBlock {
    FeatHdr header;
    std::vector<Feat> feats;
  };

  /// The first block of that type, or null.
  FeatBlock* find(SharedFeatureType type);

  /// The ranges of `block`, the first for ignored errors, in which exactly these checks are switched off.
  RangeIndex& rangesIgnoring(const FeatBlock& block, uint8_t ignoredError);

  std::vector<FeatBlock> blocks_;
  std::map<uint8_t, RangeIndex> ignoredRanges_;  ///< Each is built when it is first needed.
};

}  // namespace celvo::biff
