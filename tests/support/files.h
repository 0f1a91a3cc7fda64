#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace celvo::test {

/// A new, empty folder that is removed with all it holds.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  /// The path of a file in the folder.
  std::string operator/(std::string_view name) const;

  /// The names in the folder, sorted.
  std::vector<std::string> entries() const;

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

/// The bytes that hexadecimal digits spell; spaces are ignored.
std::string fromHex(std::string_view digits);

}  // namespace celvo::test
