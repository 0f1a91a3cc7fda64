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

bool isDelimiter(char c) {
  return (c >= '%' && c <= '-' && c != '\'') || c == '/' || (c >= ';' && c <= '>') || c == '^';
}

/// The length of the word or operator with which a text begins.
size_t lexemeLength(std::string_view text) {
  if (isDelimiter(text[0])) return text.starts_with("<=") || text.starts_with("<>") || text.starts_with(">=") ? 2 : 1;
  QuoteState quotes;
  size_t length = 0;
  while (length < text.size() && (quotes.covers(text[length]) || !isDelimiter(text[length]))) ++length;
  return length;
}

struct Lexeme {
  std::string_view text;
  bool isClosed = false;  ///< a "(" whose ")" follows somewhere
};

std::vector<Lexeme> split(std::string_view text) {
  std::vector<Lexeme> lexemes;
  lexemes.reserve(std::min<size_t>(text.size(), 64));
  std::vector<size_t> open;
  while (!text.empty()) {
    if (text[0] == '(') {
      open.push_back(lexemes.size());
    } else if (text[0] == ')' && !open.empty()) {
      lexemes[open.back()].isClosed = true;
      open.pop_back();
    }
    lexemes.push_back({text.substr(0, lexemeLength(text))});
    text.remove_prefix(lexemes.back().text.size());
  }
  return lexemes;
}

bool isAggregate(const Function& function) {
  return function.code == FuncMap::sum || function.code == FuncMap::average || function.code == FuncMap::min ||
         function.code == FuncMap::max;
}

/// The shunting-yard conversion.
class Parser {
 public:
  ReversePolish parse(const std::vector<Lexeme>& lexemes) {
    result_.terms.reserve(lexemes.size());
    for (size_t i = 0; i < lexemes.size(); ++i) {
      const std::string_view text = lexemes[i].text;
      const Lexeme* next = i + 1 < lexemes.size() ? &lexemes[i + 1] : nullptr;
      if (isDelimiter(text[0])) {
        takeDelimiter(text);
      } else if (const Function* function = calledFunction(text, next)) {
        open(function);
        ++i;
      } else {
        takeWord(text);
      }
    }
    while (!brackets_.empty()) close();
    require(!operandIsDue_ || lexemes.empty());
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
    size_t waitingBase;
    size_t argumentStart;  ///< position of the first term of the argument being read
    size_t argumentIndex;
    bool inReferenceArgument;
  };

  static const Function* calledFunction(std::string_view word, const Lexeme* next) {
    const bool opens = next != nullptr && next->text == "(";
    if (!opens && (word == "TRUE" || word == "FALSE")) return nullptr;
    const Function* function = FuncMap::find(word);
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
    if (operandIsDue_) {
      require(text == "-" || text == "+");
      waiting_.push_back({text == "-" ? Ptg::uminus : Ptg::uplus, signPriority});
      return;
    }
    const BinaryOperator& binary = *std::ranges::find(binaryOperators, text, &BinaryOperator::text);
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
      if (bracket.argumentIndex > 0 || !argumentIsEmpty()) endArgument();
      require(bracket.function->takesArgCount(bracket.argumentIndex));
      result_.terms.push_back(
          {.kind = Term::Kind::call, .function = bracket.function, .argCount = bracket.argumentIndex});
    }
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
    while (end > start + 1 && terms[end - 1].kind == Term::Kind::operation && terms[end - 1].operation == Ptg::paren)
      --end;
    if (end == start + 1) terms[start].isAggregated = true;
  }

  bool argumentIsEmpty() const {
    const Bracket& call = brackets_.back();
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
  bool operandIsDue_ = true;
};

}  // namespace

std::string prepare(std::string_view text) {
  std::string prepared;
  prepared.reserve(text.size());
  QuoteState quotes;
  for (const char c : text) {
    if (quotes.covers(c) || c != ' ') prepared += c;
  }
  if (prepared.starts_with('=')) prepared.erase(0, 1);
  return prepared;
}

ReversePolish toReversePolish(std::string_view text) { return Parser().parse(split(text)); }

}  // namespace celvo::formula
