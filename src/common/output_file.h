#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace celvo {

namespace messages {
inline constexpr char cannotCreateFile[] = "can't open file for writing";
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// A name that is hard to guess for a temporary file in the folder of `neighbour`.
std::string temporaryNameBeside(std::string_view neighbour);

/// The file that a book is saved to. Unless `commit` succeeds, what had that name stays as it was.
///
/// A file with content is replaced by a finished draft that was written beside it, with the same owner and
/// permissions; a symbolic link is followed. Where a draft cannot take the file's place (it has further names, another
/// owner or extended attributes, is a mount point, or lies in a folder that allows no new file), the draft is copied
/// into it once the room for that is certain. A new file, an empty one and a device are written directly.
class OutputFile {
 public:
  /// Fails with "can't open file for writing".
  explicit OutputFile(const std::string& name);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  uint64_t size() const { return size_; }

  /// Appends, or replaces bytes written before. False on failure.
  [[nodiscard]] bool write(uint64_t position, std::string_view bytes);

  /// Ends the output. False when not all that was written could be stored.
  [[nodiscard]] bool commit();

 private:
  /// A file that is deleted with this object unless it is kept.
  struct Provisional {
    ~Provisional();
    void keep() { path.clear(); }

    std::string path;
  };

  void create(const std::string& name);
  void startDraft(const std::string& name);
  bool isDraftStored() const;
  bool renameDraft();
  bool copyDraft();

  /// What `write` goes to: the target itself, or the draft.
  FileHandle file_;
  /// The file that a draft is to replace, and its path without links.
  FileHandle original_;
  std::string originalPath_;
  /// The new file, or the draft beside the original.
  Provisional created_;
  /// The name of a file that was empty, and is to be so again after a failure.
  std::string empty_;
  uint64_t size_ = 0;
  uint64_t position_ = 0;
};

}  // namespace celvo
