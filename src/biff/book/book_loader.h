#pragma once

#include <memory>

#include "common/cell_range.h"
#include "storage/bytes.h"

namespace celvo::biff {

class Book;

/// How much of a file a load keeps.
struct LoadOptions {
  static constexpr int allSheets = -1;

  int sheetIndex = allSheets;
  RowWindow rows = {};
  bool skipBlanks = false;
  bool infoOnly = false;  ///< The globals with the directory, but no sheet.
};

/// Replaces `book` by the one in a file, or on failure by a new one.
void loadFile(std::unique_ptr<Book>& book, const char* fileName, const LoadOptions& options);

/// Replaces `book` by the one in `file`, or on failure by as much of it as could be read.
void loadMemory(std::unique_ptr<Book>& book, ByteView file, const LoadOptions& options);

}  // namespace celvo::biff
