#pragma once

// The caller's handles for what the styles part holds. The part owns them; Styles::getStyleID leads back from a format
// handle to its index.

#include <celvo/celvo.hpp>
#include <cstdint>

#include "xlsx/styles/styles.h"

namespace celvo::xlsx {

/// The same index always gives the same handle. A bad one throws "index is out of range".
template <class Ch>
IFormatT<Ch>* formatHandle(Styles& styles, uint32_t index);
template <class Ch>
IFontT<Ch>* fontHandle(Styles& styles, uint32_t index);

/// Append a font or a cell format, with the properties of `source` unless that is null. The source may belong to any
/// book of either family. A format whose font or custom number format cannot be added is still made, without it, and
/// the book's message says why.
template <class Ch>
IFontT<Ch>* addFont(Styles& styles, const IFontT<Ch>* source);
template <class Ch>
IFormatT<Ch>* addFormat(Styles& styles, const IFormatT<Ch>* source);

template <class Ch>
IConditionalFormatT<Ch>* addConditionalFormat(Styles& styles);

}  // namespace celvo::xlsx
