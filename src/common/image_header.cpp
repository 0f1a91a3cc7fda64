#include "common/image_header.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace celvo {
namespace {

std::uint32_t bigEndian(ImageBytes bytes, std::size_t position, std::size_t size) {
  if (position + size > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes[position + i];
  return value;
}

std::uint32_t littleEndian(ImageBytes bytes, std::size_t position, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i > 0 && position + size <= bytes.size(); --i)
    value = value << 8 | bytes[position + i - 1];
  return value;
}

std::uint32_t byteAt(ImageBytes bytes, std::size_t position) { return bigEndian(bytes, position, 1); }

std::int64_t signedAt(ImageBytes bytes, std::size_t position) {
  return static_cast<std::int32_t>(littleEndian(bytes, position, 4));
}

std::string_view textOf(ImageBytes bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

std::uint32_t dpiOf(std::uint32_t pixelsPerMetre) { return static_cast<std::uint32_t>(pixelsPerMetre * 0.0254 + 0.5); }

}  // namespace

ImageSize measurePng(ImageBytes bytes) {
  constexpr std::string_view resolutionChunk = "pHYs";
  constexpr std::uint32_t unstatedDpi = 192;
  ImageSize size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4), unstatedDpi, unstatedDpi};
  const std::size_t chunk = textOf(bytes).find(resolutionChunk);
  const std::size_t fields = chunk + resolutionChunk.size();
  if (chunk != std::string_view::npos && fields + 8 < bytes.size()) {
    size.dpiX = dpiOf(bigEndian(bytes, fields, 4));
    size.dpiY = dpiOf(bigEndian(bytes, fields + 4, 4));
  }
  return size;
}

ImageSize measureDib(ImageBytes bytes) {
  constexpr std::size_t fileHeaderSize = 14;
  constexpr std::uint32_t coreHeaderSize = 12;
  const std::size_t header = textOf(bytes).starts_with("BM") ? fileHeaderSize : 0;
  if (littleEndian(bytes, header, 4) == coreHeaderSize) {
    return {littleEndian(bytes, header + 4, 2), littleEndian(bytes, header + 6, 2)};
  }
  return {littleEndian(bytes, header + 4, 4), static_cast<std::uint32_t>(std::abs(signedAt(bytes, header + 8)))};
}

ImageSize measureEmf(ImageBytes bytes) {
  std::int64_t right = signedAt(bytes, 16);
  std::int64_t bottom = signedAt(bytes, 20);
  if (right < 0 || bottom < 0) {
    right -= signedAt(bytes, 8);
    bottom -= signedAt(bytes, 12);
  }
  return {static_cast<std::uint32_t>(std::max<std::int64_t>(right, 0)),
          static_cast<std::uint32_t>(std::max<std::int64_t>(bottom, 0))};
}

std::optional<ImageSize> measureGif(ImageBytes bytes) {
  constexpr std::uint32_t hasColorTable = 0x80;
  constexpr std::uint32_t colorTableBits = 0x07;
  constexpr std::uint32_t extensionIntroducer = 0x21;
  const std::uint32_t flags = byteAt(bytes, 10);
  std::size_t position = 13 + (flags & hasColorTable ? 3 * (2U << (flags & colorTableBits)) : 0);
  while (byteAt(bytes, position) == extensionIntroducer) {
    position += 2;
    while (const std::uint32_t blockSize = byteAt(bytes, position++)) position += blockSize;
  }
  if (bytes.size() <= position + 9) return std::nullopt;
  return ImageSize{littleEndian(bytes, position + 5, 2), littleEndian(bytes, position + 7, 2)};
}

JpegScan measureJpeg(ImageBytes bytes) {
  constexpr std::uint32_t firstFrameMarker = 0xFFC0;
  constexpr std::uint32_t lastFrameMarker = 0xFFC3;
  constexpr std::uint32_t app0Marker = 0xFFE0;
  constexpr std::size_t endOfDensity = 16;
  ImageSize size;
  for (std::size_t position = 2; position < bytes.size();) {
    const ImageBytes rest = bytes.subspan(position);
    if (rest.size() < 2) return {size, JpegScan::inMarker};
    const std::uint32_t marker = bigEndian(rest, 0, 2);
    if (marker >= firstFrameMarker && marker <= lastFrameMarker) {
      size.height = bigEndian(rest, 5, 2);
      size.width = bigEndian(rest, 7, 2);
      return {size, rest.size() < 9 ? JpegScan::inFrameHeader : JpegScan::none};
    }
    if (rest.size() < 4) return {size, JpegScan::inSegmentLength};
    const std::size_t length = 2 + bigEndian(rest, 2, 2);
    if (marker == app0Marker && std::min(length, rest.size()) >= endOfDensity && textOf(rest).substr(4, 4) == "JFIF") {
      size.dpiX = bigEndian(rest, 12, 2);
      size.dpiY = bigEndian(rest, 14, 2);
    }
    position += length;
  }
  return {size};
}

}  // namespace celvo
