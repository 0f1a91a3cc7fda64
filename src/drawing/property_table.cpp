#include "drawing/property_table.h"

namespace celvo::drawing {
namespace {

constexpr uint8_t optionsVer = 3;
constexpr uint16_t numberMask = 0x3FFF;
constexpr char badOptions[] = "error in record OfficeArtFOPT";

OfficeArtFOPTE readProperty(Cursor& in) { return {in.u16(), in.u32()}; }

}  // namespace

bool isOptionRecord(const OfficeArtRecordHeader& header) {
  using enum ArtType;
  return header.ver == optionsVer &&
         (header.type == PrimaryOptions || header.type == SecondaryOptions || header.type == TertiaryOptions);
}

OfficeArtRecord makePrimaryOptions(std::span<const OfficeArtFOPTE> properties, ByteView complexData) {
  OfficeArtRecord options{{optionsVer, static_cast<uint16_t>(properties.size()), ArtType::PrimaryOptions}, {}};
  ByteWriter out(options.body);
  for (const OfficeArtFOPTE& property : properties) out.u16(property.opid).u32(property.op);
  out.bytes(complexData);
  options.header.len = static_cast<uint32_t>(options.body.size());
  return options;
}

void skipOptions(const OfficeArtRecordHeader& header, Cursor& in) {
  const uint32_t listSize = header.instance * OfficeArtFOPTE::size;
  if (header.len < listSize) in.fail(badOptions);
  for (size_t i = 0; i < header.instance; ++i) readProperty(in);
  in.skip(header.len - listSize);
}

void forgetPicturesBeyond(const OfficeArtRecordHeader& header, std::span<uint8_t> body, uint32_t entries) {
  constexpr uint16_t kind = OfficeArtFOPTE::fBid | OfficeArtFOPTE::fComplex;
  for (size_t i = 0, at = 0; i < header.instance && at + OfficeArtFOPTE::size <= body.size(); ++i) {
    uint8_t* const value = &body[at + sizeof OfficeArtFOPTE::opid];
    if ((loadLittleEndian<uint16_t>(&body[at]) & kind) == OfficeArtFOPTE::fBid &&
        loadLittleEndian<uint32_t>(value) > entries) {
      storeLittleEndian(value, uint32_t{0});
    }
    at += OfficeArtFOPTE::size;
  }
}

std::optional<uint32_t> findProperty(const OfficeArtRecordHeader& header, ByteView body, uint16_t number) {
  Cursor in(body, badOptions);
  for (size_t i = 0; i < header.instance && in.left() >= OfficeArtFOPTE::size; ++i) {
    const OfficeArtFOPTE property = readProperty(in);
    if ((property.opid & numberMask) == number) return property.op;
  }
  return std::nullopt;
}

}  // namespace celvo::drawing
