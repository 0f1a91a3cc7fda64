#include "xlsx/sheet/cell_arena.h"

#include <algorithm>
#include <functional>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace celvo::xlsx {
namespace {

constexpr size_t firstBlockSize = 1024;
constexpr size_t largestBlockSize = size_t{32} << 20;
constexpr size_t growthFactor = 4;
constexpr size_t hugePageSize = size_t{2} << 20;

/// Asks for huge pages where the system grants them on request; a refusal does no harm. Only whole ones count, so a
/// block that holds some is used from the first of them on.
void preferHugePages([[maybe_unused]] std::byte*& start, [[maybe_unused]] size_t& size) {
#ifdef MADV_HUGEPAGE
  void* aligned = start;
  if (size < 2 * hugePageSize || !std::align(hugePageSize, hugePageSize, aligned, size)) return;
  start = static_cast<std::byte*>(aligned);
  madvise(start, size - size % hugePageSize, MADV_HUGEPAGE);
#endif
}

}  // namespace

void* CellArena::allocate(size_t size) {
  if (size > free_) addBlock(size);
  free_ -= size;
  return std::exchange(next_, next_ + size);
}

void CellArena::addBlock(size_t size) {
  const size_t grown = blocks_.empty() ? firstBlockSize : blocks_.back().size * growthFactor;
  size = std::max(size, std::min(grown, largestBlockSize));
  blocks_.push_back({std::unique_ptr<std::byte[]>(new std::byte[size]), size});
  next_ = blocks_.back().memory.get();
  free_ = size;
  preferHugePages(next_, free_);
}

bool CellArena::owns(const void* memory) const {
  return std::any_of(blocks_.rbegin(), blocks_.rend(), [memory](const Block& block) {
    const std::less<const void*> isBefore;
    return !isBefore(memory, block.memory.get()) && isBefore(memory, block.memory.get() + block.size);
  });
}

}  // namespace celvo::xlsx
