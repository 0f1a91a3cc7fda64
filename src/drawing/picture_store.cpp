#include "drawing/picture_store.h"

#include <algorithm>

#include "common/error.h"
#include "common/reserve.h"

namespace celvo::drawing {
namespace {

constexpr uint8_t fbseVer = 2;
constexpr uint32_t fbseFixedSize = 36;
constexpr uint16_t internalTag = 0x00FF;

/// Readers go by the length of a store, not by its instance.
constexpr OfficeArtRecordHeader newStoreHeader{OfficeArtRecordHeader::containerVer, 2, ArtType::BStoreContainer};

}  // namespace

OfficeArtFBSE::OfficeArtFBSE(const OfficeArtBlip& blip)
    : header{fbseVer, blip.blipType(), ArtType::FBSE, static_cast<uint32_t>(fbseFixedSize + blip.size())},
      btWin32(blip.blipType()),
      btMacOS(blip.blipType()),
      rgbUid(blip.uid()),
      tag(internalTag),
      blipSize(static_cast<uint32_t>(blip.size())) {}

OfficeArtFBSE::OfficeArtFBSE(const OfficeArtRecordHeader& recordHeader, Cursor& in) : header(recordHeader) {
  if (header.ver != fbseVer) throw cverror("error in record OfficeArtFBSE #1");
  btWin32 = in.u8();
  btMacOS = in.u8();
  in.read(rgbUid);
  tag = in.u16();
  blipSize = in.u32();
  cRef = in.u32();
  foDelay = in.u32();
  unused[0] = in.u8();
  const uint8_t cbName = in.u8();
  in.read(std::span(unused).subspan(1));
  nameData = in.bytes(cbName);
}

void OfficeArtFBSE::write(XlsWriter& out) const {
  header.write(out).u8(btWin32).u8(btMacOS);
  out.keepTogether(sizeof rgbUid).bytes(rgbUid).keepTogether(sizeof tag).u16(tag);
  for (const uint32_t field : {blipSize, cRef, foDelay}) out.keepTogether(sizeof field).u32(field);
  out.u8(unused[0]).u8(static_cast<uint8_t>(nameData.size())).u8(unused[1]).u8(unused[2]);
  out.keepTogether(nameData.size()).bytes(nameData);
}

size_t OfficeArtFBSE::size() const { return OfficeArtRecordHeader::size + fbseFixedSize + nameData.size(); }

bool OfficeArtBStoreContainer::readRecord(const OfficeArtRecordHeader& header, Cursor& in, const XlsReader& xls) {
  if (header.type == ArtType::BStoreContainer && !header_ && entries_.empty()) {
    header_ = header;
  } else if (header.type == ArtType::FBSE) {
    recordsSize_ += entries_.emplace_back().fbse.emplace(header, in).size();
  } else if (OfficeArtBlip::isBlip(header.type)) {
    if (entries_.empty() || entries_.back().blip) entries_.emplace_back();
    recordsSize_ += entries_.back().blip.emplace(header, in, xls).size();
    pictureEntries_.push_back(entries_.size() - 1);
  } else {
    return false;
  }
  return true;
}

void OfficeArtBStoreContainer::write(XlsWriter& out) const {
  if (header_) header_->write(out);
  for (const Entry& entry : entries_) {
    if (entry.fbse) entry.fbse->write(out);
    if (entry.blip) entry.blip->write(out);
  }
}

size_t OfficeArtBStoreContainer::size() const { return (header_ ? OfficeArtRecordHeader::size : 0) + recordsSize_; }

int OfficeArtBStoreContainer::addPicture2(ByteView file) {
  Entry entry;
  entry.fbse.emplace(entry.blip.emplace(file));
  reserveOneMore(entries_);
  reserveOneMore(pictureEntries_);

  recordsSize_ += entry.fbse->size() + entry.blip->size();
  if (!header_) header_ = newStoreHeader;
  header_->len = static_cast<uint32_t>(recordsSize_);
  pictureEntries_.push_back(entries_.size());
  entries_.push_back(std::move(entry));
  return pictureSize() - 1;
}

OfficeArtBlip& OfficeArtBStoreContainer::picture(int index) {
  return *entries_[pictureEntries_[checkedIndex(index, pictureEntries_.size())]].blip;
}

uint32_t OfficeArtBStoreContainer::pibOf(int index) const {
  if (index < 0 || index >= pictureSize()) throw cverror("pictureId is out of range");
  return static_cast<uint32_t>(pictureEntries_[static_cast<size_t>(index)] + 1);
}

std::optional<int> OfficeArtBStoreContainer::indexOf(uint32_t pib) const {
  if (pib == 0 || pib > entries_.size() || !entries_[pib - 1].blip) return std::nullopt;
  return static_cast<int>(std::ranges::lower_bound(pictureEntries_, pib - 1) - pictureEntries_.begin());
}

void OfficeArtBStoreContainer::addPicRef(uint32_t pib) noexcept {
  if (pib > 0 && pib <= entries_.size() && entries_[pib - 1].fbse) ++entries_[pib - 1].fbse->cRef;
}

}  // namespace celvo::drawing
