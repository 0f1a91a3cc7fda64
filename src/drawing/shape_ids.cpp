#include "drawing/shape_ids.h"

#include <algorithm>

#include "common/error.h"

namespace celvo::drawing {
namespace {

constexpr uint32_t idsPerCluster = 1024;
constexpr uint32_t headSize = 16;
constexpr uint32_t clusterSize = 8;
constexpr uint16_t firstDgid = 1;
constexpr uint32_t spareIds = 3;
constexpr uint32_t maxClusters = UINT16_MAX;

void requireBytes(Cursor& in, size_t count) {
  in.checkContinue();
  if (in.left() < count) throw cverror("error in record OfficeArtFDGGBlock");
}

}  // namespace

OfficeArtFDGGBlock::OfficeArtFDGGBlock() { ensureCluster(); }

OfficeArtFDGGBlock::OfficeArtFDGGBlock(const OfficeArtRecordHeader& header, Cursor& in) : header_(header) {
  requireBytes(in, headSize);
  spidMax_ = in.u32();
  cidcl_ = in.u32();
  cspSaved_ = in.u32();
  cdgSaved_ = in.u32();
  while (clusters_.size() + 1 < cidcl_) {
    requireBytes(in, clusterSize);
    clusters_.push_back({in.u32(), in.u32()});
  }
}

void OfficeArtFDGGBlock::write(XlsWriter& out) const {
  header_.write(out).keepTogether(headSize).u32(spidMax_).u32(cidcl_).u32(cspSaved_).u32(cdgSaved_);
  for (const OfficeArtIDCL& cluster : clusters_) out.keepTogether(clusterSize).u32(cluster.dgid).u32(cluster.cspidCur);
}

size_t OfficeArtFDGGBlock::size() const {
  return OfficeArtRecordHeader::size + headSize + clusterSize * clusters_.size();
}

void OfficeArtFDGGBlock::ensureCluster() {
  if (!clusters_.empty()) return;
  addCluster({firstDgid, spareIds});
  firstClusterIsSpare_ = true;
}

void OfficeArtFDGGBlock::cover(std::span<const LoadedDrawing> drawings, uint32_t shapes) {
  for (const LoadedDrawing& drawing : drawings) {
    loadedDgidMax_ = std::max(loadedDgidMax_, drawing.dgid);
    if (drawing.dgid == firstDgid) firstClusterIsSpare_ = false;
    for (const uint32_t spid : drawing.spids) {
      const uint32_t position = spid / idsPerCluster;
      // A file cannot make the register grow beyond the clusters that 16-bit drawing ids give room for.
      if (position == 0 || position > maxClusters) continue;
      while (clusters_.size() < position) addCluster({drawing.dgid, 0});
      uint32_t& taken = clusters_[position - 1].cspidCur;
      taken = std::max(taken, spid % idsPerCluster + 1);
      spidMax_ = std::max(spidMax_, spid);
      if (position == 1) firstClusterIsSpare_ = false;
    }
  }
  cdgSaved_ = std::max(cdgSaved_, static_cast<uint32_t>(drawings.size()));
  cspSaved_ = std::max(cspSaved_, shapes);
}

OfficeArtFDGGBlock::NewDrawing OfficeArtFDGGBlock::addDrawing() {
  if (firstClusterIsSpare_) {
    firstClusterIsSpare_ = false;
    return {firstDgid, take(idsPerCluster)};
  }
  uint32_t dgid = std::max<uint32_t>(firstDgid, loadedDgidMax_ + 1U);
  for (const OfficeArtIDCL& cluster : clusters_) dgid = std::max(dgid, cluster.dgid + 1);
  const uint32_t spid = take(addCluster({dgid, 0}));
  ++cdgSaved_;
  return {static_cast<uint16_t>(dgid), spid};
}

uint32_t OfficeArtFDGGBlock::addShape(uint16_t dgid, uint32_t lastSpid) {
  const uint32_t cluster = lastSpid / idsPerCluster;
  const bool hasRoom = cluster >= 1 && cluster <= clusters_.size() && (lastSpid + 1) % idsPerCluster != 0;
  return take(hasRoom ? lastSpid + 1 : addCluster({dgid, 0}));
}

void OfficeArtFDGGBlock::removeShape() noexcept {
  if (cspSaved_ > 0) --cspSaved_;
}

uint32_t OfficeArtFDGGBlock::addCluster(OfficeArtIDCL cluster) {
  clusters_.push_back(cluster);
  cidcl_ = static_cast<uint32_t>(clusters_.size() + 1);
  header_.len = static_cast<uint32_t>(size() - OfficeArtRecordHeader::size);
  return static_cast<uint32_t>(clusters_.size() * idsPerCluster);
}

uint32_t OfficeArtFDGGBlock::take(uint32_t spid) {
  uint32_t& taken = clusters_[spid / idsPerCluster - 1].cspidCur;
  if (spid % idsPerCluster >= taken) {
    taken = spid % idsPerCluster + 1;
    ++cspSaved_;
  }
  spidMax_ = std::max(spidMax_, spid + 1);
  return spid;
}

}  // namespace celvo::drawing
