#pragma once

// The option records of shapes and of the drawing group, [MS-ODRAW] 2.2.7 to 2.2.11: a list of properties, followed
// by the data of the complex ones.

#include <optional>

#include "drawing/office_art_record.h"

namespace celvo::drawing {

struct OfficeArtFOPTE {
  static constexpr uint32_t size = 6;
  static constexpr uint16_t fBid = 0x4000;      ///< The value names an entry of the picture store.
  static constexpr uint16_t fComplex = 0x8000;  ///< The value is the length of data behind the list.

  uint16_t opid;  ///< The property's number with the two flags.
  uint32_t op;
};

bool isOptionRecord(const OfficeArtRecordHeader& header);

OfficeArtRecord makePrimaryOptions(std::span<const OfficeArtFOPTE> properties, ByteView complexData = {});

/// Steps over the body of an option record; fails when it is cut off or too short for its properties.
void skipOptions(const OfficeArtRecordHeader& header, Cursor& in);

/// Sets each plain property whose value names an entry of the picture store beyond the first `entries` to 0, which
/// names none.
void forgetPicturesBeyond(const OfficeArtRecordHeader& header, std::span<uint8_t> body, uint32_t entries);

/// The value of the first property with this number.
std::optional<uint32_t> findProperty(const OfficeArtRecordHeader& header, ByteView body, uint16_t number);

}  // namespace celvo::drawing
