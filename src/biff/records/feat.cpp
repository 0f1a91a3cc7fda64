/*
 * Loads the records of shared features and writes them back. The loading constructors keep
 * reserved fields and feature data as they found them, and write repeats the same order, so data
 * that is not interpreted here passes through. Feat also takes over the continuation records
 * behind it and writes them after its own.
 */
#include "biff/records/feat.h"

#include "formula/record_ranges.h"

namespace celvo::biff {
namespace {

/// The cbHdrData of a header whose data has the size that its feature prescribes.
constexpr uint32_t sizeByFeature = 0xFFFFFFFF;

/// The size of FFErrorCheck, [MS-XLS] 2.5.125, whose first byte holds all its bits.
constexpr size_t errorCheckSize = 4;

}  // namespace

FeatHdr::FeatHdr(const Record& record) {
  Cursor in = record.body("FeatHdr");
  frtHeader_.read(in);
  isf_ = SharedFeatureType{in.u16()};
  reserved_ = in.u8();
  cbHdrData_ = in.u32();
  rgbHdrData_ = toBytes(in.rest());
}

void FeatHdr::setEnhancedProtection(uint16_t allowed) {
  Bytes data;
  ByteWriter(data).u32(allowed);
  rgbHdrData_ = std::move(data);
  // The size field takes the marker, not the 4 bytes that the data really has.
  cbHdrData_ = sizeByFeature;
}

void FeatHdr::write(XlsWriter& xls) const {
  frtHeader_.write(xls.record(RecordId::FeatHdr));
  xls.u16(static_cast<uint16_t>(isf_)).u8(reserved_).u32(cbHdrData_).bytes(rgbHdrData_);
}

Feat::Feat(uint8_t ignoredError, const CellRange& range)
    : cbFeatData_(errorCheckSize), refs_{range}, rgbFeat_{ignoredError, 0, 0, 0} {}

Feat::Feat(const Record& record) {
  Cursor in = record.body("Feat");
  frtHeader_.read(in);
  isf_ = SharedFeatureType{in.u16()};
  reserved1_ = in.u8();
  reserved2_ = in.u32();
  const size_t cref = in.u16();
  cbFeatData_ = in.u32();
  reserved3_ = in.u16();
  while (refs_.size() < cref) refs_.push_back(formula::Ref8U::read(in));
  rgbFeat_ = toBytes(in.rest());
  // This moves the shared reader on, so the caller continues at the first record of another kind.
  keepWhileOneOf({RecordId::Continue, RecordId::ContinueFrt}, *record.reader, continuations_);
}

bool Feat::ignores(uint8_t ignoredError) const {
  if (isf_ != SharedFeatureType::ignoredErrors) return false;
  // Compares for equality, not bit by bit: a stored 0x05 does not match 0x01. Data shorter than
  // four bytes counts as 0.
  return ignoredError == (rgbFeat_.size() >= errorCheckSize ? rgbFeat_.front() : 0);
}

void Feat::write(XlsWriter& xls) const {
  frtHeader_.write(xls.record(RecordId::Feat));
  xls.u16(static_cast<uint16_t>(isf_)).u8(reserved1_).u32(reserved2_);
  xls.u16(static_cast<uint16_t>(refs_.size())).u32(cbFeatData_).u16(reserved3_);
  for (const CellRange& ref : refs_) formula::Ref8U::write(xls, ref);
  xls.bytes(rgbFeat_);
  writeAll(xls, continuations_);
}

}  // namespace celvo::biff
