#include "common/cell_range.h"

namespace celvo {

void SheetLimits::refuse(const char* axis, int count) {
  throw cverror(axis + (" must be in range 0-" + std::to_string(count - 1)));
}

}  // namespace celvo
