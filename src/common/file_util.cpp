#include "common/file_util.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "common/error.h"

namespace celvo::FileUtil {

std::string_view getExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
}

std::string normalize(std::string_view path) {
  std::string normal(path);
  std::replace(normal.begin(), normal.end(), '\\', '/');
  return normal.empty() || normal.starts_with('/') ? normal : '/' + normal;
}

std::vector<std::uint8_t> readWholeFile(const std::string& path, const char* failure) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size <= std::numeric_limits<std::uint32_t>::max()) {
    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return bytes;
  }
  throw cverror(failure);
}

}  // namespace celvo::FileUtil
