/*
 * Splits the shared drawing container into the id register, the picture store and the records
 * behind them, and writes these back in the same order. Option and colour records are sized by
 * their entries rather than by their length field, and a rest that makes no whole record is kept
 * as raw bytes. The container keeps its loaded length unless `recalcLen_` is set. Ids noted after
 * a load wait in `loaded_` until `shapeIds` or `addPicture2` works them into the register.
 */
#include "drawing/drawing_group.h"

#include <algorithm>
#include <utility>

#include "common/error.h"
#include "drawing/property_table.h"

namespace celvo::drawing {
namespace {

constexpr auto containerHeader = OfficeArtRecordHeader::container(ArtType::DggContainer);
// The length of 16 is that of the four colours below, at four bytes each.
constexpr OfficeArtRecordHeader splitColorsHeader{0, 4, ArtType::SplitMenuColorContainer, 16};
constexpr uint32_t defaultSplitColors[] = {0x0800000D, 0x0800000C, 0x08000017, 0x100000F7};

constexpr OfficeArtFOPTE defaultOptions[] = {
    {0x00BF, 0x08000041},  // text Boolean properties
    {0x0181, 0x08000041},  // fillColor
    {0x01C0, 0x08000040},  // lineColor
};

/// Takes up to `count` bytes, as many as the record and its continuations have.
void takeBytes(Cursor& in, size_t count, Bytes& target) {
  while (target.size() < count && in.checkContinue()) {
    ByteWriter(target).bytes(in.view(std::min(count - target.size(), in.left())));
  }
}

/// Reads the next header; `bytes` receives what was consumed, also when that is not a whole header.
std::optional<OfficeArtRecordHeader> nextHeader(Cursor& in, Bytes& bytes) {
  bytes.clear();
  // A header may lie across two records, so its bytes are gathered first and parsed from the copy.
  takeBytes(in, OfficeArtRecordHeader::size, bytes);
  if (bytes.size() < OfficeArtRecordHeader::size) return std::nullopt;
  Cursor fields(bytes, nullptr);
  return OfficeArtRecordHeader::read(fields);
}

bool isColorMRU(const OfficeArtRecordHeader& header) {
  return header.ver == 0 && header.type == ArtType::ColorMRUContainer;
}

}  // namespace

void MsoDrawingGroup::read(const Record& record) {
  *this = {};
  Cursor in = record.continued();
  Bytes rest;
  header_ = nextHeader(in, rest);
  if (!header_ || !header_->isLike(containerHeader)) throw cverror("error in record OfficeArtDggContainer");

  // The first continuation of a large group is commonly a second MSODRAWINGGROUP record.
  if (header_->len > in.left()) in.alsoContinueIn(RecordId::MsoDrawingGroup);
  auto header = nextHeader(in, rest);
  if (header && header->isLike(OfficeArtFDGGBlock::kind)) {
    drawingGroup_.emplace(*header, in);
    header = nextHeader(in, rest);
  }
  while (header && blipStore_.readRecord(*header, in, *record.reader)) header = nextHeader(in, rest);
  // `rest` still holds the header that neither the register nor the store took. What follows is
  // added behind it, so `readMembers` starts at the beginning of a record.
  takeBytes(in, SIZE_MAX, rest);
  readMembers(rest);
}

void MsoDrawingGroup::readMembers(ByteView bytes) {
  Cursor in(bytes, nullptr);
  while (in.left() >= OfficeArtRecordHeader::size) {
    // The header is read through a copy, so that `in` still stands before it if the loop breaks
    // and the whole record goes to `trailing_`.
    Cursor body = in;
    const auto header = OfficeArtRecordHeader::read(body);
    // Options and colours pass even with a length that is too large, because `readMember` finds
    // their real size from their entries.
    if (header.len > body.left() && !isOptionRecord(header) && !isColorMRU(header)) break;
    readMember(header, body);
    in = body;
  }
  trailing_ = toBytes(in.rest());
}

void MsoDrawingGroup::readMember(OfficeArtRecordHeader header, Cursor& in) {
  Cursor body = in;
  if (isOptionRecord(header)) {
    skipOptions(header, in);
  } else if (isColorMRU(header)) {
    // The instance is the number of colours: 8 of them take 32 bytes, whatever the length says.
    for (size_t i = 0; i < header.instance; ++i) in.u32();
  } else {
    in.skip(header.len);
  }
  const auto size = static_cast<uint32_t>(body.left() - in.left());
  // The header gets the size that was walked. If it claimed 40 and 32 were walked, the container's
  // own length no longer fits either and must be counted again on writing.
  if (std::exchange(header.len, size) != size) recalcLen_ = true;
  members_.push_back({header, body.bytes(size)});
}

void MsoDrawingGroup::write(XlsWriter& xls) const {
  if (!header_) return;
  OfficeArtRecordHeader header = *header_;
  if (recalcLen_) header.len = static_cast<uint32_t>(bodySize());
  header.write(xls.record(RecordId::MsoDrawingGroup));
  if (drawingGroup_) drawingGroup_->write(xls);
  blipStore_.write(xls);
  for (const OfficeArtRecord& member : members_) {
    // Recent colours stay in one piece with their header, so the room is claimed before it; for
    // the split-menu colours this holds for the body alone.
    if (isColorMRU(member.header)) xls.keepTogether(member.size());
    member.header.write(xls);
    if (member.header.isLike(splitColorsHeader)) xls.keepTogether(member.body.size());
    xls.bytes(member.body);
  }
  xls.bytes(trailing_);
}

void MsoDrawingGroup::init() {
  if (header_) return;
  std::vector<OfficeArtRecord> members = completedMembers();
  members.insert(members.begin(), makePrimaryOptions(defaultOptions));
  // Sets `header_` only after the steps that can throw, so a failed `init` can be called again.
  // `members_` is replaced last for the same reason.
  shapeIds();
  members_ = std::move(members);
}

int MsoDrawingGroup::addPicture2(ByteView file) {
  // The members and the register are completed as copies, and the store is changed after that. If
  // any of these steps throws, the group keeps its old members and register.
  std::vector<OfficeArtRecord> members = completedMembers();
  OfficeArtFDGGBlock ids = drawingGroup_.value_or(OfficeArtFDGGBlock());
  ids.ensureCluster();
  if (!loaded_.empty()) ids.cover(loaded_, loadedShapes_);
  const int index = blipStore_.addPicture2(file);
  members_ = std::move(members);
  drawingGroup_ = std::move(ids);
  // Cleared first, so that `shapeIds` does not cover the same drawings a second time and just
  // marks the container as changed.
  loaded_.clear();
  shapeIds();
  return index;
}

OfficeArtFDGGBlock& MsoDrawingGroup::shapeIds() {
  if (!drawingGroup_) drawingGroup_.emplace();
  if (!loaded_.empty()) {
    // Covering works on a copy: if it throws, the register is unchanged and `loaded_` is still
    // there for the next call.
    OfficeArtFDGGBlock covered = *drawingGroup_;
    covered.cover(loaded_, loadedShapes_);
    drawingGroup_ = std::move(covered);
    loaded_.clear();
  }
  header_ = containerHeader;
  recalcLen_ = true;
  return *drawingGroup_;
}

void MsoDrawingGroup::noteLoaded(std::vector<OfficeArtFDGGBlock::LoadedDrawing> drawings) {
  loadedShapes_ = 0;
  // Drawings with 3 and 5 ids give 8.
  for (const auto& drawing : drawings) loadedShapes_ += static_cast<uint32_t>(drawing.spids.size());
  loaded_ = std::move(drawings);
}

void MsoDrawingGroup::forgetMissingPictures() {
  const auto entries = static_cast<uint32_t>(blipStore_.entryCount());
  for (OfficeArtRecord& member : members_) {
    if (isOptionRecord(member.header)) forgetPicturesBeyond(member.header, member.body, entries);
  }
}

void MsoDrawingGroup::removeShape() noexcept {
  // Until the register covers the loaded drawings, the count that `cover` will get must fall too.
  // The test for zero keeps the unsigned number from wrapping around.
  if (!loaded_.empty() && loadedShapes_ > 0) --loadedShapes_;
  if (drawingGroup_) drawingGroup_->removeShape();
}

// Must add up the same parts that `write` puts out behind the container's header; a part missing
// here would make the length wrong.
size_t MsoDrawingGroup::bodySize() const {
  size_t size = (drawingGroup_ ? drawingGroup_->size() : 0) + blipStore_.size() + trailing_.size();
  for (const OfficeArtRecord& member : members_) size += member.size();
  return size;
}

std::vector<OfficeArtRecord> MsoDrawingGroup::completedMembers() const {
  std::vector<OfficeArtRecord> members = members_;
  const auto isSplitColors = [](const OfficeArtRecord& member) { return member.header.type == splitColorsHeader.type; };
  // The type alone is compared, so a loaded record with another number of colours is kept and no
  // second one is added.
  if (std::ranges::any_of(members, isSplitColors)) return members;

  OfficeArtRecord colors{splitColorsHeader, {}};
  for (const uint32_t color : defaultSplitColors) ByteWriter(colors.body).u32(color);
  const auto comesFirst = [](const auto& member) { return isOptionRecord(member.header) || isColorMRU(member.header); };
  // The new record goes behind the leading options and recent colours and before the first member
  // of another type, or to the end if there is none.
  members.insert(std::ranges::find_if_not(members, comesFirst), std::move(colors));
  return members;
}

}  // namespace celvo::drawing
