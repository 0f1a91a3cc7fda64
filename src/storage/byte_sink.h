#pragma once

#include "common/output_file.h"
#include "storage/bytes.h"

namespace celvo {

inline constexpr const char* writeFailed = "stream error, perhaps it's too small writing buffer";

/// Where a file or a stream is written to. Every failure throws.
class ByteSink {
 public:
  virtual ~ByteSink() = default;

  virtual void append(ByteView data) = 0;

  /// Replaces bytes that have been appended before.
  virtual void overwrite(uint64_t offset, ByteView data) = 0;

  /// Ends the output: only when this returns have all bytes arrived.
  virtual void close() {}
};

/// Appends to an empty vector that the caller keeps alive.
class MemorySink final : public ByteSink {
 public:
  explicit MemorySink(Bytes& target) : target_(target) {}

  void append(ByteView data) override;
  void overwrite(uint64_t offset, ByteView data) override;

 private:
  Bytes& target_;
};

class FileSink final : public ByteSink {
 public:
  /// Fails with "can't open file for writing". Unless `close` succeeds, a file of that name stays as it was.
  explicit FileSink(const char* fileName) : file_(fileName) {}

  void append(ByteView data) override;
  void overwrite(uint64_t offset, ByteView data) override;
  void close() override;

 private:
  OutputFile file_;
};

}  // namespace celvo
