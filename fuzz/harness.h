#pragma once

#include <string>
#include <string_view>

#include "support/packages.h"

/// What each target defines.
void fuzz(std::string_view input);

namespace celvo::test {

/// Saves the book and loads what it saved, whose cells must read as the book's do. Only a book without sheets, or of an
/// older binary format, may be refused.
void saveAndReload(IBookT<char>& book, Family family);

/// If the bytes load, reads all of the book and saves it, then edits it and saves it again.
void loadReadAndSave(Family family, std::string_view bytes);

/// A package with a part of every modelled kind. An input of `xml_part` is the position of one, and its new bytes.
const Parts& samplePackage();

}  // namespace celvo::test
