#pragma once

// The messages that several parts of the binary family give.

namespace celvo::biff {

inline constexpr char notSupported[] = "function is not supported for xls files";
inline constexpr char formatNotFound[] = "format not found";

}  // namespace celvo::biff
