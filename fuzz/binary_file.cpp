// A compound file, or a bare record stream that gets a sound one around it so that mutations reach the records.

#include "harness.h"
#include "support/records.h"

using namespace celvo;
using namespace celvo::test;

void fuzz(std::string_view input) {
  if (input.starts_with("\xD0\xCF")) return loadReadAndSave(Family::xls, input);
  const auto word = [&](std::size_t at) {
    return static_cast<uint8_t>(input[at]) | static_cast<uint8_t>(input[at + 1]) << 8;
  };
  Records records;
  while (input.size() >= 4) {
    const std::string_view body = input.substr(4, word(2));
    records.push_back({static_cast<RecordId>(word(0)), Bytes(body.begin(), body.end())});
    input.remove_prefix(4 + body.size());
  }
  loadReadAndSave(Family::xls, fileOfRecords(records));
}
