#include "storage/compound_format.h"

#include <algorithm>

#include "common/error.h"

namespace celvo {
namespace {

constexpr std::array<uint8_t, 8> signature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr size_t clsidSize = 16;
constexpr size_t reservedSize = 6;
constexpr uint16_t minorVersion = 0x003E;
constexpr uint16_t majorVersion = 3;
constexpr uint16_t byteOrder = 0xFFFE;
constexpr uint16_t minSectorShift = 7;
constexpr uint16_t maxSectorShift = 16;
constexpr uint8_t black = 1;

int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace

void XlsHeader::read(Cursor& in) {
  if (!std::ranges::equal(in.view(signature.size()), signature)) {
    throw cverror("It is not a xls file. Use the cvCreateXMLBook() for a xlsx file.");
  }
  in.skip(clsidSize + sizeof minorVersion + sizeof majorVersion + sizeof byteOrder);
  sectorShift = in.u16();
  if (sectorShift < minSectorShift || sectorShift > maxSectorShift || in.u16() != miniSectorShift) {
    throw cverror("loadFat: file is corrupt");
  }
  in.skip(reservedSize);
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
  out.bytes(signature).zeros(clsidSize).u16(minorVersion).u16(majorVersion).u16(byteOrder);
  out.u16(sectorShift).u16(miniSectorShift).zeros(reservedSize);
  out.u32(0).u32(numFatSectors).u32(dirSectorLocation).u32(0).u32(miniStreamCutoff);
  out.u32(miniFatSectorLocation).u32(numMiniFatSectors).u32(difatSectorLocation).u32(numDifatSectors);
  for (uint32_t sector : difat) out.u32(sector);
}

DirEntry::DirEntry(std::string_view asciiName, Type entryType, uint32_t child)
    : length(static_cast<uint16_t>((asciiName.size() + 1) * 2)), type(entryType), color(black), childID(child) {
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
