/*
 * Finds the central directory of a ZIP archive from its end, reads its entries and locates the
 * data of each. findDirectory looks for the end record and prefers the ZIP64 one when there is
 * one; readCentralDirectory then loads the whole directory and decodes it entry by entry through
 * Fields. dataPosition is a later step for a single entry, which compares the local header with
 * what the directory said. An archive without an end record gives nullopt, while a damaged
 * directory throws.
 */
#include "xlsx/package/zip_directory.h"

#include <algorithm>

#include "common/error.h"
#include "common/file_util.h"
#include "xlsx/package/archive_storage.h"
#include "xlsx/package/package_errors.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view localSignature = "PK\3\4";
constexpr std::string_view centralSignature = "PK\1\2";
constexpr std::string_view endSignature = "PK\5\6";
constexpr std::string_view zip64EndSignature = "PK\6\6";
constexpr std::string_view zip64LocatorSignature = "PK\6\7";

constexpr size_t localHeaderSize = 30;
constexpr size_t endRecordSize = 22;
constexpr size_t zip64EndRecordSize = 56;
constexpr size_t zip64LocatorSize = 20;
constexpr size_t maxCommentLength = 0xFFFF;

constexpr uint16_t encryptedFlag = 1 << 0;
constexpr uint16_t dataDescriptorFlag = 1 << 3;
constexpr uint16_t zip64ExtraId = 1;
constexpr uint32_t zip64Placeholder = 0xFFFFFFFF;

[[noreturn]] void refuseDirectory() { throw cverror("damaged zip archive: the central directory is corrupted"); }

/// Reads the little-endian fields of records, never past their end.
class Fields {
 public:
  explicit Fields(std::string_view bytes) : rest_(bytes) {}

  size_t remaining() const { return rest_.size(); }
  uint16_t u16() { return static_cast<uint16_t>(number(2)); }
  uint32_t u32() { return static_cast<uint32_t>(number(4)); }
  uint64_t u64() { return number(8); }

  // Every read passes through here, so a length field that points past the end throws instead of
  // reading on. The view returned shares the bytes that Fields was made from.
  std::string_view take(size_t count) {
    if (count > rest_.size()) refuseDirectory();
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

 private:
  uint64_t number(size_t width) {
    const std::string_view bytes = take(width);
    uint64_t value = 0;
    // Goes from the last byte to the first: the bytes 34 12 (hexadecimal) give 0x1234. The cast
    // keeps a byte from 0x80 up from being sign-extended.
    for (size_t i = width; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
  }

  std::string_view rest_;
};

/// Empty unless the archive has all of them.
std::string bytesAt(ArchiveStorage& archive, uint64_t position, uint64_t count) {
  // The position is tested first, so the subtraction cannot wrap. The test also bounds the
  // allocation below by the size of the archive, whatever count a record states.
  if (position > archive.size() || count > archive.size() - position) return {};
  std::string bytes(count, '\0');
  if (archive.read(position, bytes.data(), bytes.size()) != count) bytes.clear();
  return bytes;
}

/// The counts of volumes and entries are not consulted: the directory is read as far as its size goes.
struct DirectoryPlace {
  uint64_t size;
  uint64_t statedPosition;
  /// Where the record that states this begins, and so where the directory ends.
  uint64_t end;
};

std::optional<DirectoryPlace> readZip64End(ArchiveStorage& archive, uint64_t endRecordPosition) {
  // The locator stands directly before the end record. When fewer than 20 bytes precede that
  // record, the subtraction wraps to a huge position, for which bytesAt gives nothing.
  const std::string locator = bytesAt(archive, endRecordPosition - zip64LocatorSize, zip64LocatorSize);
  if (!locator.starts_with(zip64LocatorSignature)) return std::nullopt;
  const uint64_t position = Fields(std::string_view(locator).substr(8)).u64();
  const std::string record = bytesAt(archive, position, zip64EndRecordSize);
  if (!record.starts_with(zip64EndSignature)) return std::nullopt;
  // The size of the directory is at offset 40 and its position at 48.
  Fields fields(std::string_view(record).substr(40));
  // The order matters: a braced list is evaluated from left to right, so the size is read before
  // the position.
  return DirectoryPlace{fields.u64(), fields.u64(), position};
}

std::optional<DirectoryPlace> findDirectory(ArchiveStorage& archive) {
  // The end record is followed by a comment of up to 65535 bytes, so it begins within the last
  // 65557 bytes.
  const uint64_t tailSize = std::min<uint64_t>(archive.size(), endRecordSize + maxCommentLength);
  const std::string tail = bytesAt(archive, archive.size() - tailSize, tailSize);
  if (tail.size() < endRecordSize) return std::nullopt;
  // Searches backwards from the last place where a whole record still fits, so the fields read
  // below lie within the tail.
  const size_t offset = tail.rfind(endSignature, tail.size() - endRecordSize);
  if (offset == std::string::npos) return std::nullopt;

  // Turns the offset in the tail into one in the archive: with 100000 bytes, the tail starts at
  // 34443, and offset 65535 is position 99978.
  const uint64_t position = archive.size() - tailSize + offset;
  if (const auto place = readZip64End(archive, position)) return place;
  Fields fields(std::string_view(tail).substr(offset + 12));
  return DirectoryPlace{fields.u32(), fields.u32(), position};
}

/// Replaces the placeholders of `entry` by the values in its ZIP64 extra field.
void readZip64Extra(Fields extras, ZipEntry& entry) {
  while (extras.remaining() >= 4) {
    const uint16_t id = extras.u16();
    const size_t length = extras.u16();
    // A block that claims more than is left is cut to what is there; it fails only if a value is
    // then missing from it.
    Fields values(extras.take(std::min(length, extras.remaining())));
    if (id != zip64ExtraId) continue;
    // The field holds values only for the placeholders, in this fixed order. If just the header
    // position is a placeholder, the first value belongs to it.
    for (uint64_t* field : {&entry.size, &entry.compressedSize, &entry.headerPosition}) {
      if (*field == zip64Placeholder) *field = values.u64();
    }
  }
}

ZipEntry readEntry(Fields& directory) {
  if (directory.take(4) != centralSignature) refuseDirectory();
  ZipEntry entry;
  directory.take(4);  // versions
  entry.encrypted = (directory.u16() & encryptedFlag) != 0;
  entry.method = directory.u16();
  directory.take(4);  // time and date
  entry.crc = directory.u32();
  entry.compressedSize = directory.u32();
  entry.size = directory.u32();
  const size_t nameLength = directory.u16();
  const size_t extraLength = directory.u16();
  const size_t commentLength = directory.u16();
  directory.take(8);  // volume and attributes
  entry.headerPosition = directory.u32();
  const std::string_view name = directory.take(nameLength);
  // The name ends at its first zero byte, if it has one.
  entry.path = FileUtil::normalize(name.substr(0, name.find('\0')));
  // Must come after the header position is read, as that may be a placeholder too.
  readZip64Extra(Fields(directory.take(extraLength)), entry);
  directory.take(commentLength);
  return entry;
}

}  // namespace

std::optional<std::vector<ZipEntry>> readCentralDirectory(ArchiveStorage& archive) {
  const std::optional<DirectoryPlace> place = findDirectory(archive);
  if (!place) return std::nullopt;
  // The size is checked first, so that `end - size` cannot wrap in the second test or below.
  if (place->size > place->end || place->statedPosition > place->end - place->size) refuseDirectory();
  const uint64_t position = place->end - place->size;
  // Other data may precede the archive, and the stated positions do not count it. With the
  // directory ending at 1000, a size of 200 and a stated position of 700, it really begins at 800,
  // so each header position is moved by 100.
  const uint64_t bytesBeforeArchive = position - place->statedPosition;
  const std::string bytes = bytesAt(archive, position, place->size);
  // bytesAt gives nothing when the read falls short. An empty directory passes and yields an empty
  // list.
  if (bytes.size() != place->size) refuseDirectory();

  std::vector<ZipEntry> entries;
  uint64_t unclaimed = archive.size();
  for (Fields directory(bytes); directory.remaining() != 0;) {
    ZipEntry& entry = entries.emplace_back(readEntry(directory));
    entry.headerPosition += bytesBeforeArchive;
    // Entries that overlap would let a small archive inflate to any size.
    if (entry.compressedSize > unclaimed) throw cverror(messages::wrongEntrySize);
    // Together the entries may claim no more than the archive's size: in 1000 bytes, a first entry
    // of 600 leaves 400, and a second of 600 is refused.
    unclaimed -= entry.compressedSize;
  }
  return entries;
}

uint64_t dataPosition(ArchiveStorage& archive, const ZipEntry& entry) {
  const std::string header = bytesAt(archive, entry.headerPosition, localHeaderSize);
  // bytesAt gives all 30 bytes or none, so a match also means that the fixed fields below are
  // complete.
  if (!header.starts_with(localSignature)) throw cverror(messages::damagedEntry);
  Fields fields(header);
  fields.take(6);  // signature and version
  // With this flag the checksum comes after the data, and the one in the header need not match.
  const bool crcFollowsData = (fields.u16() & dataDescriptorFlag) != 0;
  if (fields.u16() != entry.method) throw cverror(messages::damagedEntry);
  fields.take(4);  // time and date
  // The checksum is read on the left of the test, so the reader moves past it even when the flag
  // makes the comparison irrelevant.
  if (fields.u32() != entry.crc && !crcFollowsData) throw cverror(messages::wrongChecksum);
  fields.take(8);  // sizes, which count only in the central directory
  const size_t nameLength = fields.u16();
  // The lengths come from the local header, as its extra field can differ in length from the one
  // in the directory. With the header at 0, a name of 19 bytes and no extra field, the data begins
  // at 49.
  return entry.headerPosition + localHeaderSize + nameLength + fields.u16();
}

}  // namespace celvo::xlsx
