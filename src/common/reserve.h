#pragma once

#include <vector>

namespace celvo {

/// Makes room for one more item, so that the step which adds it cannot fail for lack of memory.
template <class Item>
void reserveOneMore(std::vector<Item>& list) {
  if (list.size() == list.capacity()) list.reserve(2 * list.size() + 1);
}

}  // namespace celvo
