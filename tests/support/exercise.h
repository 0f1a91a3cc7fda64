#pragma once

#include <gtest/gtest.h>

#include <celvo/celvo.hpp>
#include <string>
#include <string_view>

namespace celvo::test {

/// Calls every reading operation on a book and on all that it owns, and returns the answers, a line for each thing.
/// Of a sheet whose used range has more than `cellLimit` places, only the first and the last rows are read.
template <class Ch>
std::string describe(IBookT<Ch>& book, long cellLimit = 400'000);

/// What the cells of `book` hold (types, values, texts, formulas, number formats) in the first `placeLimit` places of
/// each sheet's used range in `places`: so two books compare at the same places, whatever rows without cells each
/// counts in its range.
std::string cellsAt(IBookT<char>& book, IBookT<char>& places, long placeLimit);

/// For EXPECT_TRUE; a failure shows the first line that differs.
testing::AssertionResult sameLines(std::string_view actual, std::string_view expected);

}  // namespace celvo::test
