// Every limit on a text counts UTF-16 units, as spreadsheet applications do: a character outside the Basic
// Multilingual Plane counts two. Both families and both forms must take, refuse or cut the same texts.

#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/unicode.h"
#include "support/books.h"

namespace celvo::test {
namespace {

/// What an operation made of a text: whether it was taken, the book's message, and the text read back.
struct Outcome {
  bool taken = false;
  std::string message;
  std::string stored;

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << "{taken " << outcome.taken << ", \"" << outcome.message << "\", " << utf16Length(outcome.stored)
             << " units}";
}

template <class Ch>
std::basic_string<Ch> inForm(std::string_view text) {
  if constexpr (std::is_same_v<Ch, char>) {
    return std::string(text);
  } else {
    std::wstring wide;
    assignWide(wide, text);
    return wide;
  }
}

/// What follows the first character of a UTF-8 text.
std::string_view utf8Tail(std::string_view text) {
  size_t first = 1;
  while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) ++first;
  return text.substr(first);
}

/// `units` UTF-16 units of `character`, with an "a" in front where a pair would not fill them.
std::string textOf(std::string_view character, size_t units) {
  const size_t each = utf16Length(character);
  std::string text(units % each, 'a');
  for (size_t i = 0; i < units / each; ++i) text += character;
  return text;
}

/// A formula as long as `text`, whose last character it uses: a sum of defined names, which every form of formula
/// holds in a few bytes. Defines the names on `sheet`.
template <class Ch>
std::string formulaOf(ISheetT<Ch>& sheet, std::string_view text) {
  const size_t units = utf16Length(text);
  size_t last = text.size() - 1;
  while ((static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
  const std::string_view character = text.substr(last);
  // Terms of 250 units, and one that fills the rest.
  const std::string term = "p" + textOf(character, 249);
  const size_t terms = (units - 2) / 251;
  const std::string rest = "q" + textOf(character, units - 251 * terms - 1);
  std::string formula;
  for (size_t i = 0; i < terms; ++i) formula += term + "+";
  formula += rest;
  for (const std::string& name : {term, rest}) sheet.setNamedRange(inForm<Ch>(name).c_str(), 0, 0, 0, 0);
  return formula;
}

template <class Ch>
std::string read(const Ch* text) {
  return text ? utf8(text) : std::string();
}

template <class Text>
using CharOf = typename std::remove_cvref_t<Text>::value_type;

/// One operation with a limit, written once as a generic lambda and taken in both forms.
struct Operation {
  template <class Ch>
  using Run = Outcome (*)(IBookT<Ch>& book, ISheetT<Ch>& sheet, const std::basic_string<Ch>& text);

  template <class Body>
  Operation(const char* name, Body body) : name(name), narrow(body), wide(body) {}

  const char* name;
  Run<char> narrow;
  Run<wchar_t> wide;
};

Outcome outcome(bool taken, std::string message, std::string stored) {
  return {taken, std::move(message), taken ? std::move(stored) : std::string()};
}

enum class Beyond { refused, cut };

struct Limit {
  std::vector<Operation> operations;
  size_t units;
  Beyond beyond;
  std::string message;  ///< For a refusal, or the warning of a cut.
};

const std::vector<Limit>& limits() {
  static const std::vector<Limit> table = {
      {{Operation("writeStr",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    const bool taken = sheet.writeStr(1, 1, text.c_str());
                    const std::string message = book.errorMessage();
                    return outcome(taken, message, read(sheet.readStr(1, 1)));
                  }),
        Operation("writeFormulaStr",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    using Ch = CharOf<decltype(text)>;
                    const bool taken = sheet.writeFormulaStr(1, 1, inForm<Ch>("A1").c_str(), text.c_str());
                    const std::string message = book.errorMessage();
                    return outcome(taken, message, read(sheet.readStr(1, 1)));
                  }),
        Operation("addText",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    using Ch = CharOf<decltype(text)>;
                    IRichStringT<Ch>* rich = book.addRichString();
                    rich->addText(text.c_str(), rich->addFont());
                    const std::string message = book.errorMessage();
                    const bool taken = rich->textSize() == 1;
                    return outcome(taken, message, taken ? read(rich->getText(0)) : "");
                  }),
        Operation("addText in two pieces",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    using Ch = CharOf<decltype(text)>;
                    // The whole string counts: its first character, then the rest.
                    const std::string whole = read(text.c_str());
                    const size_t first = whole.size() - utf8Tail(whole).size();
                    IRichStringT<Ch>* rich = book.addRichString();
                    IFontT<Ch>* font = rich->addFont();
                    rich->addText(inForm<Ch>(whole.substr(0, first)).c_str(), font);
                    rich->addText(inForm<Ch>(whole.substr(first)).c_str(), font);
                    const std::string message = book.errorMessage();
                    const bool taken = rich->textSize() == 2;
                    return outcome(taken, message, taken ? read(rich->getText(0)) + read(rich->getText(1)) : "");
                  })},
       32767,
       Beyond::refused,
       "string is too long"},
      {{Operation("addSheet",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    using Ch = CharOf<decltype(text)>;
                    ISheetT<Ch>* added = book.addSheet(text.c_str());
                    const std::string message = book.errorMessage();
                    return outcome(added != nullptr, message, added ? read(added->name()) : "");
                  }),
        Operation("insertSheet",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    using Ch = CharOf<decltype(text)>;
                    ISheetT<Ch>* added = book.insertSheet(0, text.c_str());
                    const std::string message = book.errorMessage();
                    return outcome(added != nullptr, message, added ? read(book.getSheetName(0)) : "");
                  }),
        Operation("setName",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    sheet.setName(text.c_str());
                    const std::string message = book.errorMessage();
                    return outcome(true, message, read(sheet.name()));
                  })},
       31,
       Beyond::cut,
       "warning: sheet's name is cut to 31 characters"},
      {{Operation("setNamedRange",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    const bool taken = sheet.setNamedRange(text.c_str(), 0, 1, 0, 1);
                    const std::string message = book.errorMessage();
                    return outcome(taken, message, read(sheet.namedRange(0, nullptr, nullptr, nullptr, nullptr)));
                  })},
       255,
       Beyond::refused,
       "string is too long"},
      {{Operation("a string in a formula",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    using Ch = CharOf<decltype(text)>;
                    const std::basic_string<Ch> formula = inForm<Ch>("\"") + text + inForm<Ch>("\"");
                    const bool taken = sheet.writeFormula(1, 1, formula.c_str());
                    const std::string message = book.errorMessage();
                    const std::string back = read(sheet.readFormula(1, 1));
                    // The text between the quotes of the formula read back.
                    return outcome(taken, message, back.size() >= 2 ? back.substr(1, back.size() - 2) : back);
                  }),
        Operation("font name",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    using Ch = CharOf<decltype(text)>;
                    IFontT<Ch>* font = book.addFont();
                    const bool taken = font->setName(text.c_str());
                    const std::string message = book.errorMessage();
                    return outcome(taken, message, read(font->name()));
                  }),
        Operation("setDefaultFont",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    book.setDefaultFont(text.c_str(), 12);
                    const std::string message = book.errorMessage();
                    int size = 0;
                    const std::string name = read(book.defaultFont(&size));
                    return outcome(name == read(text.c_str()) && size == 12, message, name);
                  })},
       255,
       Beyond::refused,
       "ShortXLUnicodeString: string is too long"},
      {{Operation("writeFormula",
                  [](auto& book, auto& sheet, const auto& text) -> Outcome {
                    using Ch = CharOf<decltype(text)>;
                    const std::string formula = formulaOf(sheet, read(text.c_str()));
                    const bool taken = sheet.writeFormula(1, 1, inForm<Ch>("=" + formula).c_str());
                    const std::string message = book.errorMessage();
                    const std::string back = read(sheet.readFormula(1, 1));
                    return outcome(taken, message, back == formula ? read(text.c_str()) : back);
                  })},
       8192,
       Beyond::refused,
       "string is too long"},
  };
  return table;
}

/// `text` without the characters at its end that pass `units`.
std::string cutTo(std::string text, size_t units) {
  while (utf16Length(text) > units) {
    while ((static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    text.pop_back();
  }
  return text;
}

template <class Ch>
Outcome runIn(Family family, const Operation::Run<Ch> run, const std::string& text) {
  BookPtr<Ch> book = newBook<Ch>(family);
  ISheetT<Ch>* sheet = book->addSheet(inForm<Ch>("Sheet1").c_str());
  book->addFormat();  // so that an operation that leaves the message on success finds "ok"
  return run(*book, *sheet, inForm<Ch>(text));
}

TEST(TextLimits, CountUtf16UnitsAlikeInBothFamiliesAndForms) {
  const std::string_view characters[] = {"a", "é", "中", "𝔸"};
  for (const Limit& limit : limits()) {
    for (const Operation& operation : limit.operations) {
      for (const std::string_view character : characters) {
        for (const size_t units : {limit.units - 1, limit.units, limit.units + 1}) {
          const std::string text = textOf(character, units);
          SCOPED_TRACE(std::string(operation.name) + " of " + std::to_string(units) + " units of " +
                       std::string(character));
          Outcome expected{true, "ok", text};
          if (units > limit.units) {
            expected = limit.beyond == Beyond::cut ? Outcome{true, limit.message, cutTo(text, limit.units)}
                                                   : Outcome{false, limit.message, ""};
          }
          EXPECT_EQ(runIn<char>(Family::xls, operation.narrow, text), expected) << "xls, narrow";
          EXPECT_EQ(runIn<wchar_t>(Family::xls, operation.wide, text), expected) << "xls, wide";
          EXPECT_EQ(runIn<char>(Family::xlsx, operation.narrow, text), expected) << "xlsx, narrow";
          EXPECT_EQ(runIn<wchar_t>(Family::xlsx, operation.wide, text), expected) << "xlsx, wide";
        }
      }
    }
  }
}

}  // namespace
}  // namespace celvo::test
