#pragma once

#include <string>

#include "common/cell_range.h"

namespace celvo::xlsx {

/// What a load reads, and how.
struct LoadOptions {
  /// The kinds differ in what a failure leaves behind; see Book::load.
  enum class Kind {
    whole,
    /// May be narrowed to one sheet and to a window of rows.
    partial,
    /// The content types and the workbook part alone: names, sheet list and settings.
    infoOnly,
  };

  Kind kind = Kind::whole;
  /// The one sheet to keep; negative for all.
  int sheetIndex = -1;
  RowWindow rows = {};
  /// A file for the parts to pass through, deleted afterwards; empty for none.
  std::string tempFile = {};
};

}  // namespace celvo::xlsx
