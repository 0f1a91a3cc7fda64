#pragma once

#include <string>

#include "common/output_file.h"
#include "ooxml/byte_stream.h"

namespace celvo::xlsx {

/// Passes all that is left of `source` to `sink`.
void copyBytes(ooxml::ByteSource& source, ooxml::ByteSink& sink);

/// All that is left of `source`.
std::string readAll(ooxml::ByteSource& source);

/// A file that a part passes through: it is written, then read from its start, and deleted with this object.
class TempFile final : public ooxml::ByteSink, public ooxml::ByteSource {
 public:
  /// The file that the caller names, replaced when it exists.
  static TempFile named(std::string fileName) { return {std::move(fileName), "w+b"}; }
  /// A new file with a random name, in the folder of `neighbour`.
  static TempFile beside(const std::string& neighbour) { return {temporaryNameBeside(neighbour), "w+bx"}; }

  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() override;

  void write(std::string_view bytes) override;
  /// Ends the writing and goes back to the first byte.
  void rewind();
  size_t read(char* buffer, size_t capacity) override;

 private:
  TempFile(std::string fileName, const char* mode);

  std::string fileName_;
  FileHandle file_;
};

}  // namespace celvo::xlsx
