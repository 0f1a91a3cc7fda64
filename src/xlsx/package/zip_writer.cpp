#include "xlsx/package/zip_writer.h"

#include <minizip/zip.h>

#include <algorithm>
#include <ctime>
#include <new>
#include <utility>

#include "common/error.h"
#include "common/output_file.h"
#include "common/unicode.h"
#include "xlsx/package/archive_storage.h"
#include "xlsx/package/package_errors.h"

namespace celvo::xlsx {
namespace {

constexpr char cannotOpenEntry[] = "can't open zip stream for writing";

/// Deflating fewer bytes than this only makes them more.
constexpr size_t minDeflatedSize = 5;
constexpr size_t maxChunk = size_t{1} << 30;
constexpr size_t maxNameLength = 0xFFFF;
/// With a ZIP64 record, but without the name.
constexpr size_t maxLocalHeaderSize = 50;
constexpr int storedMethod = 0;
constexpr uLong archiveAttribute = 0x20;
constexpr uLong utf8NameFlag = 1 << 11;

/// A loaded name can be in a legacy code page, and readers refuse an archive that calls such a name UTF-8.
uLong nameFlags(std::string_view name) { return !isAscii(name) && isValidUtf8(name) ? utf8NameFlag : 0; }

zip_fileinfo entryInfoForNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  zip_fileinfo info{};
  using Field = decltype(info.tmz_date.tm_sec);
  info.tmz_date = {static_cast<Field>(local.tm_sec),  static_cast<Field>(local.tm_min),
                   static_cast<Field>(local.tm_hour), static_cast<Field>(local.tm_mday),
                   static_cast<Field>(local.tm_mon),  static_cast<Field>(local.tm_year)};
  info.external_fa = archiveAttribute;
  return info;
}

/// When minizip opens an entry and finds no memory, it writes through a null pointer or leaks. So the memory that it
/// and zlib will take, about 270 KiB and the name, is asked for first: this throws where they would fail.
void requireMemoryForEntry() {
  constexpr size_t enough = 384 * 1024;
  ::operator delete(::operator new(enough));
}

/// Lets minizip write to a storage. No exception and no failure ever reaches minizip, whose error paths leak: the
/// cursor notes them, discards what is written afterwards, and is asked by its owner.
class ArchiveCursor {
 public:
  explicit ArchiveCursor(std::unique_ptr<ArchiveStorage> storage) : storage_(std::move(storage)) {}

  /// The functions to open the archive with; they refer to this object.
  zlib_filefunc64_def functions() {
    return {
        .zopen64_file = [](voidpf opaque, const void*, int) { return opaque; },
        .zread_file = [](voidpf, voidpf, void*, uLong) -> uLong { return 0; },
        .zwrite_file = write,
        .ztell64_file = [](voidpf, voidpf self) -> ZPOS64_T { return static_cast<ArchiveCursor*>(self)->position_; },
        .zseek64_file = seek,
        .zclose_file = [](voidpf, voidpf) { return 0; },
        .zerror_file = [](voidpf, voidpf) { return 0; },
        .opaque = this,
    };
  }

  ArchiveStorage& storage() const { return *storage_; }

  /// Whether a write has failed. Throws std::bad_alloc when the cause was a lack of memory.
  bool writeFailed() const {
    if (state_ == State::outOfMemory) throw std::bad_alloc();
    return state_ == State::failed;
  }

  /// Discards what is written from now on, so that an unfinished archive gets no directory to pass for a whole one.
  void abandon() { state_ = State::failed; }

 private:
  enum class State { good, failed, outOfMemory };

  static uLong write(voidpf, voidpf self, const void* buffer, uLong count) noexcept {
    ArchiveCursor& cursor = *static_cast<ArchiveCursor*>(self);
    try {
      const std::string_view bytes(static_cast<const char*>(buffer), count);
      if (cursor.state_ == State::good && !cursor.storage_->write(cursor.position_, bytes)) cursor.abandon();
    } catch (const std::bad_alloc&) {
      cursor.state_ = State::outOfMemory;
    }
    cursor.position_ += count;
    return count;
  }

  static long seek(voidpf, voidpf self, ZPOS64_T offset, int origin) noexcept {
    ArchiveCursor& cursor = *static_cast<ArchiveCursor*>(self);
    if (origin == ZLIB_FILEFUNC_SEEK_SET) cursor.position_ = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_END) cursor.position_ = cursor.storage_->size();
    cursor.position_ += offset;
    return 0;
  }

  std::unique_ptr<ArchiveStorage> storage_;
  uint64_t position_ = 0;
  State state_ = State::good;
};

}  // namespace

/// The archive as minizip has it open, and the sink for its current entry. The entry's header is written once there
/// are enough bytes to choose its method.
class ZipWriter::Archive final : public ooxml::ByteSink {
 public:
  Archive(std::unique_ptr<ArchiveStorage> storage, bool zip64) : cursor_(std::move(storage)), zip64_(zip64) {
    zlib_filefunc64_def functions = cursor_.functions();
    file_ = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
    if (!file_) throw cverror(messages::cannotCreateFile);
  }
  ~Archive() override {
    if (!file_) return;
    cursor_.abandon();
    zipClose(file_, nullptr);
  }

  void beginEntry(std::string_view name) {
    if (name.size() > maxNameLength) throw cverror(cannotOpenEntry);
    name_ = name;
    firstBytes_.clear();
    headerWritten_ = false;
  }

  void write(std::string_view bytes) override {
    if (!headerWritten_) {
      if (firstBytes_.size() + bytes.size() < minDeflatedSize) {
        firstBytes_ += bytes;
        return;
      }
      writeHeader(Z_DEFLATED);
    }
    writeData(bytes);
  }

  void endEntry() {
    if (!headerWritten_) writeHeader(storedMethod);
    check(zipCloseFileInZip(file_), messages::cannotWriteZip);
  }

  void close() {
    constexpr char cannotClose[] = "can't close file for writing";
    check(zipClose(std::exchange(file_, nullptr), nullptr), cannotClose);
    if (!cursor_.storage().close()) throw cverror(cannotClose);
  }

 private:
  void check(int result, const char* message) const {
    if (cursor_.writeFailed() || result != ZIP_OK) throw cverror(message);
  }

  void writeHeader(int method) {
    const zip_fileinfo info = entryInfoForNow();
    cursor_.storage().reserve(maxLocalHeaderSize + name_.size());
    requireMemoryForEntry();
    const int result = zipOpenNewFileInZip4_64(file_, name_.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                               Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                               nullptr, 0, 0, nameFlags(name_), zip64_);
    if (result != ZIP_OK) throw cverror(cannotOpenEntry);
    headerWritten_ = true;
    writeData(firstBytes_);
  }

  void writeData(std::string_view bytes) {
    while (!bytes.empty()) {
      const size_t count = std::min(bytes.size(), maxChunk);
      check(zipWriteInFileInZip(file_, bytes.data(), static_cast<unsigned>(count)), messages::cannotWriteZip);
      bytes.remove_prefix(count);
    }
  }

  ArchiveCursor cursor_;
  bool zip64_;
  zipFile file_ = nullptr;
  std::string name_;
  std::string firstBytes_;
  bool headerWritten_ = false;
};

ZipWriter ZipWriter::toFile(const std::string& fileName) {
  return ZipWriter(std::make_unique<Archive>(storageWritingFile(fileName), true));
}

ZipWriter ZipWriter::toMemory(std::string& target) {
  return ZipWriter(std::make_unique<Archive>(storageWritingMemory(target), false));
}

ZipWriter::ZipWriter(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}
ZipWriter::ZipWriter(ZipWriter&&) noexcept = default;
ZipWriter::~ZipWriter() = default;

void ZipWriter::add(std::string_view path, const std::function<void(ooxml::ByteSink&)>& produce) {
  archive_->beginEntry(path.substr(1));
  produce(*archive_);
  archive_->endEntry();
}

void ZipWriter::close() { archive_->close(); }

}  // namespace celvo::xlsx
