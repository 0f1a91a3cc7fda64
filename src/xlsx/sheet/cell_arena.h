#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace celvo::xlsx {

/// The memory of a sheet's cells as they were loaded: a few growing blocks, which are freed together. Touching fresh
/// memory page by page is the largest single cost of a load, and large blocks can be served by huge pages.
class CellArena {
 public:
  /// `size` is that of some cells of one row.
  void* allocate(size_t size);
  bool owns(const void* memory) const;

  /// Ends the load. Rows that grow later move to the heap, so that edits leave no waste here.
  void close() { isOpen_ = false; }
  bool isOpen() const { return isOpen_; }

 private:
  struct Block {
    std::unique_ptr<std::byte[]> memory;
    size_t size;
  };

  void addBlock(size_t size);

  std::vector<Block> blocks_;
  std::byte* next_ = nullptr;
  size_t free_ = 0;
  bool isOpen_ = true;
};

/// Takes from an arena while that is open, and from the heap otherwise. A copy of a container uses the heap.
template <class T>
class ArenaAllocator {
 public:
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;

  ArenaAllocator() = default;
  explicit ArenaAllocator(CellArena& arena) : arena_(&arena) {}

  T* allocate(size_t count) {
    const size_t size = count * sizeof(T);
    return static_cast<T*>(arena_ && arena_->isOpen() ? arena_->allocate(size) : ::operator new(size));
  }
  void deallocate(T* memory, size_t) {
    if (!arena_ || !arena_->owns(memory)) ::operator delete(memory);
  }

  ArenaAllocator select_on_container_copy_construction() const { return {}; }
  bool operator==(const ArenaAllocator&) const = default;

 private:
  CellArena* arena_ = nullptr;
};

}  // namespace celvo::xlsx
