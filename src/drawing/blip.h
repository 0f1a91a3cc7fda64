#pragma once

#include <celvo/enums.h>

#include <optional>

#include "common/image_header.h"
#include "drawing/md4.h"
#include "drawing/office_art_record.h"
#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::drawing {

struct BlipKind;

/// A picture of the store, of any of the seven kinds, [MS-ODRAW] 2.2.23.
class OfficeArtBlip {
 public:
  static bool isBlip(ArtType type);

  /// From the bytes of a picture file, less the file header of a bitmap or a placeable metafile. Fails with "unknown
  /// picture format".
  explicit OfficeArtBlip(ByteView file);

  /// Reads the body behind a header that `isBlip`; `xls` is the stream that `in` reads.
  OfficeArtBlip(const OfficeArtRecordHeader& header, Cursor& in, const XlsReader& xls);

  void write(XlsWriter& out) const;

  /// With the header.
  size_t size() const { return size_t{OfficeArtRecordHeader::size} + header_.len; }

  const Uid& uid() const { return rgbUid1_; }
  PictureType pictureType() const;

  /// The number that the store's entry gives this kind, [MS-ODRAW] 2.4.1.
  uint8_t blipType() const;

  /// The picture's bytes, inflated if they are stored deflated; valid as long as the picture, even when it is moved.
  ByteView data();

  ImageSize imageSize();

 private:
  bool isOneUid() const;
  size_t fixedSize() const;
  ImageSize measure();

  OfficeArtRecordHeader header_;
  const BlipKind* kind_;
  Uid rgbUid1_{};
  Uid rgbUid2_{};
  Bytes prefix_;  ///< A metafile's header, or a bitmap's tag byte.
  Bytes stored_;
  std::optional<Bytes> inflated_;
  std::optional<ImageSize> imageSize_;
};

}  // namespace celvo::drawing
