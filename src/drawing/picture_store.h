#pragma once

#include "drawing/blip.h"

namespace celvo::drawing {

/// What the store says about one picture, [MS-ODRAW] 2.2.32.
struct OfficeArtFBSE {
  OfficeArtRecordHeader header;  ///< Its length counts the picture too.
  uint8_t btWin32 = 0;
  uint8_t btMacOS = 0;
  Uid rgbUid{};
  uint16_t tag = 0;
  uint32_t blipSize = 0;
  uint32_t cRef = 0;  ///< How many shapes show the picture.
  uint32_t foDelay = 0;
  std::array<uint8_t, 3> unused{};
  Bytes nameData;

  explicit OfficeArtFBSE(const OfficeArtBlip& blip);
  OfficeArtFBSE(const OfficeArtRecordHeader& recordHeader, Cursor& in);

  void write(XlsWriter& out) const;

  /// With the header and without the picture.
  size_t size() const;
};

/// All pictures of a book, [MS-ODRAW] 2.2.20. A loaded store can have entries without a picture. A picture's *index*
/// counts the pictures from 0, and is what callers see; its *pib* counts the entries from 1, and is what shapes hold.
class OfficeArtBStoreContainer {
 public:
  /// Takes the record behind `header` if it is the store's own header, an entry or a picture.
  bool readRecord(const OfficeArtRecordHeader& header, Cursor& in, const XlsReader& xls);

  /// A store that has neither been read nor given a picture writes nothing.
  void write(XlsWriter& out) const;
  size_t size() const;

  /// Returns the new picture's index.
  int addPicture2(ByteView file);

  int pictureSize() const { return static_cast<int>(pictureEntries_.size()); }

  /// Fails with "index is out of range".
  OfficeArtBlip& picture(int index);

  /// These two fail with "pictureId is out of range".
  uint32_t pibOf(int index) const;
  ImageSize imageSize(int index) { return entries_[pibOf(index) - 1].blip->imageSize(); }

  std::optional<int> indexOf(uint32_t pib) const;
  /// With and without pictures: the highest pib.
  size_t entryCount() const { return entries_.size(); }

  /// Counts one more shape that shows this entry, if there is such an entry.
  void addPicRef(uint32_t pib) noexcept;

 private:
  struct Entry {
    std::optional<OfficeArtFBSE> fbse;
    std::optional<OfficeArtBlip> blip;
  };

  std::optional<OfficeArtRecordHeader> header_;
  std::vector<Entry> entries_;
  std::vector<size_t> pictureEntries_;  ///< Where the pictures are in `entries_`, ascending.
  size_t recordsSize_ = 0;
};

}  // namespace celvo::drawing
