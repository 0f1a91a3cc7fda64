#include "drawing/shape.h"

#include "drawing/property_table.h"

namespace celvo::drawing {
namespace {

using Header = OfficeArtRecordHeader;

// OfficeArtFSP, [MS-ODRAW] 2.2.40.
constexpr uint8_t fspVer = 2;
constexpr uint32_t fspSize = 8;
constexpr uint16_t notPrimitive = 0;
constexpr uint16_t pictureFrame = 75;
constexpr uint16_t textBox = 202;
constexpr uint32_t fGroup = 0x001;
constexpr uint32_t fPatriarch = 0x004;
constexpr uint32_t fHaveAnchor = 0x200;
constexpr uint32_t fHaveSpt = 0x800;

constexpr Header fspgrHeader{1, 0, ArtType::FSPGR, 16};
constexpr Header anchorHeader{0, 0, ArtType::ClientAnchorSheet, 18};
constexpr uint16_t fMove = 0x1;
constexpr uint16_t fSize = 0x2;

constexpr uint16_t pibProperty = 0x0104;
constexpr uint16_t pibNameProperty = 0x0105;
constexpr uint8_t pictureName[] = {'3', 0, 0, 0};

constexpr OfficeArtFOPTE commentOptions[] = {
    {0x0080, 0x00D908BC},  // lTxid
    {0x00BF, 0x00080008},  // text Boolean properties
    {0x0158, 0},           // cxk
    {0x0181, 0x08000050},  // fillColor
    {0x0183, 0x08000050},  // fillBackColor
    {0x01BF, 0x00110010},  // fill style Boolean properties
    {0x0201, 0},           // shadowColor
    {0x023F, 0x00030003},  // shadow style Boolean properties
    {0x03BF, 0x000A0002},  // group shape Boolean properties
};

void writeFsp(ByteWriter& out, uint16_t shapeType, uint32_t spid, uint32_t flags) {
  Header{fspVer, shapeType, ArtType::FSP, fspSize}.write(out).u32(spid).u32(flags);
}

/// The anchor, and the client data after which the shape's OBJ record belongs.
void writeClientRecords(ByteWriter& out, uint16_t anchorFlags, const OfficeArtCoord& coord) {
  anchorHeader.write(out).u16(anchorFlags);
  out.u16(coord.colL).u16(coord.dxL).u16(coord.rwT).u16(coord.dyT);
  out.u16(coord.colR).u16(coord.dxR).u16(coord.rwB).u16(coord.dyB);
  Header{0, 0, ArtType::ClientData}.write(out);
}

template <class WriteMembers>
Bytes shapeOf(WriteMembers writeMembers) {
  Bytes members;
  ByteWriter membersOut(members);
  writeMembers(membersOut);
  Bytes shape;
  ByteWriter out(shape);
  Header::container(ArtType::SpContainer, static_cast<uint32_t>(members.size())).write(out).bytes(members);
  return shape;
}

uint16_t anchorFlags(Position position) {
  if (position == POSITION_ABSOLUTE) return fMove | fSize;
  return position == POSITION_ONECELL ? fSize : 0;
}

OfficeArtCoord readAnchor(Cursor& in) {
  in.u16();  // The flags.
  return {in.u16(), in.u16(), in.u16(), in.u16(), in.u16(), in.u16(), in.u16(), in.u16()};
}

}  // namespace

Bytes patriarchShape(uint32_t spid) {
  return shapeOf([&](ByteWriter& out) {
    fspgrHeader.write(out).zeros(fspgrHeader.len);
    writeFsp(out, notPrimitive, spid, fGroup | fPatriarch);
  });
}

Bytes pictureShape(uint32_t spid, uint32_t pib, const OfficeArtCoord& coord, Position position) {
  const OfficeArtFOPTE options[] = {
      {pibProperty | OfficeArtFOPTE::fBid, pib},
      {pibNameProperty | OfficeArtFOPTE::fBid | OfficeArtFOPTE::fComplex, sizeof pictureName},
  };
  return shapeOf([&](ByteWriter& out) {
    writeFsp(out, pictureFrame, spid, fHaveAnchor | fHaveSpt);
    makePrimaryOptions(options, pictureName).write(out);
    writeClientRecords(out, anchorFlags(position), coord);
  });
}

Bytes commentShape(uint32_t spid, const OfficeArtCoord& coord) {
  return shapeOf([&](ByteWriter& out) {
    writeFsp(out, textBox, spid, fHaveAnchor | fHaveSpt);
    makePrimaryOptions(commentOptions).write(out);
    writeClientRecords(out, 0, coord);
    Header{0, 0, ArtType::ClientTextbox}.write(out);
  });
}

void forgetPicturesBeyond(std::span<uint8_t> shape, uint32_t entries) {
  Cursor in(shape, nullptr);
  in.skip(Header::size);
  while (in.left() >= Header::size) {
    const Header header = Header::read(in);
    if (header.len > in.left()) break;
    const size_t offset = shape.size() - in.left();
    in.skip(header.len);
    if (isOptionRecord(header)) forgetPicturesBeyond(header, shape.subspan(offset, header.len), entries);
  }
}

ShapeInfo inspectShape(ByteView shape) {
  ShapeInfo info;
  uint32_t flags = 0;
  Cursor in(shape, nullptr);
  in.skip(Header::size);
  while (in.left() >= Header::size) {
    const Header header = Header::read(in);
    if (header.len > in.left()) break;
    Cursor body = in.sub(header.len);
    if (header.type == ArtType::FSP && header.len == fspSize) {
      info.spidOffset = shape.size() - in.left() - header.len;
      info.spid = body.u32();
      flags = body.u32();
    } else if (header.type == ArtType::PrimaryOptions && !info.pib) {
      info.pib = findProperty(header, body.rest(), pibProperty);
    } else if (header.isLike(anchorHeader) && header.len == anchorHeader.len) {
      info.anchor = readAnchor(body);
    }
  }
  info.isGroup = flags & fGroup;
  if (info.isGroup || !(flags & fHaveAnchor) || info.pib > uint32_t{INT32_MAX}) info.pib.reset();
  return info;
}

}  // namespace celvo::drawing
