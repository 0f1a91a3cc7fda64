#include "common/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <new>
#include <tuple>

#ifdef __linux__
#include <sys/xattr.h>
#endif

#include "common/error.h"
#include "common/str_util.h"

namespace celvo {
namespace {

constexpr mode_t ownerOnly = 0600;
constexpr mode_t asUmaskAllows = 0666;
constexpr mode_t permissionBits = 07777;

/// Null when the file cannot be opened.
FileHandle openFile(const std::string& name, int flags, mode_t permissions = 0) {
  const int descriptor = ::open(name.c_str(), flags | O_CLOEXEC, permissions);
  if (descriptor < 0) return nullptr;
  FileHandle file(fdopen(descriptor, "wb"));
  if (!file) {
    ::close(descriptor);
    if (flags & O_EXCL) ::unlink(name.c_str());
    throw std::bad_alloc();
  }
  return file;
}

FileHandle opened(FileHandle file) {
  if (!file) throw cverror(messages::cannotCreateFile);
  return file;
}

int descriptorOf(const FileHandle& file) { return fileno(file.get()); }

/// Empty when the file has no path, as one that is known only by its descriptor.
std::string pathWithoutLinks(const std::string& name) {
  std::array<char, PATH_MAX> path;
  return realpath(name.c_str(), path.data()) ? path.data() : "";
}

/// Gives `draft` the owner and permissions of `original`. False when it would still differ in more than its content.
bool makeAlike(int draft, int original) {
  struct stat status {};
  if (fstat(original, &status) != 0 || status.st_nlink != 1) return false;
#ifdef __linux__
  if (flistxattr(original, nullptr, 0) != flistxattr(draft, nullptr, 0)) return false;
#endif
  return fchown(draft, status.st_uid, status.st_gid) == 0 && fchmod(draft, status.st_mode & permissionBits) == 0;
}

bool copyRange(int from, int to, off_t begin, off_t end) {
  std::array<char, 32 * 1024> buffer;
  while (begin < end) {
    const ssize_t count = pread(from, buffer.data(), std::min<size_t>(buffer.size(), end - begin), begin);
    if (count <= 0 || pwrite(to, buffer.data(), count, begin) != count) return false;
    begin += count;
  }
  return true;
}

}  // namespace

std::string temporaryNameBeside(std::string_view neighbour) {
  return std::string(neighbour.substr(0, neighbour.rfind('/') + 1)) + "celvo-" + StrUtil::makeRandomString() + ".tmp";
}

OutputFile::Provisional::~Provisional() {
  if (!path.empty()) ::unlink(path.c_str());
}

OutputFile::OutputFile(const std::string& name) {
  struct stat status {};
  if (stat(name.c_str(), &status) != 0) {
    create(name);
  } else if (S_ISREG(status.st_mode) && status.st_size > 0) {
    startDraft(name);
  } else {
    file_ = opened(openFile(name, O_WRONLY));
    if (S_ISREG(status.st_mode)) empty_ = name;
  }
}

OutputFile::~OutputFile() {
  file_.reset();
  if (!empty_.empty()) std::ignore = truncate(empty_.c_str(), 0);
}

void OutputFile::create(const std::string& name) {
  std::string path = name;
  file_ = openFile(path, O_WRONLY | O_CREAT | O_EXCL, asUmaskAllows);
  if (file_) {
    created_.path = std::move(path);
  } else {
    // The name may be that of a link to a file that does not exist yet.
    file_ = opened(openFile(path, O_WRONLY | O_CREAT, asUmaskAllows));
    created_.path = pathWithoutLinks(name);
  }
}

void OutputFile::startDraft(const std::string& name) {
  original_ = opened(openFile(name, O_WRONLY));
  originalPath_ = pathWithoutLinks(name);
  if (!originalPath_.empty()) {
    std::string path = temporaryNameBeside(originalPath_);
    file_ = openFile(path, O_RDWR | O_CREAT | O_EXCL, ownerOnly);
    if (file_) created_.path = std::move(path);
  }
  if (!file_) file_ = opened(FileHandle(std::tmpfile()));
}

bool OutputFile::write(uint64_t position, std::string_view bytes) {
  if (bytes.empty()) return true;
  if (position != position_ && fseeko(file_.get(), static_cast<off_t>(position), SEEK_SET) != 0) return false;
  position_ = position + bytes.size();
  size_ = std::max(size_, position_);
  return std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
}

bool OutputFile::commit() {
  if (std::fflush(file_.get()) != 0 || std::ferror(file_.get())) return false;
  if (original_) return isDraftStored() && (renameDraft() || copyDraft());
  if (std::fclose(file_.release()) != 0) return false;
  created_.keep();
  empty_.clear();
  return true;
}

/// A network file system tells of a full disk only when a descriptor of the file is closed.
bool OutputFile::isDraftStored() const { return ::close(dup(descriptorOf(file_))) == 0; }

bool OutputFile::renameDraft() {
  if (created_.path.empty() || !makeAlike(descriptorOf(file_), descriptorOf(original_))) return false;
  if (std::rename(created_.path.c_str(), originalPath_.c_str()) != 0) return false;
  created_.keep();
  return true;
}

/// The end goes first: that is what a lack of room refuses, and it can be cut off again.
bool OutputFile::copyDraft() {
  const int draft = descriptorOf(file_);
  const int original = descriptorOf(original_);
  const off_t oldSize = lseek(original, 0, SEEK_END);
  const auto newSize = static_cast<off_t>(size_);
  const off_t tail = std::min(oldSize, newSize - 1);
  if (tail < 0) return false;
  if (!copyRange(draft, original, tail, newSize)) {
    std::ignore = ftruncate(original, oldSize);
    return false;
  }
  return copyRange(draft, original, 0, tail) && ftruncate(original, newSize) == 0 &&
         std::fclose(original_.release()) == 0;
}

}  // namespace celvo
