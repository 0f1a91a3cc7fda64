#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace celvo::xlsx {

/// Where the bytes of a ZIP archive are: a file or memory, addressed by position. One reader and one writer serve
/// both through it.
class ArchiveStorage {
 public:
  virtual ~ArchiveStorage() = default;

  virtual uint64_t size() const = 0;
  /// Returns the number of bytes read, which is less than `count` at the end and after a failure.
  virtual size_t read(uint64_t position, char* buffer, size_t count) = 0;
  /// False on failure.
  virtual bool write(uint64_t position, std::string_view bytes) = 0;
  /// Takes now the memory that appending `count` bytes would take.
  virtual void reserve(size_t /*count*/) {}
  /// False when something that was written could not be stored.
  virtual bool close() { return true; }
};

/// Null when the file cannot be opened.
std::unique_ptr<ArchiveStorage> storageReadingFile(const std::string& fileName);
/// Throws when the file cannot be opened. Unless `close` succeeds, a file of that name stays as it was.
std::unique_ptr<ArchiveStorage> storageWritingFile(const std::string& fileName);

/// The caller keeps the bytes alive.
std::unique_ptr<ArchiveStorage> storageReadingMemory(std::string_view bytes);
std::unique_ptr<ArchiveStorage> storageWritingMemory(std::string& target);

}  // namespace celvo::xlsx
