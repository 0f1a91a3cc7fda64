#include "xlsx/package/zip_writer.h"

#include <minizip/zip.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "common/error.h"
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
constexpr int storedMethod = 0;
constexpr uLong archiveAttribute = 0x20;
constexpr uLong utf8NameFlag = 1 << 11;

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
    const int result = zipOpenNewFileInZip4_64(file_, name_.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                               Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                               nullptr, 0, 0, isAscii(name_) ? 0 : utf8NameFlag, zip64_);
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
  auto storage = storageWritingFile(fileName);
  if (!storage) throw cverror(messages::cannotCreateFile);
  return ZipWriter(std::make_unique<Archive>(std::move(storage), true));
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
