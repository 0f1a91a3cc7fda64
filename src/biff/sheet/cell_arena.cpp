#include "biff/sheet/cell_arena.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace celvo::biff {

CellArena::~CellArena() {
  for (const Block& block : blocks_) std::allocator<Cell>().deallocate(block.cells, block.size);
}

// What is left of the block before stays unused: less than the piece that it could not hold.
void CellArena::addBlock(std::size_t atLeast) {
  const std::size_t size = std::max(atLeast, nextBlockCells_);
  blocks_.reserve(blocks_.size() + 1);
  const Block block{std::allocator<Cell>().allocate(size), size};
  blocks_.insert(std::ranges::upper_bound(blocks_, block.cells, std::less{}, &Block::cells), block);
  next_ = block.cells;
  end_ = block.cells + size;
  prepared_ = reinterpret_cast<std::uintptr_t>(next_);
  nextBlockCells_ = std::min(nextBlockCells_ * 2, largestBlockCells);
}

// The stretch is small, so that memory still follows the cells: the load touches all but its last part soon after.
void CellArena::prepare() noexcept {
  const auto address = [](const Cell* cell) { return reinterpret_cast<std::uintptr_t>(cell); };
  [[maybe_unused]] const std::uintptr_t reached = prepared_;
  prepared_ = address(end_);
#ifdef MADV_POPULATE_WRITE
  constexpr std::uintptr_t page = 4096;
  constexpr std::uintptr_t stretch = 64 * 1024;
  const std::uintptr_t from = reached & ~(page - 1);
  const std::uintptr_t to = std::min(address(next_) + stretch, address(end_)) & ~(page - 1);
  if (to <= from) return;
  // Where the system cannot, the pages come one by one as before.
  madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
  prepared_ = to;
#endif
}

bool CellArena::owns(const Cell* piece) const noexcept {
  const auto holds = [&](const Block& block) {
    return std::less_equal{}(block.cells, piece) && std::less{}(piece, block.cells + block.size);
  };
  // Rows mostly go in the order in which they were carved, so the block of the last one is tried first.
  if (lastOwner_ < blocks_.size() && holds(blocks_[lastOwner_])) return true;
  const auto after = std::ranges::upper_bound(blocks_, piece, std::less{},
                                              [](const Block& block) { return static_cast<const Cell*>(block.cells); });
  if (after == blocks_.begin() || !holds(*std::prev(after))) return false;
  lastOwner_ = static_cast<std::size_t>(std::prev(after) - blocks_.begin());
  return true;
}

}  // namespace celvo::biff
