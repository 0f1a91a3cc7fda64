#pragma once

#include "storage/bytes.h"

namespace celvo::biff {

class Book;

/// Saves a book as a BIFF8 compound file. One that would give an unreadable file is refused before the file is
/// touched: a BIFF5 book, and one that was not loaded whole.
void saveFile(Book& book, const char* fileName);
Bytes saveToMemory(Book& book);

}  // namespace celvo::biff
