/*
 * Computes part paths as plain text, without looking into a package. makeRelativePath turns a full
 * path into a target and makeFullPath turns it back; relationPath and sourceOfRelationships form a
 * similar pair. folderOf, which cuts before the last "/", is the base of both pairs. The views
 * returned point into the caller's string, which must outlive them.
 */
#include "xlsx/package/part_path.h"

#include <algorithm>
#include <charconv>

#include "common/unicode.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view relationshipsFolder = "/_rels";
constexpr std::string_view relationshipsExtension = ".rels";

/// The last segment with the "/" before it.
std::string_view lastSegment(std::string_view path) { return path.substr(folderOf(path).size()); }

// The "/" after the folder is required, so "/xl2/a.xml" is not inside "/xl".
bool isInside(std::string_view path, std::string_view folder) {
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

}  // namespace

std::string_view folderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

std::string relationPath(std::string_view path) {
  return std::string(folderOf(path))
      .append(relationshipsFolder)
      .append(lastSegment(path))
      .append(relationshipsExtension);
}

// The package root survives the round trip: "/" has its relationships at "/_rels/.rels", whose
// folder "/_rels" and name "/.rels" give "/" again.
std::string sourceOfRelationships(std::string_view relationshipsPath) {
  const std::string_view folder = folderOf(relationshipsPath);
  std::string_view name = lastSegment(relationshipsPath);
  if (!folder.ends_with(relationshipsFolder) || !name.ends_with(relationshipsExtension)) return {};
  name.remove_suffix(relationshipsExtension.size());
  return std::string(folderOf(folder)).append(name);
}

std::string makeFullPath(std::string_view sourcePath, std::string_view target) {
  constexpr std::string_view separators = "/\\";
  // From "/xl/worksheets/sheet1.xml", the target "../media/image1.png" starts at "/xl/worksheets",
  // drops to "/xl" and ends as "/xl/media/image1.png".
  std::string path(target.find_first_of(separators) == 0 ? "" : folderOf(sourcePath));
  while (!target.empty()) {
    const std::string_view segment = target.substr(0, target.find_first_of(separators));
    // The last segment has no separator after it, so the count is capped at what is left.
    target.remove_prefix(std::min(segment.size() + 1, target.size()));
    if (segment == "..") {
      // At the top the path is empty and stays so, however many ".." follow.
      path.resize(folderOf(path).size());
    } else if (!segment.empty() && segment != ".") {
      path.append("/").append(segment);
    }
  }
  return path;
}

std::string percentDecoded(std::string_view path) {
  constexpr size_t escapeLength = 3;
  std::string decoded;
  while (!path.empty()) {
    unsigned char byte = 0;
    // Both digits must be hexadecimal: in "%2G" from_chars stops early, and the "%" is kept as
    // text. Decoding is a single pass, so "%2520" becomes "%20".
    const bool isEscape =
        path.front() == '%' && path.size() >= escapeLength &&
        std::from_chars(&path[1], path.data() + escapeLength, byte, 16).ptr == path.data() + escapeLength;
    decoded += isEscape ? static_cast<char>(byte) : path.front();
    path.remove_prefix(isEscape ? escapeLength : 1);
  }
  return decoded;
}

std::string fileReference(std::string_view path) {
  // The characters of a path segment that RFC 3986 lets stand as they are; ":" is not among them, for a relative
  // reference would read the text before it as a scheme.
  constexpr std::string_view kept = "-._~!$&'()*+,;=@/";
  constexpr char hexDigits[] = "0123456789ABCDEF";
  std::string reference = path.starts_with('/') ? "file://" : "";
  for (const char c : path) {
    if (isAsciiDigit(c) || isAsciiLetter(c) || kept.find(c) != std::string_view::npos) {
      reference += c;
    } else {
      // Where char is signed, a byte from 0x80 up would otherwise give a negative index.
      const auto byte = static_cast<unsigned char>(c);
      reference.append({'%', hexDigits[byte >> 4], hexDigits[byte & 0xF]});
    }
  }
  return reference;
}

std::string makeRelativePath(std::string_view sourcePath, std::string_view path) {
  std::string target;
  std::string_view folder = folderOf(sourcePath);
  // From "/xl/worksheets/sheet1.xml" to "/xl/media/image1.png", "/xl/worksheets" does not hold the
  // path and costs one "../"; "/xl" does, which gives "../media/image1.png". An empty folder ends
  // the climb, and only the leading "/" is cut.
  for (; !folder.empty() && !isInside(path, folder); folder = folderOf(folder)) target += "../";
  return target.append(path.substr(folder.size() + 1));
}

std::string_view makePrefix(std::string_view path) {
  const size_t dot = path.rfind('.');
  // A dot inside a folder name does not start an extension.
  if (dot != std::string_view::npos && dot > folderOf(path).size()) path = path.substr(0, dot);
  return path.substr(0, path.find_last_not_of("0123456789") + 1);
}

}  // namespace celvo::xlsx
