#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "biff/records/cell.h"

namespace celvo::biff {

/// Memory for the rows that a load reads, carved from a few large blocks and given back all at once when the arena
/// goes. A load asks for one piece of memory a row, and fresh memory is the largest part of its cost; so the pieces lie
/// back to back, without the heap's bookkeeping, and are not freed one by one.
///
/// The arena hands out memory only while it is open, which a load is. Closed, it sends every request to the heap, so
/// that the edits after a load cost what they cost on a new sheet, and memory that a loaded row gives up stays lost
/// only until the sheet goes: never more than the load took.
class CellArena {
 public:
  CellArena() = default;
  CellArena(const CellArena&) = delete;
  CellArena& operator=(const CellArena&) = delete;
  ~CellArena();

  void open() noexcept { open_ = true; }
  void close() noexcept { open_ = false; }

  Cell* allocate(std::size_t count) {
    if (!open_) return std::allocator<Cell>().allocate(count);
    if (count > static_cast<std::size_t>(end_ - next_)) addBlock(count);
    Cell* piece = next_;
    next_ += count;
    if (reinterpret_cast<std::uintptr_t>(next_) > prepared_) prepare();
    return piece;
  }

  void deallocate(Cell* piece, std::size_t count) noexcept {
    if (!owns(piece)) std::allocator<Cell>().deallocate(piece, count);
  }

 private:
  struct Block {
    Cell* cells;
    std::size_t size;
  };

  /// Blocks grow with the sheet, so that a small one costs little and a large one is held in few of them.
  static constexpr std::size_t firstBlockCells = 1024 / sizeof(Cell);
  static constexpr std::size_t largestBlockCells = (std::size_t{16} << 20) / sizeof(Cell);

  void addBlock(std::size_t atLeast);
  /// Has the system map the pages of a stretch ahead of `next_` at once, instead of one fault for each page as the
  /// rows first touch them: for a sheet of a million cells, a process that loads and reads it took a few per cent less.
  void prepare() noexcept;
  bool owns(const Cell* piece) const noexcept;

  std::vector<Block> blocks_;          ///< In the order of their addresses.
  mutable std::size_t lastOwner_ = 0;  ///< The block that `owns` found last.
  Cell* next_ = nullptr;
  Cell* end_ = nullptr;
  std::uintptr_t prepared_ = 0;  ///< Where the pages of the current block that are mapped ahead end.
  std::size_t nextBlockCells_ = firstBlockCells;
  bool open_ = false;
};

/// The allocator of a row's cells: the arena's while it is open, else the heap's. Without an arena, only the heap's.
/// A copy of a row takes the heap's, so that it does not depend on the arena of its source.
class RowAllocator {
 public:
  using value_type = Cell;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  /// Rows hold cells alone.
  template <class Other>
  struct rebind {
    static_assert(std::is_same_v<Other, Cell>);
    using other = RowAllocator;
  };

  RowAllocator() = default;
  explicit RowAllocator(CellArena* arena) : arena_(arena) {}

  Cell* allocate(std::size_t count) {
    return arena_ ? arena_->allocate(count) : std::allocator<Cell>().allocate(count);
  }
  void deallocate(Cell* piece, std::size_t count) noexcept {
    if (arena_) return arena_->deallocate(piece, count);
    std::allocator<Cell>().deallocate(piece, count);
  }
  RowAllocator select_on_container_copy_construction() const { return {}; }

  friend bool operator==(const RowAllocator&, const RowAllocator&) = default;

 private:
  CellArena* arena_ = nullptr;
};

}  // namespace celvo::biff
