#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "common/error.h"

namespace celvo {

/// A book's message, and the place where the library's exceptions end.
class Message {
 public:
  Message() = default;
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;

  /// Valid until the next message is stored.
  const char* c_str() const { return current_; }

  void set(std::string_view text) noexcept;
  void setOk() noexcept { current_ = messages::ok; }

  /// Whether the message tells of an allocation that failed.
  bool isOutOfMemory() const;

  /// Returns what `operation` returns. If it throws, stores the exception's text and returns `failure`. On success
  /// the message stays as it was, unless the operation stored one.
  template <class Operation>
  auto guard(std::invoke_result_t<Operation> failure, Operation operation) noexcept {
    try {
      return operation();
    } catch (...) {
      storeCurrentException();
      return failure;
    }
  }

  /// `guard` for an operation without a result.
  template <class Operation>
  void guard(Operation operation) noexcept {
    try {
      operation();
    } catch (...) {
      storeCurrentException();
    }
  }

  /// Like `guard`, but success leaves "ok", unless the operation stored a message (a warning) on its way.
  template <class Operation>
  auto report(std::invoke_result_t<Operation> failure, Operation operation) noexcept {
    setOk();
    return guard(failure, operation);
  }

  /// `report` for an operation without a result.
  template <class Operation>
  void report(Operation operation) noexcept {
    setOk();
    guard(operation);
  }

 private:
  void storeCurrentException() noexcept;

  const char* current_ = "";
  std::string storage_;
};

/// Stores `value` through a caller's output pointer, which may be null.
template <class T, class Value>
void setOutput(T* output, const Value& value) {
  if (output) *output = value;
}

}  // namespace celvo
