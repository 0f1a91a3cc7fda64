#pragma once

// The bytes of an OfficeArtSpContainer, [MS-ODRAW] 2.2.14: those of the shapes that the library adds, and what it
// needs to know of loaded ones.

#include <celvo/enums.h>

#include <optional>

#include "drawing/office_art_record.h"

namespace celvo::drawing {

/// The corners of a shape, [MS-XLS] 2.5.193: cells, with offsets in 1/1024 of the column and 1/256 of the row.
struct OfficeArtCoord {
  uint16_t colL = 0;
  uint16_t dxL = 0;
  uint16_t rwT = 0;
  uint16_t dyT = 0;
  uint16_t colR = 0;
  uint16_t dxR = 0;
  uint16_t rwB = 0;
  uint16_t dyB = 0;
};

/// The first shape of every drawing, which stands for the group of all others.
Bytes patriarchShape(uint32_t spid);

Bytes pictureShape(uint32_t spid, uint32_t pib, const OfficeArtCoord& coord, Position position);

/// Its last record, a bare header, is the client text box.
Bytes commentShape(uint32_t spid, const OfficeArtCoord& coord);

struct ShapeInfo {
  uint32_t spid = 0;
  std::optional<size_t> spidOffset;  ///< Where the id lies in the shape's bytes; nothing for a shape without one.
  bool isGroup = false;
  std::optional<uint32_t> pib;           ///< Set when the shape counts as a picture.
  std::optional<OfficeArtCoord> anchor;  ///< A member of a group has none.
};

/// Passes over whatever it does not understand.
ShapeInfo inspectShape(ByteView shape);

/// Lets the shape's options name no entry of the picture store beyond the first `entries`: such a picture becomes 0.
void forgetPicturesBeyond(std::span<uint8_t> shape, uint32_t entries);

}  // namespace celvo::drawing
