#pragma once

// Workbook packages for tests, made and taken apart part by part.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/books.h"

namespace celvo::test {

/// The bytes of each entry by its name, such as "xl/workbook.xml".
using Parts = std::map<std::string, std::string>;

Parts unzipped(std::string_view package);
std::string zipped(const Parts& parts);

/// The entries of what `book` saves.
template <class Ch>
Parts savedParts(IBookT<Ch>& book) {
  return unzipped(savedBytes(book));
}

inline BookPtr<> loadedParts(const Parts& parts) { return loadedBook(Family::xlsx, zipped(parts)); }

/// The names of the entries that are new, gone or other in `after`; for EXPECT_EQ with an empty list.
std::vector<std::string> changedEntries(const Parts& before, const Parts& after);

/// A workbook with one sheet, "Sheet1", whose worksheet element holds `sheetContent`. The prefix "r" is declared.
Parts packageWithSheet(std::string_view sheetContent = "<sheetData/>");

/// The same parts with the namespaces and relationship types of the strict flavour.
Parts inStrictFlavour(Parts parts);

/// Adds a part with an Override for its content type.
void addPart(Parts& parts, const std::string& name, std::string_view contentType, std::string bytes);

/// Adds a relationship of the transitional type `kind`, such as "drawing", from the part called `source`.
void addRelationship(Parts& parts, const std::string& source, std::string_view id, std::string_view kind,
                     std::string_view target);

/// Replaces the first `from`; throws when there is none.
void replaceFirst(std::string& text, std::string_view from, std::string_view to);

/// For EXPECT_TRUE; a failure shows the text.
testing::AssertionResult contains(std::string_view text, std::string_view piece);

}  // namespace celvo::test
