#include "biff/sheet/cell_arena.h"

#include <algorithm>
#include <functional>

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
  nextBlockCells_ = std::min(nextBlockCells_ * 2, largestBlockCells);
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
