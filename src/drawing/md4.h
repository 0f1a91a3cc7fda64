#pragma once

#include <array>

#include "storage/bytes.h"

namespace celvo::drawing {

using Uid = std::array<uint8_t, 16>;

/// The MD4 digest, RFC 1320. The file format identifies pictures by it; it secures nothing.
Uid md4(ByteView message);

}  // namespace celvo::drawing
