#pragma once

// Size and resolution of pictures, from their headers alone. A field that the bytes are too short for reads as 0.

#include <cstdint>
#include <optional>
#include <span>

namespace celvo {

using ImageBytes = std::span<const std::uint8_t>;

struct ImageSize {
  static constexpr std::uint32_t screenDpi = 96;

  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t dpiX = screenDpi;
  std::uint32_t dpiY = screenDpi;

  bool operator==(const ImageSize&) const = default;
};

/// What a Windows metafile, which states no size in pixels, is taken to measure.
inline constexpr ImageSize wmfSize{200, 200};

/// The resolution is 192 when there is no pHYs chunk.
ImageSize measurePng(ImageBytes bytes);

/// A bitmap with or without its "BM" file header.
ImageSize measureDib(ImageBytes bytes);

ImageSize measureEmf(ImageBytes bytes);

/// The size of the first image; nothing when the bytes end before it.
std::optional<ImageSize> measureGif(ImageBytes bytes);

struct JpegScan {
  /// Where the bytes broke off before the size was found.
  enum Damage { none, inMarker, inSegmentLength, inFrameHeader };

  ImageSize size;
  Damage damage = none;
};

/// Walks the segments behind the start-of-image marker, which is not tested, up to the first frame header.
JpegScan measureJpeg(ImageBytes bytes);

}  // namespace celvo
