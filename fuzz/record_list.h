#pragma once

// A record stream as one string, which is what an input of `binary_file` is unless it is a compound file.

#include "support/records.h"

namespace celvo::test {

/// A last record that is cut short keeps the bytes that it has.
inline Records splitRecords(std::string_view stream) {
  const auto word = [&](std::size_t at) {
    return static_cast<uint8_t>(stream[at]) | static_cast<uint8_t>(stream[at + 1]) << 8;
  };
  Records records;
  while (stream.size() >= 4) {
    const std::string_view body = stream.substr(4, word(2));
    records.push_back({static_cast<RecordId>(word(0)), Bytes(body.begin(), body.end())});
    stream.remove_prefix(4 + body.size());
  }
  return records;
}

inline std::string joinRecords(const Records& records) {
  std::string stream;
  for (const auto& [id, body] : records) {
    for (const std::size_t word : {static_cast<std::size_t>(id), body.size()}) {
      stream += {static_cast<char>(word), static_cast<char>(word >> 8)};
    }
    stream.append(asChars(body));
  }
  return stream;
}

}  // namespace celvo::test
