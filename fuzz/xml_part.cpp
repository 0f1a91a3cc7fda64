// A ZIP archive, or one part that is put into a sound package so that no checksum stops the fuzzer.

#include "harness.h"

using namespace celvo::test;

void fuzz(std::string_view input) {
  if (input.empty() || input.starts_with("PK")) return loadReadAndSave(Family::xlsx, input);
  Parts parts = samplePackage();
  std::next(parts.begin(), static_cast<unsigned char>(input[0]) % parts.size())->second = input.substr(1);
  loadReadAndSave(Family::xlsx, zipped(parts));
}
