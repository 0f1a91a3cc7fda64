/*
 * Turns formula text into postfix terms in two passes. The Lexer cuts the text into lexemes and
 * notes which parentheses get closed; the Parser then reads them once from left to right, sends
 * operands straight to the result and holds binary operators and signs back until a later
 * operator, a separator, a closing parenthesis or the end releases them. The second pass leans on
 * the first, since it accepts a call by the isClosed mark of its parenthesis. Some errors throw at
 * once, while others only clear isWellFormed and let the reading go on.
 */
#include "formula/reverse_polish.h"

#include <algorithm>

#include "common/error.h"
#include "formula/operators.h"

namespace celvo::formula {
namespace {

/// Follows a text character by character; inside one kind of quotes the other kind is an ordinary character.
class QuoteState {
 public:
  /// True when `c` is a quote or stands between quotes.
  bool covers(char c) {
    if (quote_ != 0) {
      if (c == quote_) quote_ = 0;
      return true;
    }
    if (c == '"' || c == '\'') quote_ = c;
    return quote_ != 0;
  }

 private:
  char quote_ = 0;
};

// The range from % to - takes in & ( ) * + and the comma. The apostrophe lies in it too, but it
// opens quotes and so belongs to a word. The full stop and the colon are no delimiters, which
// keeps 1.5 and A1:B2 whole.
bool isDelimiter(char c) {
  return (c >= '%' && c <= '-' && c != '\'') || c == '/' || (c >= ';' && c <= '>') || c == '^';
}

/// The error constants that hold a delimiter; the other five are words as they stand.
constexpr std::string_view splitErrors[] = {"#N/A", "#DIV/0!"};

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {
    result_.text.reserve(text.size());
    result_.items.reserve(std::min<size_t>(text.size(), 64));
  }

  Lexemes run() && {
    skipSpaces();
    if (position_ < text_.size() && text_[position_] == '=') ++position_;
    std::vector<size_t> open;
    bool followsWord = false;
    for (skipSpaces(); position_ < text_.size(); skipSpaces()) {
      const size_t offset = result_.text.size();
      const bool isWord = !isDelimiter(text_[position_]);
      if (isWord && followsWord) throw cverror(errorInFormula);  // "1 2" or "S U M(1)": no space joins two words
      isWord ? takeWord() : takeDelimiter();
      const char first = result_.text[offset];
      if (first == '(') {
        open.push_back(result_.items.size());
      } else if (first == ')' && !open.empty()) {
        result_.items[open.back()].isClosed = true;
        open.pop_back();
      }
      result_.items.push_back({offset, result_.text.size() - offset});
      followsWord = isWord;
    }
    return std::move(result_);
  }

 private:
  void skipSpaces() { position_ = std::min(text_.find_first_not_of(' ', position_), text_.size()); }

  void append(std::string_view lexeme) {
    result_.text += lexeme;
    position_ += lexeme.size();
  }

  void takeDelimiter() {
    const std::string_view rest = text_.substr(position_);
    append(rest.substr(0, rest.starts_with("<=") || rest.starts_with("<>") || rest.starts_with(">=") ? 2 : 1));
  }

  /// Runs to a delimiter or a space outside quotes; only the spaces around a colon are left out of the word.
  void takeWord() {
    const std::string_view rest = text_.substr(position_);
    // Tried before the loop below, which would stop at the slash and leave "#N" as a word of its
    // own.
    for (const std::string_view error : splitErrors) {
      if (rest.starts_with(error)) return append(error);
    }
    QuoteState quotes;
    while (position_ < text_.size()) {
      const char c = text_[position_];
      // covers() stands first so that it sees each character of the word; behind the || it would
      // miss the opening quote.
      if (quotes.covers(c) || (c != ' ' && !isDelimiter(c))) {
        result_.text += c;
        ++position_;
        continue;
      }
      const size_t next = text_.find_first_not_of(' ', position_);
      if (c != ' ' || next == npos || isDelimiter(text_[next])) return;
      // In "A1 : B2" the first space is dropped because a colon follows it, the second because a
      // colon was just stored, which gives "A1:B2". In "1 2" neither holds, so the word ends and
      // run() throws at the next one.
      if (result_.text.back() != ':' && text_[next] != ':') return;
      position_ = next;
    }
  }

  static constexpr size_t npos = std::string_view::npos;

  std::string_view text_;
  size_t position_ = 0;
  Lexemes result_;
};

bool isAggregate(const Function& function) {
  return function.code == FuncMap::sum || function.code == FuncMap::average || function.code == FuncMap::min ||
         function.code == FuncMap::max;
}

/// The shunting-yard conversion.
class Parser {
 public:
  ReversePolish parse(const Lexemes& lexemes) {
    const std::vector<Lexeme>& items = lexemes.items;
    const auto textOf = [&](const Lexeme& lexeme) {
      return std::string_view(lexemes.text).substr(lexeme.offset, lexeme.size);
    };
    result_.terms.reserve(items.size());
    // "8-(3-2)" comes out as 8, 3, 2, -, paren, -. The outer minus waits below the bracket's base,
    // so the closing parenthesis releases only the inner one.
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string_view text = textOf(items[i]);
      const Lexeme* next = i + 1 < items.size() ? &items[i + 1] : nullptr;
      if (isDelimiter(text[0])) {
        takeDelimiter(text);
      } else if (const Function* function = calledFunction(text, next, next ? textOf(*next) : "")) {
        open(function);
        ++i;
      } else {
        takeWord(text);
      }
    }
    while (!brackets_.empty()) close();
    // Parentheses still open at the end have just been closed, so "(1+2" reads like "(1+2)". They
    // can only be grouping ones, as calledFunction() refuses a call that is not closed. A formula
    // that ends in an operator still waits for an operand and is marked here.
    require(!operandIsDue_ || items.empty());
    flush(0);
    return std::move(result_);
  }

 private:
  struct Waiting {
    Ptg ptg;
    int priority;
  };

  /// An open parenthesis: that of a call, or with a null `function` one that groups.
  struct Bracket {
    const Function* function;
    // Size of `waiting_` when the parenthesis opened. The operators below it belong outside and
    // must not be emitted before this bracket is gone.
    size_t waitingBase;
    size_t argumentStart;  ///< position of the first term of the argument being read
    size_t argumentIndex;
    bool inReferenceArgument;
  };

  static const Function* calledFunction(std::string_view word, const Lexeme* next, std::string_view nextText) {
    const bool opens = nextText == "(";
    if (!opens && (word == "TRUE" || word == "FALSE")) return nullptr;
    const Function* function = FuncMap::find(word);
    // An unknown name before "(" goes on as a word. open() then finds that no operand is due and
    // marks the formula, but the name still reaches the caller as a term.
    if (function == nullptr) return nullptr;
    if (next != nullptr && !opens) throw cverror("error: function name without open parenthesis");
    if (next == nullptr || !next->isClosed) throw cverror("error: function parentheses not found");
    return function;
  }

  void takeWord(std::string_view word) {
    require(operandIsDue_);
    operandIsDue_ = false;
    if (word == "SUM1") {  // reserved for the one-argument sum, which has no argument here
      result_.isWellFormed = false;
      return;
    }
    result_.terms.push_back({.inReferenceArgument = inReferenceArgument(), .word = word});
  }

  void takeDelimiter(std::string_view text) {
    switch (text[0]) {
      case '(':
        return open(nullptr);
      case ')':
        return close();
      case ',':
      case ';':
        return takeSeparator();
      case '%':
        require(!operandIsDue_);
        return emit(Ptg::percent);
      default:
        return takeOperator(text);
    }
  }

  void takeOperator(std::string_view text) {
    // Where an operand is due, plus and minus are signs. A sign has no left operand to finish, so
    // nothing is flushed: in "2*-3" the * stays below the sign and comes out after it.
    if (operandIsDue_) {
      require(text == "-" || text == "+");
      waiting_.push_back({text == "-" ? Ptg::uminus : Ptg::uplus, signPriority});
      return;
    }
    const BinaryOperator& binary = *std::ranges::find(binaryOperators, text, &BinaryOperator::text);
    // Operators of equal priority are emitted too, which groups them from the left: "8-3-2" gives
    // 8, 3, -, 2, -.
    flush(binary.priority);
    waiting_.push_back({binary.ptg, binary.priority});
    operandIsDue_ = true;
  }

  void takeSeparator() {
    if (brackets_.empty() || brackets_.back().function == nullptr) {
      result_.isWellFormed = false;
      return;
    }
    endArgument();
    operandIsDue_ = true;
  }

  void open(const Function* function) {
    require(operandIsDue_);
    operandIsDue_ = true;
    // A grouping parenthesis passes on the setting of the argument around it, so the word in
    // "F((A1))" is marked as in "F(A1)".
    const bool byReference = function != nullptr ? function->takesReference(0) : inReferenceArgument();
    brackets_.push_back({function, waiting_.size(), result_.terms.size(), 0, byReference});
  }

  void close() {
    if (brackets_.empty()) throw cverror(errorInFormula);
    const Bracket& bracket = brackets_.back();
    if (bracket.function == nullptr) {
      require(!operandIsDue_);
      flush(0);
      emit(Ptg::paren);
    } else {
      // Empty parentheses hold no argument, but after a separator an empty place counts as one:
      // "F()" has 0 arguments, "F(1,)" has 2, the second a missArg.
      if (bracket.argumentIndex > 0 || !argumentIsEmpty()) endArgument();
      require(bracket.function->takesArgCount(bracket.argumentIndex));
      result_.terms.push_back(
          {.kind = Term::Kind::call, .function = bracket.function, .argCount = bracket.argumentIndex});
    }
    // Popped last, since flush(), argumentIsEmpty() and endArgument() work on the innermost
    // bracket.
    brackets_.pop_back();
    operandIsDue_ = false;
  }

  void endArgument() {
    Bracket& call = brackets_.back();
    if (argumentIsEmpty()) {
      emit(Ptg::missArg);
    } else {
      require(!operandIsDue_);
      flush(0);
      if (isAggregate(*call.function)) markWholeArgument(call.argumentStart);
    }
    call.argumentStart = result_.terms.size();
    call.inReferenceArgument = call.function->takesReference(++call.argumentIndex);
  }

  /// Marks the term at `start` when nothing but parentheses surround it.
  void markWholeArgument(size_t start) {
    std::vector<Term>& terms = result_.terms;
    size_t end = terms.size();
    // The argument of "SUM((A1))" is A1, paren; stepping back over the paren leaves one term,
    // which gets the mark. That of "SUM(A1+B1)" ends in +, so all three terms remain and none is
    // marked.
    while (end > start + 1 && terms[end - 1].kind == Term::Kind::operation && terms[end - 1].operation == Ptg::paren)
      --end;
    if (end == start + 1) terms[start].isAggregated = true;
  }

  bool argumentIsEmpty() const {
    const Bracket& call = brackets_.back();
    // A lone sign waits without having added a term, so both sizes are compared: the argument of
    // "SUM(-)" is unfinished, not empty.
    return result_.terms.size() == call.argumentStart && waiting_.size() == call.waitingBase;
  }

  bool inReferenceArgument() const { return !brackets_.empty() && brackets_.back().inReferenceArgument; }

  /// Emits the operators of the innermost bracket that bind at least as tightly as `priority`.
  void flush(int priority) {
    const size_t base = brackets_.empty() ? 0 : brackets_.back().waitingBase;
    for (; waiting_.size() > base && waiting_.back().priority >= priority; waiting_.pop_back())
      emit(waiting_.back().ptg);
  }

  void emit(Ptg ptg) { result_.terms.push_back({.kind = Term::Kind::operation, .operation = ptg}); }

  void require(bool condition) { result_.isWellFormed = result_.isWellFormed && condition; }

  ReversePolish result_;
  std::vector<Waiting> waiting_;
  std::vector<Bracket> brackets_;
  // True at the start and after an operator, an opened parenthesis or a separator in a call. It
  // tells a sign from a subtraction and exposes two operands in a row.
  bool operandIsDue_ = true;
};

}  // namespace

Lexemes prepare(std::string_view text) { return Lexer(text).run(); }

ReversePolish toReversePolish(const Lexemes& lexemes) { return Parser().parse(lexemes); }

}  // namespace celvo::formula
