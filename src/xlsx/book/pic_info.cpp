/*
 * Describes a picture from its first bytes. The extension that `BinaryFile` reports selects a row
 * of the format table, which gives the type and the least number of bytes worth measuring. Only
 * then does `measure` look for the size, and its lack of a result becomes the damage message.
 */
#include "xlsx/book/pic_info.h"

#include <algorithm>

namespace celvo::xlsx {
namespace {

// `shortest` is the least number of bytes for which the format is accepted; 0 accepts any.
struct ImageFormat {
  std::string_view extension;
  std::string_view contentType;
  PictureType type;
  size_t shortest;
};

constexpr ImageFormat formats[] = {
    {"png", "image/png", PICTURETYPE_PNG, 21},   {"jpg", "image/jpeg", PICTURETYPE_JPEG, 5},
    {"gif", "image/gif", PICTURETYPE_GIF, 14},   {"wmf", "image/x-wmf", PICTURETYPE_WMF, 0},
    {"bmp", "image/bmp", PICTURETYPE_DIB, 23},   {"emf", "image/x-emf", PICTURETYPE_EMF, 24},
    {"tiff", "image/tiff", PICTURETYPE_TIFF, 0},
};

// Compares exactly, so "PNG" or "jpeg" finds nothing.
const ImageFormat* findFormat(std::string_view extension) {
  const auto found = std::ranges::find(formats, extension, &ImageFormat::extension);
  return found == std::end(formats) ? nullptr : found;
}

/// Nothing when the bytes break off before the size.
std::optional<ImageSize> measure(PictureType type, ImageBytes bytes) {
  switch (type) {
    case PICTURETYPE_PNG:
      return measurePng(bytes);
    case PICTURETYPE_JPEG: {
      const JpegScan scan = measureJpeg(bytes);
      // A size counts only when the scan met no damage.
      return scan.damage == JpegScan::none ? std::optional(scan.size) : std::nullopt;
    }
    case PICTURETYPE_GIF:
      return measureGif(bytes);
    case PICTURETYPE_WMF:
      // The same size for each WMF picture; its bytes are not looked at.
      return wmfSize;
    case PICTURETYPE_DIB:
      return measureDib(bytes);
    case PICTURETYPE_EMF:
      return measureEmf(bytes);
    default:
      // TIFF ends up here. An empty size, unlike no result, does not mark the picture as damaged.
      return ImageSize();
  }
}

}  // namespace

PicInfo::PicInfo(const BinaryFile& bytes) {
  const std::string_view data = bytes.data();
  const ImageFormat* format = findFormat(bytes.ext());
  // A PNG of 20 bytes stops here, one short of the limit: its type stays PICTURETYPE_ERROR and no
  // damage is reported.
  if (!format || data.size() < format->shortest) return;

  // Set before measuring, so a damaged picture still tells its type.
  type = format->type;
  if (const auto measured = measure(type, {reinterpret_cast<const uint8_t*>(data.data()), data.size()})) {
    size = *measured;
  } else {
    damage = type == PICTURETYPE_GIF ? "gif picture is corrupted" : "jpg picture is corrupted";
  }
}

std::string_view PicInfo::contentType(std::string_view extension) {
  const ImageFormat* format = findFormat(extension);
  return format ? format->contentType : std::string_view();
}

}  // namespace celvo::xlsx
