#pragma once

// Shared features: a header that names the feature, and records that apply it to ranges.

#include <vector>

#include "biff/records/future_record.h"
#include "common/cell_range.h"

namespace celvo::biff {

/// [MS-XLS] 2.5.237.
enum class SharedFeatureType : uint16_t { protection = 2, ignoredErrors = 3, list = 5 };

/// [MS-XLS] 2.4.112.
class FeatHdr {
 public:
  explicit FeatHdr(SharedFeatureType type) : isf_(type) {}
  explicit FeatHdr(const Record& record);

  SharedFeatureType sharedFeatureType() const { return isf_; }

  /// The header data of the protection feature: the actions that stay allowed.
  void setEnhancedProtection(uint16_t allowed);

  void write(XlsWriter& xls) const;

 private:
  FrtHeader frtHeader_{RecordId::FeatHdr};
  SharedFeatureType isf_{};
  uint8_t reserved_ = 1;
  uint32_t cbHdrData_ = 0;
  Bytes rgbHdrData_;
};

/// [MS-XLS] 2.4.111, with the records that continue it.
class Feat {
 public:
  /// Switches off the error checks `ignoredError` in a first range.
  Feat(uint8_t ignoredError, const CellRange& range);
  explicit Feat(const Record& record);

  /// Whether exactly these error checks are switched off.
  bool ignores(uint8_t ignoredError) const;

  const std::vector<CellRange>& refs() const { return refs_; }

  /// Whether one more range would pass the size of a record.
  bool isFull() const { return refs_.size() >= maxRefs; }
  void addRef(const CellRange& range) { refs_.push_back(range); }

  void write(XlsWriter& xls) const;

 private:
  static constexpr size_t maxRefs = 1024;

  FrtHeader frtHeader_{RecordId::Feat};
  SharedFeatureType isf_ = SharedFeatureType::ignoredErrors;
  uint8_t reserved1_ = 0;
  uint32_t reserved2_ = 0;
  uint32_t cbFeatData_ = 0;
  uint16_t reserved3_ = 0;
  std::vector<CellRange> refs_;
  Bytes rgbFeat_;
  std::vector<Biff> continuations_;
};

}  // namespace celvo::biff
