#pragma once

// A caller's file name as an XML book hands it to the file system. Null counts as empty.

#include <string>

#include "common/multibyte.h"
#include "common/unicode.h"

namespace celvo::xlsx {

inline std::string fileNameOf(const char* given) { return given ? given : ""; }

/// UTF-8, whatever the locale. Throws for a lone surrogate.
inline std::string fileNameOf(const wchar_t* given) { return given ? toNarrow(fromWide(given), true) : ""; }

}  // namespace celvo::xlsx
