#pragma once

// For targets that mutate along the structure of their input, so that most mutants get past the outer checks.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace celvo::test {

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  /// A number below `sides`.
  std::size_t roll(std::size_t sides) { return engine_() % sides; }

 private:
  std::minstd_rand engine_;
};

/// One of libFuzzer's own mutations, which may add up to `growth` bytes.
inline std::string mutated(std::string_view bytes, std::size_t growth) {
  std::string result(bytes);
  result.resize(std::max<std::size_t>(bytes.size() + growth, 1));
  result.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(result.data()), bytes.size(), result.size()));
  return result;
}

/// What a target that includes this header defines.
std::string mutant(std::string_view input, Dice& dice);

}  // namespace celvo::test

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  celvo::test::Dice dice(seed);
  char* text = reinterpret_cast<char*>(data);
  if (size == 0 || dice.roll(8) == 0) return LLVMFuzzerMutate(data, size, maxSize);
  return celvo::test::mutant({text, size}, dice).copy(text, maxSize);
}
