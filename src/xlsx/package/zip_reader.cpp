#include "xlsx/package/zip_reader.h"

#include <bzlib.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include "common/error.h"
#include "common/file_util.h"
#include "xlsx/package/archive_storage.h"

namespace celvo::xlsx {
namespace {

using namespace std::string_view_literals;

constexpr char notAPackageFile[] = "It is not a xlsx file. Use the cvCreateBook() for a xls file.";
constexpr char noCentralDirectory[] = "The central directory was not found in the archive";
constexpr char damagedDirectory[] = "damaged zip archive: the central directory is corrupted";
constexpr char damagedEntry[] = "damaged zip archive: an entry is corrupted";
constexpr char wrongChecksum[] = "damaged zip archive: the checksum of an entry is wrong";
constexpr char wrongSize[] = "incorrect file size in archive";

// The records of the ZIP format: APPNOTE.TXT 4.3.7 and 4.3.16.
constexpr uint32_t zip64Placeholder = 0xFFFFFFFF;
constexpr unsigned encryptedFlag = 1;
constexpr uint64_t localSizesOffset = 18;
constexpr std::string_view unknownSizes = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF";
constexpr std::string_view endSignature = "PK\x05\x06";
constexpr size_t endRecordSize = 22;
constexpr size_t endVolumesOffset = 4;
constexpr size_t endEntryCountOffset = 10;
constexpr size_t maxTextLength = 0xFFFF;

constexpr size_t bufferSize = 16 * 1024;
constexpr size_t maxChunk = size_t{1} << 30;

/// The bytes of the archive's current entry, which is open as long as this object lives.
class EntrySource final : public ooxml::ByteSource {
 public:
  EntrySource(unzFile file, const unz_file_info64& info)
      : file_(file), remaining_(info.uncompressed_size), expectedCrc_(info.crc) {
    // minizip passes bzip2 data on as it is stored, so it is read raw and decompressed here.
    const bool isBzip2 = info.compression_method == Z_BZIP2ED;
    const int result = unzOpenCurrentFile2(file, nullptr, nullptr, isBzip2);
    if (result == UNZ_INTERNALERROR || result == Z_MEM_ERROR) throw std::bad_alloc();
    if (result != UNZ_OK) throw cverror(damagedEntry);
    if (isBzip2 && BZ2_bzDecompressInit(&bzip2_.emplace(), 0, 0) != BZ_OK) throw std::bad_alloc();
  }
  EntrySource(const EntrySource&) = delete;
  EntrySource& operator=(const EntrySource&) = delete;
  ~EntrySource() override {
    if (bzip2_) BZ2_bzDecompressEnd(&*bzip2_);
    unzCloseCurrentFile(file_);
  }

  size_t read(char* buffer, size_t capacity) override {
    const auto wanted = static_cast<unsigned>(std::min<uint64_t>({capacity, remaining_, maxChunk}));
    if (wanted == 0) return 0;
    const unsigned count = bzip2_ ? readBzip2(buffer, wanted) : readFromArchive(buffer, wanted);
    if (count == 0) fail(wrongSize);
    remaining_ -= count;
    return count;
  }

  /// Reads what is left and throws when any of the entry was damaged.
  void verify() {
    if (failure_) throw cverror(failure_);
    std::array<char, bufferSize> skipped;
    while (read(skipped.data(), skipped.size()) != 0) continue;
    const bool matches = bzip2_ ? bzip2Crc_ == expectedCrc_ : unzCloseCurrentFile(file_) == UNZ_OK;
    if (!matches) throw cverror(wrongChecksum);
  }

 private:
  [[noreturn]] void fail(const char* message) {
    failure_ = message;
    throw cverror(message);
  }

  unsigned readFromArchive(char* buffer, unsigned capacity) {
    const int count = unzReadCurrentFile(file_, buffer, capacity);
    if (count < 0) fail(damagedEntry);
    return static_cast<unsigned>(count);
  }

  unsigned readBzip2(char* buffer, unsigned capacity) {
    bz_stream& stream = *bzip2_;
    stream.next_out = buffer;
    stream.avail_out = capacity;
    for (bool moreToCome = true; moreToCome && stream.avail_out == capacity;) {
      if (stream.avail_in == 0) {
        stream.next_in = bzip2Input_.data();
        stream.avail_in = readFromArchive(bzip2Input_.data(), bufferSize);
        moreToCome = stream.avail_in != 0;
      }
      const int result = BZ2_bzDecompress(&stream);
      if (result != BZ_OK && result != BZ_STREAM_END) fail(damagedEntry);
      if (result == BZ_STREAM_END) moreToCome = false;
    }
    const unsigned count = capacity - stream.avail_out;
    bzip2Crc_ = crc32(bzip2Crc_, reinterpret_cast<const Bytef*>(buffer), count);
    return count;
  }

  unzFile file_;
  uint64_t remaining_;
  uLong expectedCrc_;
  const char* failure_ = nullptr;
  std::optional<bz_stream> bzip2_;
  std::array<char, bufferSize> bzip2Input_;
  uLong bzip2Crc_ = 0;
};

}  // namespace

/// The archive as minizip has it open.
class ZipReader::Archive {
 public:
  Archive(std::unique_ptr<ArchiveStorage> storage, const char* notAnArchive) : cursor_(std::move(storage)) {
    if (!maskVolumeCounts()) throw cverror(notAnArchive);
    zlib_filefunc64_def functions = cursor_.functions();
    file_ = unzOpen2_64("", &functions);
    if (!file_) throw cverror(damagedDirectory);
    cursor_.unmask();
  }
  ~Archive() { unzClose(file_); }

  std::vector<Entry> readDirectory() {
    unz_global_info64 archive{};
    unzGetGlobalInfo64(file_, &archive);
    std::vector<Entry> entries;
    uint64_t unclaimed = cursor_.storage().size();
    for (uint64_t i = 0; i < archive.number_entry; ++i) {
      if ((i == 0 ? unzGoToFirstFile(file_) : unzGoToNextFile(file_)) != UNZ_OK) throw cverror(damagedDirectory);
      entries.push_back(currentEntry());
      // Entries that overlap would let a small archive inflate to any size.
      if (entries.back().compressedSize > unclaimed) throw cverror(wrongSize);
      unclaimed -= entries.back().compressedSize;
    }
    return entries;
  }

  void read(const Entry& entry, const std::function<void(ooxml::ByteSource&)>& consume) {
    if (entry.size == zip64Placeholder) throw cverror(wrongSize);
    if (unzSetOffset64(file_, entry.directoryOffset) != UNZ_OK) throw cverror(damagedDirectory);
    const unz_file_info64 info = currentInfo();
    if (info.flag & encryptedFlag) throw cverror("encrypted zip entries are not supported");

    cursor_.maskAfterNextSeek(localSizesOffset, unknownSizes);
    EntrySource source(file_, info);
    cursor_.unmask();
    try {
      consume(source);
    } catch (const cverror&) {
      source.verify();
      throw;
    }
    source.verify();
  }

 private:
  /// Makes the record that ends the archive say that there is one volume with all entries. False when there is no
  /// such record.
  bool maskVolumeCounts() {
    ArchiveStorage& storage = cursor_.storage();
    std::string tail(std::min<uint64_t>(storage.size(), endRecordSize + maxTextLength), '\0');
    const uint64_t tailPosition = storage.size() - tail.size();
    if (tail.size() < endRecordSize || storage.read(tailPosition, tail.data(), tail.size()) != tail.size()) {
      return false;
    }
    const size_t record = tail.rfind(endSignature, tail.size() - endRecordSize);
    if (record == std::string::npos) return false;
    volumeCounts_ = std::string("\0\0\0\0"sv) + tail.substr(record + endEntryCountOffset, 2);
    cursor_.mask(tailPosition + record + endVolumesOffset, volumeCounts_);
    return true;
  }

  unz_file_info64 currentInfo(std::string* name = nullptr) {
    unz_file_info64 info{};
    char* const buffer = name ? name->data() : nullptr;
    if (unzGetCurrentFileInfo64(file_, &info, buffer, name ? name->size() : 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
      throw cverror(damagedDirectory);
    }
    return info;
  }

  Entry currentEntry() {
    std::string name(currentInfo().size_filename, '\0');
    const unz_file_info64 info = currentInfo(&name);
    return {FileUtil::normalize(name.c_str()), info.uncompressed_size, info.compressed_size, unzGetOffset64(file_)};
  }

  ArchiveCursor cursor_;
  std::string volumeCounts_;
  unzFile file_ = nullptr;
};

ZipReader ZipReader::fromFile(const std::string& fileName) {
  auto storage = storageReadingFile(fileName);
  if (!storage) throw cverror("can't open file for reading");
  return ZipReader(std::make_unique<Archive>(std::move(storage), notAPackageFile));
}

ZipReader ZipReader::fromMemory(std::string_view bytes) {
  return ZipReader(std::make_unique<Archive>(storageReadingMemory(bytes), noCentralDirectory));
}

ZipReader::ZipReader(std::unique_ptr<Archive> archive)
    : archive_(std::move(archive)), entries_(archive_->readDirectory()) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

void ZipReader::read(const Entry& entry, const std::function<void(ooxml::ByteSource&)>& consume) {
  archive_->read(entry, consume);
}

}  // namespace celvo::xlsx
