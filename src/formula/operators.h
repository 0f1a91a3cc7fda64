#pragma once

#include <array>
#include <string_view>

#include "formula/ptg.h"

namespace celvo::formula {

struct BinaryOperator {
  std::string_view text;
  Ptg ptg;
  int priority;  ///< a greater number binds tighter; equal ones group from the left
};

inline constexpr auto binaryOperators = std::to_array<BinaryOperator>({
    {"+", Ptg::add, 3},
    {"-", Ptg::sub, 3},
    {"*", Ptg::mul, 4},
    {"/", Ptg::div, 4},
    {"^", Ptg::power, 5},
    {"&", Ptg::concat, 2},
    {"<", Ptg::lt, 1},
    {"<=", Ptg::le, 1},
    {"=", Ptg::eq, 1},
    {">=", Ptg::ge, 1},
    {">", Ptg::gt, 1},
    {"<>", Ptg::ne, 1},
});

/// A sign binds tighter than every binary operator: -2^2 is 4.
inline constexpr int signPriority = 6;

}  // namespace celvo::formula
