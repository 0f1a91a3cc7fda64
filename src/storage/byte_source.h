#pragma once

#include <cstdio>
#include <memory>

#include "storage/bytes.h"

namespace celvo {

inline constexpr const char* readFailed = "IOCtrl::read(): stream error";

/// Bytes that can be read at any offset.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  virtual uint64_t size() const = 0;

  /// Fills `target` from `offset` on and returns the count, which is short only at the end of the data.
  virtual size_t read(uint64_t offset, std::span<uint8_t> target) = 0;
};

/// Memory that the caller keeps alive; nothing is copied ahead.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(ByteView bytes) : bytes_(bytes) {}

  uint64_t size() const override { return bytes_.size(); }
  size_t read(uint64_t offset, std::span<uint8_t> target) override;

 private:
  ByteView bytes_;
};

class FileSource final : public ByteSource {
 public:
  /// Fails with "can't open file for reading".
  explicit FileSource(const char* fileName);

  uint64_t size() const override { return size_; }
  size_t read(uint64_t offset, std::span<uint8_t> target) override;

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  uint64_t size_ = 0;
  uint64_t position_ = 0;
};

}  // namespace celvo
