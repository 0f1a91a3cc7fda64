#pragma once

#include <celvo/enums.h>

#include <string>
#include <string_view>

#include "common/image_header.h"
#include "xlsx/package/xfile.h"

namespace celvo::xlsx {

/// One picture of a book, as the head of its bytes describes it.
struct PicInfo {
  /// Measures `bytes` and keeps no reference to them.
  explicit PicInfo(const BinaryFile& bytes);

  /// The content type for an extension that BinaryFile::ext gives.
  static std::string_view contentType(std::string_view extension);

  /// PICTURETYPE_ERROR for bytes of no known format and for too few of them.
  PictureType type = PICTURETYPE_ERROR;
  /// 0 by 0 when the format does not tell, or the bytes break off.
  ImageSize size;
  /// The message for a picture whose bytes break off; null for a sound one.
  const char* damage = nullptr;
  /// The image part; null for a picture that is only linked.
  const BinaryFile* image = nullptr;
  /// The file that a linked picture points to; empty for any other.
  std::string linkPath;
};

}  // namespace celvo::xlsx
