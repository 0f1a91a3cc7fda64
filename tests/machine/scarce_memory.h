#pragma once

// This test program replaces malloc and operator new, so that it can refuse the allocations of the library and those
// of pugixml, zlib, minizip and the C library alike.

#include <cstddef>

namespace celvo::test {

/// Which allocations fail.
struct Shortage {
  /// How many succeed before the first that fails.
  std::size_t granted = 0;
  /// Whether all later ones fail too.
  bool lasts = false;
};

/// Memory is scarce while an object of this class lives.
class ScarceMemory {
 public:
  explicit ScarceMemory(Shortage shortage);
  ScarceMemory(const ScarceMemory&) = delete;
  ScarceMemory& operator=(const ScarceMemory&) = delete;
  ~ScarceMemory();

  /// Whether an allocation failed under the latest object.
  static bool hasRefused();
};

/// Returns what `operation` returns under a shortage.
template <class Operation>
auto under(Shortage shortage, Operation operation) {
  const ScarceMemory scarce(shortage);
  return operation();
}

}  // namespace celvo::test
