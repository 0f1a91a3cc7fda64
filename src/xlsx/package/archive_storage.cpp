/*
 * Gives ZIP archive code one positional interface over four kinds of storage: a file or memory,
 * each for reading or for writing. The factory functions at the end choose the class, and callers
 * see only the base. A storage made for one direction refuses the other, by reading 0 bytes or by
 * returning false from its write. The memory storages refer to bytes that the caller owns, while
 * the file storages own their file.
 */
#include "xlsx/package/archive_storage.h"

#include <utility>

#include "common/output_file.h"

namespace celvo::xlsx {
namespace {

class FileReadStorage final : public ArchiveStorage {
 public:
  FileReadStorage(FileHandle file, uint64_t size) : file_(std::move(file)), size_(size) {}

  uint64_t size() const override { return size_; }

  size_t read(uint64_t position, char* buffer, size_t count) override {
    // A position equal to the size passes, and the read then yields 0 bytes.
    if (position > size_ || !moveTo(position)) return 0;
    const size_t done = std::fread(buffer, 1, count, file_.get());
    // Advances by what was read, not by what was asked for, so that after a short read position_
    // still matches the stream.
    position_ += done;
    return done;
  }

  bool write(uint64_t, std::string_view) override { return false; }

 private:
  bool moveTo(uint64_t position) {
    // Consecutive reads need no seek. A failed seek leaves position_ unchanged.
    if (position != position_ && fseeko(file_.get(), static_cast<off_t>(position), SEEK_SET) != 0) return false;
    position_ = position;
    return true;
  }

  FileHandle file_;
  uint64_t size_;
  uint64_t position_ = 0;
};

class FileWriteStorage final : public ArchiveStorage {
 public:
  explicit FileWriteStorage(const std::string& fileName) : file_(fileName) {}

  uint64_t size() const override { return file_.size(); }
  size_t read(uint64_t, char*, size_t) override { return 0; }
  bool write(uint64_t position, std::string_view bytes) override { return file_.write(position, bytes); }
  bool close() override { return file_.commit(); }

 private:
  OutputFile file_;
};

class MemoryReadStorage final : public ArchiveStorage {
 public:
  explicit MemoryReadStorage(std::string_view bytes) : bytes_(bytes) {}

  uint64_t size() const override { return bytes_.size(); }
  size_t read(uint64_t position, char* buffer, size_t count) override {
    // string_view::copy throws for a position past the end, hence the test. It trims the count
    // itself: of 10 bytes, 4 asked for at 8 give 2.
    return position < bytes_.size() ? bytes_.copy(buffer, count, position) : 0;
  }
  bool write(uint64_t, std::string_view) override { return false; }

 private:
  std::string_view bytes_;
};

class MemoryWriteStorage final : public ArchiveStorage {
 public:
  explicit MemoryWriteStorage(std::string& target) : target_(target) {}

  uint64_t size() const override { return target_.size(); }
  size_t read(uint64_t, char*, size_t) override { return 0; }
  bool write(uint64_t position, std::string_view bytes) override {
    if (position > target_.size()) return false;
    // Overwrites what is there and appends the rest: 4 bytes at 8 of a 10-byte target replace the
    // last 2 and make it 12 long. A gap is refused above, since replace would throw.
    target_.replace(position, bytes.size(), bytes);
    return true;
  }
  void reserve(size_t count) override {
    // Doubling keeps many small appends from reallocating each time: size 100, capacity 120 and a
    // count of 50 reserve 250.
    if (target_.capacity() - target_.size() < count) target_.reserve(2 * target_.size() + count);
  }

 private:
  std::string& target_;
};

}  // namespace

std::unique_ptr<ArchiveStorage> storageReadingFile(const std::string& fileName) {
  FileHandle file(std::fopen(fileName.c_str(), "rb"));
  if (!file || fseeko(file.get(), 0, SEEK_END) != 0) return nullptr;
  const off_t size = ftello(file.get());
  // Rewinds because FileReadStorage takes the stream to start at offset 0.
  if (size < 0 || fseeko(file.get(), 0, SEEK_SET) != 0) return nullptr;
  return std::make_unique<FileReadStorage>(std::move(file), static_cast<uint64_t>(size));
}

std::unique_ptr<ArchiveStorage> storageWritingFile(const std::string& fileName) {
  return std::make_unique<FileWriteStorage>(fileName);
}

std::unique_ptr<ArchiveStorage> storageReadingMemory(std::string_view bytes) {
  return std::make_unique<MemoryReadStorage>(bytes);
}

std::unique_ptr<ArchiveStorage> storageWritingMemory(std::string& target) {
  return std::make_unique<MemoryWriteStorage>(target);
}

}  // namespace celvo::xlsx
