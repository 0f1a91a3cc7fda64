#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace celvo {

/// Hands out memory that never moves and lives as long as the pool. Blocks start small and double, so that an unused
/// pool costs nothing.
class MemPool {
 public:
  static constexpr std::size_t largestRequest = 10'000'000;

  /// Uninitialised room for `count` units; null for 0. Throws above `largestRequest`.
  char* allocA(std::size_t count) { return narrow_.allocate(count); }
  wchar_t* allocW(std::size_t count) { return wide_.allocate(count); }

 private:
  template <class Unit>
  class Arena {
   public:
    Unit* allocate(std::size_t count) {
      if (count == 0) return nullptr;
      if (count > blockSize_ - used_) openBlock(count);
      used_ += count;
      return blocks_.back().get() + (used_ - count);
    }

   private:
    void openBlock(std::size_t count);

    std::vector<std::unique_ptr<Unit[]>> blocks_;
    std::size_t blockSize_ = 0;
    std::size_t used_ = 0;
  };

  Arena<char> narrow_;
  Arena<wchar_t> wide_;
};

}  // namespace celvo
