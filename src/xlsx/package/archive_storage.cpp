#include "xlsx/package/archive_storage.h"

#include <algorithm>
#include <new>
#include <utility>

#include "xlsx/package/file_stream.h"

namespace celvo::xlsx {
namespace {

class FileStorage final : public ArchiveStorage {
 public:
  FileStorage(FileHandle file, uint64_t size) : file_(std::move(file)), size_(size) {}

  uint64_t size() const override { return size_; }

  size_t read(uint64_t position, char* buffer, size_t count) override {
    if (position > size_ || !moveTo(position)) return 0;
    const size_t done = std::fread(buffer, 1, count, file_.get());
    position_ += done;
    return done;
  }

  bool write(uint64_t position, std::string_view bytes) override {
    if (!moveTo(position) || std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) return false;
    position_ += bytes.size();
    size_ = std::max(size_, position_);
    return true;
  }

  bool close() override { return std::fclose(file_.release()) == 0; }

 private:
  bool moveTo(uint64_t position) {
    if (position != position_ && fseeko(file_.get(), static_cast<off_t>(position), SEEK_SET) != 0) return false;
    position_ = position;
    return true;
  }

  FileHandle file_;
  uint64_t size_;
  uint64_t position_ = 0;
};

class MemoryReadStorage final : public ArchiveStorage {
 public:
  explicit MemoryReadStorage(std::string_view bytes) : bytes_(bytes) {}

  uint64_t size() const override { return bytes_.size(); }
  size_t read(uint64_t position, char* buffer, size_t count) override {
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
    target_.replace(position, bytes.size(), bytes);
    return true;
  }

 private:
  std::string& target_;
};

ArchiveCursor& cursorOf(voidpf stream) { return *static_cast<ArchiveCursor*>(stream); }

}  // namespace

std::unique_ptr<ArchiveStorage> storageReadingFile(const std::string& fileName) {
  FileHandle file(std::fopen(fileName.c_str(), "rb"));
  if (!file || fseeko(file.get(), 0, SEEK_END) != 0) return nullptr;
  const off_t size = ftello(file.get());
  if (size < 0 || fseeko(file.get(), 0, SEEK_SET) != 0) return nullptr;
  return std::make_unique<FileStorage>(std::move(file), static_cast<uint64_t>(size));
}

std::unique_ptr<ArchiveStorage> storageWritingFile(const std::string& fileName) {
  FileHandle file(std::fopen(fileName.c_str(), "wb"));
  return file ? std::make_unique<FileStorage>(std::move(file), 0) : nullptr;
}

std::unique_ptr<ArchiveStorage> storageReadingMemory(std::string_view bytes) {
  return std::make_unique<MemoryReadStorage>(bytes);
}

std::unique_ptr<ArchiveStorage> storageWritingMemory(std::string& target) {
  return std::make_unique<MemoryWriteStorage>(target);
}

zlib_filefunc64_def ArchiveCursor::functions() {
  return {
      .zopen64_file = [](voidpf opaque, const void*, int) { return opaque; },
      .zread_file = [](voidpf, voidpf stream, void* buffer, uLong count) -> uLong {
        return cursorOf(stream).read(static_cast<char*>(buffer), count);
      },
      .zwrite_file = [](voidpf, voidpf stream, const void* buffer, uLong count) -> uLong {
        cursorOf(stream).write({static_cast<const char*>(buffer), count});
        return count;
      },
      .ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T { return cursorOf(stream).position_; },
      .zseek64_file = [](voidpf, voidpf stream, ZPOS64_T offset, int origin) -> long {
        cursorOf(stream).seek(offset, origin);
        return 0;
      },
      .zclose_file = [](voidpf, voidpf) { return 0; },
      .zerror_file = [](voidpf, voidpf) { return 0; },
      .opaque = this,
  };
}

bool ArchiveCursor::writeFailed() const {
  if (writeState_ == WriteState::outOfMemory) throw std::bad_alloc();
  return writeState_ == WriteState::failed;
}

void ArchiveCursor::mask(uint64_t position, std::string_view bytes) {
  mask_ = bytes;
  maskPosition_ = position;
  maskFollowsSeek_ = false;
}

void ArchiveCursor::maskAfterNextSeek(uint64_t offset, std::string_view bytes) {
  mask(offset, bytes);
  maskFollowsSeek_ = true;
}

size_t ArchiveCursor::read(char* buffer, size_t count) noexcept {
  const size_t done = storage_->read(position_, buffer, count);
  for (size_t i = 0; i < mask_.size(); ++i) {
    const uint64_t offset = maskPosition_ + i - position_;
    if (offset < done) buffer[offset] = mask_[i];
  }
  position_ += done;
  return done;
}

void ArchiveCursor::write(std::string_view bytes) noexcept {
  try {
    if (writeState_ == WriteState::good && !storage_->write(position_, bytes)) writeState_ = WriteState::failed;
  } catch (const std::bad_alloc&) {
    writeState_ = WriteState::outOfMemory;
  }
  position_ += bytes.size();
}

void ArchiveCursor::seek(uint64_t offset, int origin) noexcept {
  if (origin == ZLIB_FILEFUNC_SEEK_SET) position_ = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_END) position_ = storage_->size();
  position_ += offset;
  if (std::exchange(maskFollowsSeek_, false)) maskPosition_ += position_;
}

}  // namespace celvo::xlsx
