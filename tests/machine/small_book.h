#pragma once

#include <string>

#include "support/books.h"

namespace celvo::test {

/// The file of a small book with something of everything on its first sheet, "Data", and two empty sheets after it.
const std::string& smallBook(Family family);

/// How many files this process has open.
std::size_t openFileCount();

}  // namespace celvo::test
