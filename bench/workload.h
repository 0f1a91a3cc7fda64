// The cells that every contestant writes or reads: numbers in the even columns and texts in the odd ones. The regular
// data repeat their texts; the irregular data have 17-digit numbers, unique non-Latin texts and many formats.
// workload.py says the same in Python.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

struct Workload {
  static constexpr int cols = 20;

  int rows;
  bool irregular;

  Workload(const char* rowCount, std::string_view data) : rows(std::stoi(rowCount)), irregular(data == "irregular") {}

  int formatCount() const { return irregular ? 200 : 0; }
  static std::string formatCode(int format) { return "0.00\" #" + std::to_string(format) + '"'; }

  double number(std::uint64_t cell) const {
    if (!irregular) return static_cast<double>(cell) * 0.25;
    return static_cast<double>(cell * 6364136223846793005U >> 11) / 9007199254.0;
  }

  /// A prefix and a serial number, in `room`.
  template <class Ch>
  const Ch* text(std::uint64_t cell, std::basic_string<Ch>& room) const {
    if constexpr (std::is_same_v<Ch, char>) {
      room = irregular ? "строка-" : "item-";
    } else {
      room = irregular ? L"строка-" : L"item-";
    }
    char digits[20];
    const char* end = std::to_chars(digits, std::end(digits), irregular ? cell : cell * 7919 % 100000).ptr;
    for (const char* digit = digits; digit != end; ++digit) room.push_back(*digit);
    return room.c_str();
  }
};

/// What a reader has seen, printed for the runner to check.
class Digest {
 public:
  void add(double number) {
    ++cells_;
    numbers_ += number;
  }

  template <class Ch>
  void add(const Ch* text) {
    unsigned long long serial = 0;
    for (; *text; ++text) serial = *text == '-' ? 0 : serial * 10 + (*text - '0');
    ++cells_;
    serials_ += serial;
  }

  void print() const { std::printf("%llu %.17g %llu\n", cells_, numbers_, serials_); }

 private:
  unsigned long long cells_ = 0;
  double numbers_ = 0;
  unsigned long long serials_ = 0;
};
