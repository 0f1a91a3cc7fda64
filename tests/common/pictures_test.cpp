/*
 * Checks how image sizes and resolutions are read from the first bytes of a file, and how a
 * picture is then placed on a grid of cells. The headers are cut down to what the measuring
 * functions need, with every image 100 by 50 pixels. Placement gets a size, a cell, a scale and
 * offsets, and answers with the anchor cell, the size in pixels and the offset within that cell.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/picture_placement.h"
#include "support/failures.h"
#include "support/files.h"

namespace celvo::test {
namespace {

std::vector<std::uint8_t> bytes(const std::string& hex) {
  const std::string text = fromHex(hex);
  return {text.begin(), text.end()};
}

TEST(ImageHeader, PngStatesItsResolutionOrGetsTheDefault) {
  const std::string header = "89504E470D0A1A0A 0000000D 49484452 00000064 00000032";
  EXPECT_EQ(measurePng(bytes(header)), (ImageSize{100, 50, 192, 192}));
  // Resolution is stored in pixels per metre: 0xEC4 = 3780, and 3780 * 0.0254 gives 96; 0xB13 =
  // 2835 gives 72.
  EXPECT_EQ(measurePng(bytes(header + "70 70485973 00000EC4 00000B13 01")), (ImageSize{100, 50, 96, 72}));
}

TEST(ImageHeader, JpegTakesItsDensityFromTheJfifSegmentOnly) {
  const std::string jfif = "FFD8 FFE0 0010 4A46494600 0101 01 0048 0060 0000";
  // The segment is full of FF bytes, so it must be skipped by its length and not searched for
  // markers.
  const std::string thumbnail = "FFE0 0010 4A46585800 10 FFFFFFFFFFFFFFFF";
  EXPECT_EQ(measureJpeg(bytes(jfif + thumbnail + "FFC2 0011 08 0032 0064")).size, (ImageSize{100, 50, 72, 96}));
  EXPECT_EQ(measureJpeg(bytes(jfif)).damage, JpegScan::none);
  EXPECT_EQ(measureJpeg(bytes(jfif + "FFDB 00")).damage, JpegScan::inSegmentLength);
  EXPECT_EQ(measureJpeg(bytes(jfif + "FFC0 0011 08 0032")).damage, JpegScan::inFrameHeader);
}

TEST(ImageHeader, GifSkipsEveryExtensionAndNeedsNoColourTable) {
  // The screen size given here is 1 by 1, so the expected size can only come from the image
  // descriptor.
  const std::string start = "474946383961 0100 0100 00 00 00  21FE 02 4869 00  21F9 04 00000000 00";
  EXPECT_EQ(measureGif(bytes(start + "2C 0000 0000 6400 3200 00")), (ImageSize{100, 50}));
  EXPECT_EQ(measureGif(bytes(start)), std::nullopt);
}

TEST(ImageHeader, BitmapsAndMetafilesWithUnusualHeaders) {
  // The height is stored as -50, the mark of rows running from the top down, and its magnitude
  // counts.
  EXPECT_EQ(measureDib(bytes("424D 00000000 00000000 00000000 28000000 64000000 CEFFFFFF")), (ImageSize{100, 50}));
  EXPECT_EQ(measureDib(bytes("0C000000 6400 3200")), (ImageSize{100, 50}));
  // The size is a difference of bounds that may be negative: from 0 to 100 across, from -60 to -10
  // down.
  EXPECT_EQ(measureEmf(bytes("01000000 58000000 00000000 C4FFFFFF 64000000 F6FFFFFF")), (ImageSize{100, 50}));
}

/// Cells of 64 by 17 pixels, with C3:D4 merged.
struct Grid final : PixelGrid {
  SheetLimits limits() const override { return binaryLimits; }
  int colWidthPx(int) const override { return 64; }
  int rowHeightPx(int) const override { return 17; }
  std::optional<CellRange> mergedRangeAt(int row, int col) const override {
    const CellRange merged{2, 3, 2, 3};
    return merged.contains(row, col) ? std::optional(merged) : std::nullopt;
  }
};

TEST(PicturePlacement, ScalesFillsAndFits) {
  const Grid grid;
  // At 192 dpi the picture halves to 50 by 25. The offset 140 passes two columns of 64, and the
  // remaining 12 is given as 6.
  EXPECT_EQ(scaledPictureBox(grid, {100, 50, 192, 192}, 0, 0, 1, 140, 4), (PictureBox{0, 2, 50, 25, 6, 2}));
  // Scale 0 fills the cell. D4 belongs to the merged range, so the box starts at C3 and covers 2 *
  // 64 by 2 * 17.
  EXPECT_EQ(scaledPictureBox(grid, {100, 50, 192, 192}, 3, 3, 0, 0, 0), (PictureBox{2, 2, 128, 34, 0, 0}));
  // Scale -1 shrinks to fit and centres: a height of 9 in 17 leaves 4 above. A picture that
  // already fits, 20 by 10, is not enlarged.
  EXPECT_EQ(scaledPictureBox(grid, {128, 34}, 0, 0, -1, 0, 0), (PictureBox{0, 0, 64, 17, 0, 0}));
  EXPECT_EQ(scaledPictureBox(grid, {128, 18}, 0, 0, -1, 0, 0), (PictureBox{0, 0, 64, 9, 0, 4}));
  EXPECT_EQ(scaledPictureBox(grid, {40, 20, 192, 192}, 0, 0, -1, 0, 0), (PictureBox{0, 0, 20, 10, 22, 3}));
}

TEST(PicturePlacement, RefusesWhatCannotBePlaced) {
  const Grid grid;
  EXPECT_EQ(scaledPictureBox(grid, {0, 10}, 0, 0, -1, 0, 0), std::nullopt);
  // The last offset lies one pixel beyond the 256 columns of 64 pixels.
  for (const auto& attempt : {std::pair(std::nan(""), 0), {1e300, 0}, {1, 256 * 64 + 1}}) {
    EXPECT_EQ(failureOf([&] {
                scaledPictureBox(grid, {10, 10}, 0, 0, attempt.first, attempt.second, 0);
              }),
              "incorrect picture position");
  }
}

}  // namespace
}  // namespace celvo::test
