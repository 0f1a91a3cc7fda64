#pragma once

#include "storage/cursor.h"

namespace celvo::drawing {

/// The OfficeArt record types that the library looks at, [MS-ODRAW] 2.2 and [MS-XLS] 2.5.
enum class ArtType : uint16_t {
  DggContainer = 0xF000,
  BStoreContainer = 0xF001,
  DgContainer = 0xF002,
  SpgrContainer = 0xF003,
  SpContainer = 0xF004,
  SolverContainer = 0xF005,
  FDGGBlock = 0xF006,
  FBSE = 0xF007,
  FDG = 0xF008,
  FSPGR = 0xF009,
  FSP = 0xF00A,
  PrimaryOptions = 0xF00B,
  ClientTextbox = 0xF00D,
  ChildAnchor = 0xF00F,
  ClientAnchorSheet = 0xF010,
  ClientData = 0xF011,
  FConnectorRule = 0xF012,
  FArcRule = 0xF014,
  FCalloutRule = 0xF017,
  BlipEMF = 0xF01A,
  BlipWMF = 0xF01B,
  BlipPICT = 0xF01C,
  BlipJPEG = 0xF01D,
  BlipPNG = 0xF01E,
  BlipDIB = 0xF01F,
  BlipTIFF = 0xF029,
  BlipCmykJPEG = 0xF02A,
  FRITContainer = 0xF118,
  FDGSL = 0xF119,
  ColorMRUContainer = 0xF11A,
  FPSPL = 0xF11D,
  SplitMenuColorContainer = 0xF11E,
  SecondaryOptions = 0xF121,
  TertiaryOptions = 0xF122,
};

/// [MS-ODRAW] 2.2.1.
struct OfficeArtRecordHeader {
  static constexpr uint32_t size = 8;
  static constexpr uint8_t containerVer = 0xF;

  uint8_t ver = 0;
  uint16_t instance = 0;  ///< 12 bits.
  ArtType type{};
  uint32_t len = 0;  ///< Of the body.

  static constexpr OfficeArtRecordHeader container(ArtType type, uint32_t len = 0) {
    return {containerVer, 0, type, len};
  }

  static OfficeArtRecordHeader read(Cursor& in) {
    const uint16_t word = in.u16();
    return {static_cast<uint8_t>(word & 0xF), static_cast<uint16_t>(word >> 4), ArtType{in.u16()}, in.u32()};
  }

  /// `Out` is `XlsWriter` or `ByteWriter`.
  template <class Out>
  Out& write(Out& out) const {
    return out.u16(static_cast<uint16_t>(ver | instance << 4)).u16(static_cast<uint16_t>(type)).u32(len);
  }

  /// Whether this has the version, instance and type of `other`.
  bool isLike(const OfficeArtRecordHeader& other) const {
    return ver == other.ver && instance == other.instance && type == other.type;
  }
};

/// A record whose body is kept as bytes.
struct OfficeArtRecord {
  OfficeArtRecordHeader header;
  Bytes body;

  size_t size() const { return OfficeArtRecordHeader::size + body.size(); }

  template <class Out>
  void write(Out& out) const {
    header.write(out).bytes(body);
  }
};

}  // namespace celvo::drawing
