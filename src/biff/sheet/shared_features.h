#pragma once

#include <vector>

#include "biff/records/feat.h"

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

  std::vector<FeatBlock> blocks_;
};

}  // namespace celvo::biff
