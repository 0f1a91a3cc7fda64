#pragma once

// New fonts and formats: default ones, or copies of those of any book of either family.

#include "biff/book/handles.h"

namespace celvo::biff {

template <class Ch>
IFontT<Ch>* addFont(Handles<Ch>& handles, IFontT<Ch>* initFont);

/// A copy brings its own font and its number format. It is made even when the book has no room for one of them; the
/// book's message then tells what is missing.
template <class Ch>
IFormatT<Ch>* addFormat(Handles<Ch>& handles, IFormatT<Ch>* initFormat);

}  // namespace celvo::biff
