/*
 * Moves bytes between sources and sinks in blocks, and keeps temporary data in a file that lives
 * as long as its object. A TempFile is written, rewound and then read.
 */
#include "xlsx/package/file_stream.h"

#include <array>

#include "common/error.h"
#include "xlsx/package/package_errors.h"

namespace celvo::xlsx {

void copyBytes(ooxml::ByteSource& source, ooxml::ByteSink& sink) {
  std::array<char, 16 * 1024> buffer;
  while (const size_t count = source.read(buffer.data(), buffer.size())) sink.write({buffer.data(), count});
}

std::string readAll(ooxml::ByteSource& source) {
  std::string bytes;
  ooxml::StringSink sink(bytes);
  copyBytes(source, sink);
  bytes.shrink_to_fit();
  return bytes;
}

TempFile::TempFile(std::string fileName, const char* mode)
    : fileName_(std::move(fileName)), file_(std::fopen(fileName_.c_str(), mode)) {
  if (!file_) throw cverror(messages::cannotCreateFile);
}

TempFile::~TempFile() {
  // Closed before it is removed, because Windows does not delete a file that is open this way.
  file_.reset();
  std::remove(fileName_.c_str());
}

void TempFile::write(std::string_view bytes) {
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) throw cverror(messages::cannotWriteZip);
}

void TempFile::rewind() {
  // Flushing first makes a failure to store buffered bytes show up as a write error.
  if (std::fflush(file_.get()) != 0) throw cverror(messages::cannotWriteZip);
  if (std::fseek(file_.get(), 0, SEEK_SET) != 0) throw cverror(messages::cannotReadTempFile);
}

size_t TempFile::read(char* buffer, size_t capacity) {
  const size_t count = std::fread(buffer, 1, capacity, file_.get());
  // A short count means either the end or a failure; only ferror tells them apart.
  if (std::ferror(file_.get())) throw cverror(messages::cannotReadTempFile);
  return count;
}

}  // namespace celvo::xlsx
