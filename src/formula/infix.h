#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace celvo::formula {

/// Builds infix text from operands and operations that arrive in postfix order. Texts are chained, never copied
/// again, so the time stays in proportion to the result however deep the nesting. An operation that lacks its
/// operands throws.
class Infix {
 public:
  explicit Infix(char listSeparator) : listSeparator_(listSeparator) {}

  void operand(std::string_view text);
  /// Puts texts before and behind the last operand; `failure` is the message when there is none.
  void surround(std::string_view before, std::string_view behind, const char* failure);
  /// Joins the last two operands with `between`; `failure` is the message when there are fewer.
  void join(std::string_view between, const char* failure);
  void call(std::string_view name, size_t argCount);
  /// A call whose first operand is the function's name.
  void callByOperand(size_t operandCount);

  /// The text of the one operand that is left.
  std::string finish() const;

 private:
  struct Piece {
    size_t offset;
    size_t size;
    size_t next;
  };

  /// The first and the last piece of an operand's text.
  struct Chain {
    size_t first;
    size_t last;
  };

  Chain store(std::string_view text);
  void append(Chain& chain, Chain more);
  /// Replaces the last `argCount` operands by `head` and their parenthesised list.
  Chain takeArguments(Chain head, size_t argCount);

  char listSeparator_;
  std::string characters_;
  std::vector<Piece> pieces_;
  std::vector<Chain> operands_;
};

}  // namespace celvo::formula
