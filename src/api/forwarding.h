#pragma once

namespace celvo {

/// Runs an operation for a C caller: whatever it still throws becomes a result of 0 or null.
template <class Operation>
auto guarded(Operation operation) noexcept {
  using Result = decltype(operation());
  try {
    return operation();
  } catch (...) {
    return Result();
  }
}

/// Stands in for a caller's `int*` where an operation wants a `T*`, and stores the value (0 when the operation gave
/// none) at the end of the call.
template <class T>
class IntOutput {
 public:
  explicit IntOutput(int* target) : target_(target) {}
  IntOutput(const IntOutput&) = delete;
  IntOutput& operator=(const IntOutput&) = delete;
  ~IntOutput() {
    if (target_) *target_ = static_cast<int>(value_);
  }

  operator T*() { return &value_; }

 private:
  int* target_;
  T value_{};
};

}  // namespace celvo
