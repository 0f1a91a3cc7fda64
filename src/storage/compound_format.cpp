#include "storage/compound_format.h"

#include <algorithm>

#include "common/error.h"

namespace celvo {
namespace {

constexpr std::array<uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr size_t kClsidSize = 16;
constexpr size_t kReservedSize = 6;
constexpr uint16_t kMinorVersion = 0x003E;
constexpr uint16_t kMajorVersion = 3;
constexpr uint16_t kByteOrder = 0xFFFE;
constexpr uint16_t kMinSectorShift = 7;
constexpr uint16_t kMaxSectorShift = 16;
constexpr uint8_t kBlack = 1;

int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace

void XlsHeader::read(Cursor& in) {
  if (!std::ranges::equal(in.view(kSignature.size()), kSignature)) {
    throw cverror("It is not a xls file. Use the cvCreateXMLBook() for a xlsx file.");
  }
  in.skip(kClsidSize + sizeof kMinorVersion + sizeof kMajorVersion + sizeof kByteOrder);
  sectorShift = in.u16();
  if (sectorShift < kMinSectorShift || sectorShift > kMaxSectorShift || in.u16() != kMiniSectorShift) {
    throw cverror("loadFat: file is corrupt");
  }
  in.skip(kReservedSize);
  in.u32();  // numDirSectors
  numFatSectors = in.u32();
  dirSectorLocation = in.u32();
  in.u32();  // transactionSignature
  in.u32();  // miniStreamCutoffSize
  miniFatSectorLocation = in.u32();
  numMiniFatSectors = in.u32();
  difatSectorLocation = in.u32();
  numDifatSectors = in.u32();
  for (uint32_t& sector : difat) sector = in.u32();
}

void XlsHeader::write(ByteWriter& out) const {
  out.bytes(kSignature).zeros(kClsidSize).u16(kMinorVersion).u16(kMajorVersion).u16(kByteOrder);
  out.u16(sectorShift).u16(kMiniSectorShift).zeros(kReservedSize);
  out.u32(0).u32(numFatSectors).u32(dirSectorLocation).u32(0).u32(kMiniStreamCutoff);
  out.u32(miniFatSectorLocation).u32(numMiniFatSectors).u32(difatSectorLocation).u32(numDifatSectors);
  for (uint32_t sector : difat) out.u32(sector);
}

DirEntry::DirEntry(std::string_view asciiName, Type entryType, uint32_t child)
    : length(static_cast<uint16_t>((asciiName.size() + 1) * 2)), type(entryType), color(kBlack), childID(child) {
  std::ranges::copy(asciiName, name.begin());
}

bool DirEntry::isNamed(std::string_view asciiName) const {
  const std::span units(name.begin(), std::ranges::find(name, 0));
  return std::ranges::equal(units, asciiName, {}, upper, upper);
}

void DirEntry::read(Cursor& in) {
  for (uint16_t& unit : name) unit = in.u16();
  length = in.u16();
  type = in.u8();
  color = in.u8();
  leftSiblingID = in.u32();
  rightSiblingID = in.u32();
  childID = in.u32();
  in.read(attributes);
  startingSectorLocation = in.u32();
  streamSize = static_cast<uint32_t>(in.u64());
}

void DirEntry::write(ByteWriter& out) const {
  for (uint16_t unit : name) out.u16(unit);
  out.u16(length).u8(type).u8(color).u32(leftSiblingID).u32(rightSiblingID).u32(childID);
  out.bytes(attributes).u32(startingSectorLocation).u64(streamSize);
}

}  // namespace celvo
