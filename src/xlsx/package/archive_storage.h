#pragma once

#include <minizip/ioapi.h>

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
  /// False when something that was written could not be stored.
  virtual bool close() { return true; }
};

/// These two give null when the file cannot be opened. A file to write is created or emptied.
std::unique_ptr<ArchiveStorage> storageReadingFile(const std::string& fileName);
std::unique_ptr<ArchiveStorage> storageWritingFile(const std::string& fileName);

/// The caller keeps the bytes alive.
std::unique_ptr<ArchiveStorage> storageReadingMemory(std::string_view bytes);
std::unique_ptr<ArchiveStorage> storageWritingMemory(std::string& target);

/// Lets minizip work on a storage. No exception and no failure to write ever reaches minizip, whose error paths
/// leak: the cursor notes them, discards what is written afterwards, and is asked by its owner.
class ArchiveCursor {
 public:
  explicit ArchiveCursor(std::unique_ptr<ArchiveStorage> storage) : storage_(std::move(storage)) {}
  ArchiveCursor(const ArchiveCursor&) = delete;
  ArchiveCursor& operator=(const ArchiveCursor&) = delete;

  /// The functions to open the archive with; they refer to this object.
  zlib_filefunc64_def functions();
  ArchiveStorage& storage() const { return *storage_; }

  /// Whether a write has failed. Throws std::bad_alloc when the cause was a lack of memory.
  bool writeFailed() const;
  /// Discards what is written from now on, so that an unfinished archive gets no directory to pass for a whole one.
  void abandon() { writeState_ = WriteState::failed; }

  /// Reads see `bytes` in place of what is stored at `position`, until the next call. This is how fields that
  /// minizip is needlessly strict about are hidden from it.
  void mask(uint64_t position, std::string_view bytes);
  /// The same at `offset` from wherever minizip seeks next.
  void maskAfterNextSeek(uint64_t offset, std::string_view bytes);
  void unmask() { mask(0, {}); }

 private:
  enum class WriteState { good, failed, outOfMemory };

  size_t read(char* buffer, size_t count) noexcept;
  void write(std::string_view bytes) noexcept;
  void seek(uint64_t offset, int origin) noexcept;

  std::unique_ptr<ArchiveStorage> storage_;
  uint64_t position_ = 0;
  WriteState writeState_ = WriteState::good;
  std::string_view mask_;
  uint64_t maskPosition_ = 0;
  bool maskFollowsSeek_ = false;
};

}  // namespace celvo::xlsx
