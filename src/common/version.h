#pragma once

namespace celvo {

/// What the books of both families answer to `version`.
inline constexpr int libraryVersion = 0x04010001;

}  // namespace celvo
