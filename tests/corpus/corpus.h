#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace celvo::test {

using CorpusTest = testing::TestWithParam<std::filesystem::path>;

/// The files in a folder of CELVO_CORPUS; none when that is not set.
inline std::vector<std::filesystem::path> corpusFiles(const char* folder) {
  const char* corpus = std::getenv("CELVO_CORPUS");
  if (!corpus) return {};
  std::vector<std::filesystem::path> paths(std::filesystem::directory_iterator(std::filesystem::path(corpus) / folder),
                                           {});
  std::sort(paths.begin(), paths.end());
  return paths;
}

inline std::string testNameOf(const testing::TestParamInfo<std::filesystem::path>& test) {
  std::string name = test.param.filename().string() + '_' + std::to_string(test.index);
  std::ranges::replace_if(
      name, [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
}

/// Runs the tests of a `CorpusTest` for each file in a folder of the corpus.
#define FOR_EACH_FILE(folder, Suite) \
  INSTANTIATE_TEST_SUITE_P(folder, Suite, testing::ValuesIn(corpusFiles(#folder)), testNameOf)

}  // namespace celvo::test
