#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formula/func_map.h"
#include "formula/ptg.h"

namespace celvo::formula {

inline constexpr const char* errorInFormula = "error in formula";

/// One step of a formula in postfix order, before its words are looked at.
struct Term {
  enum class Kind : uint8_t { word, operation, call };

  Kind kind = Kind::word;
  Ptg operation = Ptg::paren;        ///< an operator, `paren` or `missArg`
  bool inReferenceArgument = false;  ///< the word stands in an argument that its function takes by reference
  bool isAggregated = false;         ///< the word is a whole argument of SUM, AVERAGE, MIN or MAX
  std::string_view word{};           ///< a constant, a reference or a name, as written
  const Function* function = nullptr;
  size_t argCount = 0;
};

struct ReversePolish {
  std::vector<Term> terms;
  /// False when the terms do not make exactly one value. The caller refuses that only after it has accepted every
  /// word, since a bad word gives the more useful message.
  bool isWellFormed = true;
};

/// A word, a string constant or an operator of a formula.
struct Lexeme {
  size_t offset = 0;  ///< in `Lexemes::text`
  size_t size = 0;
  bool isClosed = false;  ///< a "(" whose ")" follows somewhere
};

struct Lexemes {
  std::string text;  ///< the lexemes one after another, without the spaces between them
  std::vector<Lexeme> items;
};

/// Cuts formula text, with or without one leading "=", into lexemes. Spaces may stand between lexemes, and around
/// the colon of an area; one between two words, which would make them another word, is an "error in formula".
Lexemes prepare(std::string_view text);

/// Puts the lexemes into postfix order, in linear time and without recursion. The words point into `lexemes.text`.
/// Throws for a function name without its parentheses and for a ")" that closes nothing.
ReversePolish toReversePolish(const Lexemes& lexemes);

}  // namespace celvo::formula
