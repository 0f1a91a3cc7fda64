/*
 * Gives tests a scratch folder and moves whole files between disk and strings, byte for byte.
 * `TempDir` owns its folder until it is destroyed, so paths made with its operator/ are of use
 * only while it lives. Failures to create, read or write are thrown as std::runtime_error.
 */
#include "support/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace celvo::test {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "celvo-test-XXXXXX") {
  // `mkdtemp` writes the unique name over the X's in `path_` itself, which from then on is the
  // real path.
  if (!mkdtemp(path_.data())) throw std::runtime_error("can't create " + path_);
}

TempDir::~TempDir() {
  // With an error code `remove_all` reports a failure there instead of throwing it out of a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

std::vector<std::string> TempDir::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("can't read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
  // The flush makes a failed write show in the stream's state before that is tested.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) throw std::runtime_error("can't write " + path);
}

std::string fromHex(std::string_view digits) {
  std::string compact(digits);
  // Spaces go first, so they may split the digits anywhere: "0D 0A" and "0 D0A" both give the
  // bytes 13 and 10.
  std::erase(compact, ' ');
  std::string bytes;
  for (std::size_t i = 0; i < compact.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(compact.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

}  // namespace celvo::test
