#pragma once

#include <span>
#include <string_view>

#include "support/books.h"

namespace celvo::test {

/// A step towards a book that uses every feature. It allocates nothing itself, and bears any failure of a call.
struct Edit {
  const char* name;
  void (*apply)(IBookT<char>& book, ISheetT<char>& sheet);
};

/// For a narrow book and its first sheet, "Sheet1". What a family does not support fails without harm.
std::span<const Edit> sampleEdits();

/// A new book after all the edits.
BookPtr<> sampleBook(Family family);

/// A PNG of one pixel.
std::string_view samplePng();

}  // namespace celvo::test
