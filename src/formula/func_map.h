#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace celvo::formula {

/// A built-in function of the binary format.
struct Function {
  /// A call in a file of this format takes at most 30 arguments.
  static constexpr uint8_t mostArguments = 30;

  std::string_view name;
  uint16_t code;          ///< the number that function tokens carry
  uint8_t argCount;       ///< 0 when the count is not fixed
  uint32_t refMask;       ///< bit i: argument i is passed as a reference
  uint8_t leastArgs = 0;  ///< the bounds of a count that is not fixed
  uint8_t mostArgs = mostArguments;

  bool takesReference(size_t argument) const { return (refMask >> (argument % 32) & 1) != 0; }

  /// Whether a call may pass this many arguments, missing ones included.
  bool takesArgCount(size_t count) const {
    return argCount != 0 ? count == argCount : leastArgs <= count && count <= mostArgs;
  }
};

/// The one static table of functions, indexed by name and by number.
class FuncMap {
 public:
  static constexpr uint16_t sum = 4;
  static constexpr uint16_t average = 5;
  static constexpr uint16_t min = 6;
  static constexpr uint16_t max = 7;
  static constexpr uint16_t atan = 18;
  static constexpr uint16_t offset = 78;
  static constexpr uint16_t today = 221;
  static constexpr uint16_t sumProduct = 228;
  /// A call of a macro or add-in function, whose name is its first operand.
  static constexpr uint16_t userDefined = 255;

  /// The function that formula text calls by exactly this name, or null.
  static const Function* find(std::string_view name);
  /// The function with this number, or null.
  static const Function* find(uint16_t code);
};

}  // namespace celvo::formula
