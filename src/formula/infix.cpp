/*
 * Keeps a stack of operands, each a linked chain of pieces that lie in one shared character
 * buffer. An operation adds its own text at the end of the buffer and relinks chains, so
 * characters stored earlier stay where they are. The text comes into reading order only in
 * finish(), which walks the one chain left on the stack.
 */
#include "formula/infix.h"

#include "common/error.h"

namespace celvo::formula {
namespace {

constexpr const char* badCall = "toInfix error: incorrect function expression";

}  // namespace

void Infix::operand(std::string_view text) { operands_.push_back(store(text)); }

void Infix::surround(std::string_view before, std::string_view behind, const char* failure) {
  if (operands_.empty()) throw cverror(failure);
  Chain chain = store(before);
  append(chain, operands_.back());
  append(chain, store(behind));
  operands_.back() = chain;
}

void Infix::join(std::string_view between, const char* failure) {
  if (operands_.size() < 2) throw cverror(failure);
  const Chain right = operands_.back();
  operands_.pop_back();
  append(operands_.back(), store(between));
  append(operands_.back(), right);
}

void Infix::call(std::string_view name, size_t argCount) {
  if (operands_.size() < argCount) throw cverror(badCall);
  operands_.push_back(takeArguments(store(name), argCount));
}

void Infix::callByOperand(size_t operandCount) {
  if (operands_.size() < operandCount) throw cverror(badCall);
  // With the operands N, A and B and a count of 3, takeArguments drops A and B and gives N(A,B). N
  // itself is still on the stack then, so its slot takes the result.
  const Chain chain = takeArguments(operands_[operands_.size() - operandCount], operandCount - 1);
  operands_.back() = chain;
}

std::string Infix::finish() const {
  if (operands_.size() != 1) throw cverror("can't build infix formula string");
  std::string text;
  text.reserve(characters_.size());
  // The walk stops at `last`, not at an end mark: the final piece still has next 0, which is also
  // the index of a real piece.
  for (size_t i = operands_[0].first;; i = pieces_[i].next) {
    text.append(characters_, pieces_[i].offset, pieces_[i].size);
    if (i == operands_[0].last) return text;
  }
}

Infix::Chain Infix::store(std::string_view text) {
  pieces_.push_back({characters_.size(), text.size(), 0});
  characters_ += text;
  return {pieces_.size() - 1, pieces_.size() - 1};
}

void Infix::append(Chain& chain, Chain more) {
  pieces_[chain.last].next = more.first;
  chain.last = more.last;
}

Infix::Chain Infix::takeArguments(Chain head, size_t argCount) {
  const size_t first = operands_.size() - argCount;
  append(head, store("("));
  for (size_t i = first; i < operands_.size(); ++i) {
    if (i > first) append(head, store({&listSeparator_, 1}));
    append(head, operands_[i]);
  }
  append(head, store(")"));
  operands_.resize(first);
  return head;
}

}  // namespace celvo::formula
