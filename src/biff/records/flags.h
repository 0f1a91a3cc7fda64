#pragma once

#include <cstdint>

namespace celvo::biff {

/// Sets or clears the bits of `mask`.
inline void setFlag(uint16_t& flags, uint16_t mask, bool on) { flags = on ? flags | mask : flags & ~mask; }

}  // namespace celvo::biff
