#pragma once

#include <span>
#include <vector>

#include "drawing/office_art_record.h"
#include "storage/xls_writer.h"

namespace celvo::drawing {

/// The book's register of drawing and shape ids, [MS-ODRAW] 2.2.48. Shape ids come in clusters of 1024, each of which
/// belongs to one sheet's drawing.
class OfficeArtFDGGBlock {
 public:
  static constexpr OfficeArtRecordHeader kind{0, 0, ArtType::FDGGBlock};

  struct NewDrawing {
    uint16_t dgid;
    uint32_t firstSpid;
  };

  /// The ids that a loaded drawing uses.
  struct LoadedDrawing {
    uint16_t dgid = 0;
    std::vector<uint32_t> spids;
  };

  /// The block of a new book, which has set a cluster aside for the first drawing.
  OfficeArtFDGGBlock();
  OfficeArtFDGGBlock(const OfficeArtRecordHeader& header, Cursor& in);

  void write(XlsWriter& out) const;
  size_t size() const;

  /// Gives a block without clusters the one that a new book has.
  void ensureCluster();

  /// Makes the register cover the loaded drawings where it lacks their clusters, ids or counts, so that no new shape
  /// takes an id that one of them uses, nor a new drawing the id of one of them. `shapes` of their shapes are still
  /// there.
  void cover(std::span<const LoadedDrawing> drawings, uint32_t shapes);

  /// Registers a drawing with its first shape.
  NewDrawing addDrawing();

  /// Registers a shape of the drawing whose highest id so far is `lastSpid`, and returns its id.
  uint32_t addShape(uint16_t dgid, uint32_t lastSpid);
  void removeShape() noexcept;

 private:
  struct OfficeArtIDCL {
    uint32_t dgid;
    uint32_t cspidCur;  ///< How many of the cluster's ids are taken.
  };

  /// Returns the cluster's first id.
  uint32_t addCluster(OfficeArtIDCL cluster);
  uint32_t take(uint32_t spid);

  OfficeArtRecordHeader header_ = kind;
  uint32_t spidMax_ = 1027;
  uint32_t cidcl_ = 0;
  uint32_t cspSaved_ = 3;
  uint32_t cdgSaved_ = 1;
  std::vector<OfficeArtIDCL> clusters_;
  bool firstClusterIsSpare_ = false;
  uint16_t loadedDgidMax_ = 0;  ///< The highest drawing id of a loaded drawing, which the clusters may not give.
};

}  // namespace celvo::drawing
