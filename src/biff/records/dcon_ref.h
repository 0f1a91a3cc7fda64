#pragma once

#include <optional>
#include <string_view>

#include "storage/bytes.h"

namespace celvo::biff {

/// DCONREF, [MS-XLS] 2.4.86: a range that a data consolidation or a pivot cache reads. Unlike a formula it names its
/// sheet by text: stFile is a virtual path, and one that begins with 0x02 is a sheet of this book.
///
/// The body with the sheet `from`, in whatever case, called `to`; nothing when it names another sheet or another book,
/// or does not parse.
std::optional<Bytes> renamedDConRef(ByteView body, std::string_view from, std::string_view to);

}  // namespace celvo::biff
