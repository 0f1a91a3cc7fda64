#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace celvo::biff {

/// Values that are known by a number, their slot. A released slot is given out again, so memory follows the values
/// that exist at one time.
template <class T>
class SlotPool {
 public:
  uint32_t add(T value) {
    if (firstFree_ == none) {
      slots_.emplace_back(std::move(value));
      return static_cast<uint32_t>(slots_.size() - 1);
    }
    const uint32_t slot = firstFree_;
    firstFree_ = std::get<NextFree>(slots_[slot]);
    slots_[slot] = std::move(value);
    return slot;
  }

  void release(uint32_t slot) noexcept {
    slots_[slot] = firstFree_;
    firstFree_ = slot;
  }

  T& operator[](uint32_t slot) { return std::get<T>(slots_[slot]); }
  const T& operator[](uint32_t slot) const { return std::get<T>(slots_[slot]); }

 private:
  using NextFree = uint32_t;

  static constexpr NextFree none = UINT32_MAX;

  std::vector<std::variant<NextFree, T>> slots_;
  NextFree firstFree_ = none;
};

}  // namespace celvo::biff
