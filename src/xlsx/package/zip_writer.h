#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ooxml/byte_stream.h"

namespace celvo::xlsx {

/// Writes a ZIP archive entry by entry, into a file or into memory. Every failure throws; what was written by then
/// is not a usable archive.
class ZipWriter {
 public:
  /// The file is replaced only when `close` succeeds. Its entries carry ZIP64 records, so they may be of any size.
  static ZipWriter toFile(const std::string& fileName);
  /// `target` must be empty and outlive the writer.
  static ZipWriter toMemory(std::string& target);

  ZipWriter(ZipWriter&&) noexcept;
  ~ZipWriter();

  /// Adds the entry for the part at `path`. Its bytes are deflated as `produce` writes them.
  void add(std::string_view path, const std::function<void(ooxml::ByteSink&)>& produce);

  /// Writes the central directory and ends the archive.
  void close();

 private:
  class Archive;

  explicit ZipWriter(std::unique_ptr<Archive> archive);

  std::unique_ptr<Archive> archive_;
};

}  // namespace celvo::xlsx
