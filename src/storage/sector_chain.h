#pragma once

#include "storage/byte_source.h"

namespace celvo {

/// An allocation table with the sectors it describes: the FAT over the file, or the mini FAT over the mini stream.
struct SectorSpace {
  ByteSource& bytes;
  std::span<const uint32_t> table;
  unsigned sectorShift;
  uint64_t firstSectorOffset;

  uint64_t sectorSize() const { return uint64_t{1} << sectorShift; }
  uint64_t offsetOf(uint32_t sector) const { return firstSectorOffset + (uint64_t{sector} << sectorShift); }
};

/// One stream of a compound file, read in place. It ends early where its chain or the file does.
class SectorChain final : public ByteSource {
 public:
  /// What becomes of sectors that the chain has beyond the stream's declared size.
  enum class Surplus { Ignored, Read };

  /// Fails for a chain that loops, or that leaves its table before `declaredSize` is reached, and for data that ends
  /// before that ("IOCtrl::read(): stream error"). A chain that ends early gives a shorter stream.
  SectorChain(const SectorSpace& space, uint32_t firstSector, uint64_t declaredSize, Surplus surplus);

  uint64_t size() const override { return size_; }
  size_t read(uint64_t offset, std::span<uint8_t> target) override;

 private:
  SectorSpace space_;
  std::vector<uint32_t> sectors_;
  uint64_t size_ = 0;
};

}  // namespace celvo
