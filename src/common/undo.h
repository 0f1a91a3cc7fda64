#pragma once

#include <utility>

namespace celvo {

/// Takes back one step of an edit when a later step throws. The action must not throw itself.
///
///     list.push_back(item);
///     Undo undo([&] { list.pop_back(); });
///     index.emplace(key, list.size() - 1);
///     undo.dismiss();
template <class Action>
class [[nodiscard]] Undo {
 public:
  explicit Undo(Action action) : action_(std::move(action)) {}
  Undo(const Undo&) = delete;
  Undo& operator=(const Undo&) = delete;
  ~Undo() {
    if (armed_) action_();
  }

  /// The edit is complete: the step stays.
  void dismiss() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

}  // namespace celvo
