/*
 * Turns a chain of sectors into a stream that can be read at any offset. The constructor walks the
 * chain once and settles `sectors_` and `size_`; `read` relies on both and does not consult the
 * table again.
 */
#include "storage/sector_chain.h"

#include <algorithm>

#include "common/error.h"
#include "storage/compound_format.h"

namespace celvo {

SectorChain::SectorChain(const SectorSpace& space, uint32_t firstSector, uint64_t declaredSize, Surplus surplus)
    : space_(space) {
  const uint64_t available = space.bytes.size();
  for (uint32_t sector = firstSector; sector != endOfChain; sector = space.table[sector]) {
    const bool complete = size_ >= declaredSize;
    if (complete && (surplus == Surplus::Ignored || sector >= space.table.size())) break;
    // A chain without a loop cannot have more sectors than the table has entries.
    if (sector >= space.table.size() || sectors_.size() == space.table.size()) throw cverror(sectorOutOfFat);
    // The inner `min` keeps the difference at 0 for a sector that starts beyond the end of the
    // data.
    const uint64_t present = std::min(space.sectorSize(), available - std::min(available, space.offsetOf(sector)));
    // The file's last sector may be short, but a file that ends before the stream does was cut.
    if (present < space.sectorSize() && size_ + present < declaredSize) throw cverror(readFailed);
    if (present == 0) break;
    sectors_.push_back(sector);
    size_ += present;
    if (present < space.sectorSize()) break;
  }
  // Less than a whole sector too much is padding: of 1000 declared bytes in 512-byte sectors, two
  // sectors give 1000, but three, if surplus is read, give 1536.
  const bool hasSurplus = sectors_.size() * space.sectorSize() >= declaredSize + space.sectorSize();
  if (!hasSurplus) size_ = std::min(size_, declaredSize);
}

size_t SectorChain::read(uint64_t offset, std::span<uint8_t> target) {
  const uint64_t start = offset;
  const uint64_t end = std::min(size_, offset + target.size());
  while (offset < end) {
    const size_t first = offset >> space_.sectorShift;
    // Sectors that lie side by side are read in one call.
    size_t next = first + 1;
    while (next * space_.sectorSize() < end && sectors_[next] == sectors_[next - 1] + 1) ++next;
    const size_t count = std::min(end, next * space_.sectorSize()) - offset;
    const uint64_t from = space_.offsetOf(sectors_[first]) + offset % space_.sectorSize();
    if (space_.bytes.read(from, target.subspan(offset - start, count)) != count) throw cverror(readFailed);
    offset += count;
  }
  return offset - start;
}

}  // namespace celvo
