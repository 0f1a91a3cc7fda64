#include "common/message.h"

#include <new>

namespace celvo {
namespace {

/// Needs no memory to be stored.
constexpr char outOfMemory[] = "std::bad_alloc";

}  // namespace

void Message::set(std::string_view text) noexcept {
  try {
    storage_ = text;
    current_ = storage_.c_str();
  } catch (const std::bad_alloc&) {
    current_ = outOfMemory;
  }
}

bool Message::isOutOfMemory() const { return std::string_view(current_) == outOfMemory; }

void Message::storeCurrentException() noexcept {
  try {
    throw;
  } catch (const std::exception& failure) {
    set(failure.what());
  } catch (...) {
    current_ = messages::generalFailure;
  }
}

}  // namespace celvo
