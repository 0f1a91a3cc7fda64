#pragma once

#include "drawing/picture_store.h"
#include "drawing/shape_ids.h"

namespace celvo::drawing {

/// What the drawings of all sheets share: the OfficeArtDggContainer ([MS-ODRAW] 2.2.12) of the MSODRAWINGGROUP record.
/// A book has none until it is read, a picture is added or `init` is called.
class MsoDrawingGroup {
 public:
  /// Reads the record with those that continue it.
  void read(const Record& record);
  void write(XlsWriter& xls) const;

  /// Gives a book that has no drawing group one with the default shape options.
  void init();

  /// Returns the new picture's index.
  int addPicture2(ByteView file);

  OfficeArtBStoreContainer& blipStore() { return blipStore_; }

  /// The register of ids, for a change; the group comes into being if it must.
  OfficeArtFDGGBlock& shapeIds();

  /// After a load: the ids that the sheets' drawings use. The register is made to cover them before it hands out an id,
  /// whatever the loaded group says; a book that is only loaded and saved keeps its group as it came.
  void noteLoaded(std::vector<OfficeArtFDGGBlock::LoadedDrawing> drawings);

  /// Lets the default shape options name no picture that the store lacks, as `Objects::forgetMissingPictures` does.
  void forgetMissingPictures();

  /// Takes a removed shape out of the count.
  void removeShape() noexcept;

 private:
  void readMembers(ByteView bytes);
  void readMember(OfficeArtRecordHeader header, Cursor& in);
  size_t bodySize() const;

  /// The members with the default split-menu colours, unless they have some.
  std::vector<OfficeArtRecord> completedMembers() const;

  std::optional<OfficeArtRecordHeader> header_;
  bool recalcLen_ = false;  ///< A group that was not changed keeps the length it was read with.
  std::optional<OfficeArtFDGGBlock> drawingGroup_;
  OfficeArtBStoreContainer blipStore_;
  std::vector<OfficeArtRecord> members_;  ///< The options, the colours and whatever else follows the store.
  std::vector<OfficeArtFDGGBlock::LoadedDrawing> loaded_;  ///< Not yet covered by the register.
  uint32_t loadedShapes_ = 0;                              ///< Of those, the shapes that are still there.
  Bytes trailing_;                                         ///< What is no whole record.
};

}  // namespace celvo::drawing
