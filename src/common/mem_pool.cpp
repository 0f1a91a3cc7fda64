#include "common/mem_pool.h"

#include <algorithm>

#include "common/error.h"

namespace celvo {

template <class Unit>
void MemPool::Arena<Unit>::openBlock(std::size_t count) {
  constexpr std::size_t firstBlock = 1024;
  constexpr std::size_t largestOrdinaryBlock = 1024 * 1024;
  if (count > largestRequest) throw cverror("Error allocating, not enough memory.");
  const std::size_t size = std::max(count, std::clamp(2 * blockSize_, firstBlock, largestOrdinaryBlock));
  blocks_.push_back(std::make_unique_for_overwrite<Unit[]>(size));
  blockSize_ = size;
  used_ = 0;
}

template class MemPool::Arena<char>;
template class MemPool::Arena<wchar_t>;

}  // namespace celvo
