#pragma once

#include <cstdint>

namespace celvo::xlsx {

/// The number for a new relationship, sheet or sheet part: the first above `largest` that `isTaken` does not know. A
/// file can hold the largest possible number, `limit`; only then does the search start again from 1.
template <class IsTaken>
uint32_t nextNumber(uint32_t largest, uint32_t limit, IsTaken isTaken) {
  uint32_t number = largest;
  do {
    number = number < limit ? number + 1 : 1;
  } while (isTaken(number));
  return number;
}

}  // namespace celvo::xlsx
