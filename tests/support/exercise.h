#pragma once

#include <celvo/celvo.hpp>
#include <string>

namespace celvo::test {

/// Calls every reading operation on a book and on all that it owns, and returns the answers, a line for each thing.
/// Of a sheet whose used range has more than `cellLimit` places, only the first and the last rows are read.
template <class Ch>
std::string describe(IBookT<Ch>& book, long cellLimit = 400'000);

}  // namespace celvo::test
