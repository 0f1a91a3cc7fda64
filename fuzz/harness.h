#pragma once

#include <string>
#include <string_view>

#include "support/packages.h"

/// What each target defines.
void fuzz(std::string_view input);

namespace celvo::test {

/// Saves the book; only one without sheets may be refused, and what it saved must load.
void saveAndReload(IBookT<char>& book, Family family);

/// If the bytes load, reads all of the book and saves it, then edits it and saves it again.
void loadReadAndSave(Family family, std::string_view bytes);

/// A package with a part of every modelled kind. An input of `xml_part` is the position of one, and its new bytes.
const Parts& samplePackage();

}  // namespace celvo::test
