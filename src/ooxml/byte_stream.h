#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace celvo::ooxml {

/// Bytes that arrive piece by piece, such as a ZIP entry being inflated.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  /// Fills at most `capacity` bytes of `buffer` and returns their number, 0 only at the end. Throws on failure.
  virtual size_t read(char* buffer, size_t capacity) = 0;
};

/// A destination that takes bytes piece by piece, such as a ZIP entry being deflated.
class ByteSink {
 public:
  virtual ~ByteSink() = default;

  /// Takes all of `bytes`. Throws on failure.
  virtual void write(std::string_view bytes) = 0;
};

/// Reads bytes that the caller keeps alive.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : rest_(bytes) {}

  size_t read(char* buffer, size_t capacity) override {
    const size_t count = rest_.copy(buffer, capacity);
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
};

/// Appends to a string that the caller keeps alive.
class StringSink final : public ByteSink {
 public:
  explicit StringSink(std::string& target) : target_(target) {}

  void write(std::string_view bytes) override { target_.append(bytes); }

 private:
  std::string& target_;
};

}  // namespace celvo::ooxml
