// Every limit on a text counts UTF-16 units, as spreadsheet applications do: a character outside the Basic
// Multilingual Plane counts two. Both families and both forms must take, refuse or cut the same texts.

#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/unicode.h"
#include "support/packages.h"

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

  /// What sets an operation apart: one that a family lacks must answer there that it is not supported; a refusal
  /// must leave what the book saves unchanged, unless the operation makes something for the text first.
  enum Traits : unsigned { plain = 0, xmlOnly = 1, binaryOnly = 2, makesFirst = 4 };

  template <class Body>
  Operation(const char* name, Body body, unsigned traits = plain)
      : name(name),
        narrow(body),
        wide(body),
        inBinary(!(traits & xmlOnly)),
        inXml(!(traits & binaryOnly)),
        savesAsBefore(!(traits & makesFirst)) {}

  const char* name;
  Run<char> narrow;
  Run<wchar_t> wide;
  bool inBinary;
  bool inXml;
  bool savesAsBefore;  ///< after a refusal
};

Outcome outcome(bool taken, std::string message, std::string stored) {
  return {taken, std::move(message), taken ? std::move(stored) : std::string()};
}

/// A link to `text` followed by `suffix`: taken when the sheet has it, with the text read back without the suffix
/// and without the quotes around a sheet's name.
template <class Ch>
Outcome linkWith(IBookT<Ch>& book, ISheetT<Ch>& sheet, const std::basic_string<Ch>& text, std::string_view suffix) {
  sheet.addHyperlink((text + inForm<Ch>(suffix)).c_str(), 0, 0, 0, 0);
  const std::string message = book.errorMessage();
  if (sheet.hyperlinkSize() != 1) return outcome(false, message, "");
  std::string back = read(sheet.hyperlink(0, nullptr, nullptr, nullptr, nullptr));
  if (!back.ends_with(suffix)) return outcome(true, message, back);
  back.resize(back.size() - suffix.size());
  if (back.size() >= 2 && back.front() == '\'' && back.back() == '\'') back = back.substr(1, back.size() - 2);
  return outcome(true, message, back);
}

/// What the first sheet of an XML book saves between `before` and the next `after`.
template <class Ch>
std::string savedBetween(IBookT<Ch>& book, std::string_view before, std::string_view after) {
  const std::string sheet = savedParts(book)["xl/worksheets/sheet1.xml"];
  const size_t start = sheet.find(before);
  if (start == sheet.npos) return "(absent)";
  const size_t from = start + before.size();
  return sheet.substr(from, sheet.find(after, from) - from);
}

/// A data validation for a whole number in A1 with one of its four texts, given in `which`, set to `text`: taken
/// when the book says "ok", and read back from the saved sheet.
template <class Ch>
Outcome validationWith(IBookT<Ch>& book, ISheetT<Ch>& sheet, const std::basic_string<Ch>& text, int which,
                       bool asDouble) {
  const Ch* texts[4] = {};
  texts[which] = text.c_str();
  if (asDouble) {
    sheet.addDataValidationDouble(DATAVALIDATIONTYPE_WHOLE, DATAVALIDATIONOPERATOR_EQUAL, 0, 0, 0, 0, 1, 0, true, false,
                                  true, true, texts[0], texts[1], texts[2], texts[3]);
  } else {
    sheet.addDataValidation(DATAVALIDATIONTYPE_WHOLE, DATAVALIDATIONOPERATOR_EQUAL, 0, 0, 0, 0, inForm<Ch>("1").c_str(),
                            nullptr, true, false, true, true, texts[0], texts[1], texts[2], texts[3]);
  }
  const std::string message = book.errorMessage();
  if (message != "ok") return outcome(false, message, "");
  constexpr std::string_view attributes[] = {" promptTitle=\"", " prompt=\"", " errorTitle=\"", " error=\""};
  return outcome(true, message, savedBetween(book, attributes[which], "\""));
}

constexpr char notSupported[] = "function is not supported for xls files";
constexpr char notSupportedInXml[] = "not supported";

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
        Operation(
            "addText",
            [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
              using Ch = CharOf<decltype(text)>;
              IRichStringT<Ch>* rich = book.addRichString();
              rich->addText(text.c_str(), rich->addFont());
              const std::string message = book.errorMessage();
              const bool taken = rich->textSize() == 1;
              return outcome(taken, message, taken ? read(rich->getText(0)) : "");
            },
            Operation::makesFirst),
        Operation(
            "addText in two pieces",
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
            },
            Operation::makesFirst),
        // The XML family writes no comments.
        Operation(
            "writeComment",
            [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
              sheet.writeComment(1, 1, text.c_str(), nullptr, 100, 50);
              const std::string message = book.errorMessage();
              const auto* back = sheet.readComment(1, 1);
              return outcome(back != nullptr, message, read(back));
            },
            Operation::binaryOnly)},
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
        Operation(
            "font name",
            [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
              using Ch = CharOf<decltype(text)>;
              IFontT<Ch>* font = book.addFont();
              const bool taken = font->setName(text.c_str());
              const std::string message = book.errorMessage();
              return outcome(taken, message, read(font->name()));
            },
            Operation::makesFirst),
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
      {{Operation(
           "writeFormula",
           [](auto& book, auto& sheet, const auto& text) -> Outcome {
             using Ch = CharOf<decltype(text)>;
             const std::string formula = formulaOf(sheet, read(text.c_str()));
             const bool taken = sheet.writeFormula(1, 1, inForm<Ch>("=" + formula).c_str());
             const std::string message = book.errorMessage();
             const std::string back = read(sheet.readFormula(1, 1));
             return outcome(taken, message, back == formula ? read(text.c_str()) : back);
           },
           Operation::makesFirst)},
       8192,
       Beyond::refused,
       "string is too long"},
      // A header or a footer fills one record at most.
      {{Operation("setHeader",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    const bool taken = sheet.setHeader(text.c_str(), 0.5);
                    const std::string message = book.errorMessage();
                    return outcome(taken, message, read(sheet.header()));
                  }),
        Operation("setFooter",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    const bool taken = sheet.setFooter(text.c_str(), 0.5);
                    const std::string message = book.errorMessage();
                    return outcome(taken, message, read(sheet.footer()));
                  })},
       4110,
       Beyond::refused,
       "string is too long"},
      {{Operation("addCustomNumFormat",
                  [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
                    const int id = book.addCustomNumFormat(text.c_str());
                    const std::string message = book.errorMessage();
                    return outcome(id != 0, message, id != 0 ? read(book.customNumFormat(id)) : "");
                  }),
        Operation(
            "a conditional format's number format",
            [](auto& book, [[maybe_unused]] auto& sheet, const auto& text) -> Outcome {
              auto* format = book.addConditionalFormat();
              // The binary family has no conditional formats.
              if (!format) return outcome(false, notSupported, "");
              format->setCustomNumFormat(text.c_str());
              const std::string message = book.errorMessage();
              const auto* code = format->customNumFormat();
              return outcome(code != nullptr, message, read(code));
            },
            Operation::xmlOnly | Operation::makesFirst)},
       4109,
       Beyond::refused,
       "string is too long"},
      // A hyperlink fills one record at most: 4,069 units for a file, 4,089 for a place in the book, 4,066 for a
      // file and a place, without the "#" between them.
      {{Operation("addHyperlink to a file",
                  [](auto& book, auto& sheet, const auto& text) { return linkWith(book, sheet, text, ""); })},
       4069,
       Beyond::refused,
       "string is too long"},
      {{Operation("addHyperlink to a place",
                  [](auto& book, auto& sheet, const auto& text) { return linkWith(book, sheet, text, "!A1"); })},
       4086,
       Beyond::refused,
       "string is too long"},
      {{Operation("addHyperlink to a place in a file",
                  [](auto& book, auto& sheet, const auto& text) { return linkWith(book, sheet, text, "#A1"); })},
       4064,
       Beyond::refused,
       "string is too long"},
      // The texts of a data validation, [MS-XLS] 2.4.107; the binary family adds none.
      {{Operation(
            "promptTitle",
            [](auto& book, auto& sheet, const auto& text) { return validationWith(book, sheet, text, 0, false); },
            Operation::xmlOnly),
        Operation(
            "errorTitle",
            [](auto& book, auto& sheet, const auto& text) { return validationWith(book, sheet, text, 2, true); },
            Operation::xmlOnly)},
       32,
       Beyond::refused,
       "string is too long"},
      {{Operation(
            "prompt",
            [](auto& book, auto& sheet, const auto& text) { return validationWith(book, sheet, text, 1, true); },
            Operation::xmlOnly),
        Operation(
            "error",
            [](auto& book, auto& sheet, const auto& text) { return validationWith(book, sheet, text, 3, false); },
            Operation::xmlOnly),
        Operation(
            "a validation's list",
            [](auto& book, auto& sheet, const auto& text) -> Outcome {
              using Ch = CharOf<decltype(text)>;
              const std::basic_string<Ch> list = inForm<Ch>("\"") + text + inForm<Ch>("\"");
              sheet.addDataValidation(DATAVALIDATIONTYPE_LIST, DATAVALIDATIONOPERATOR_EQUAL, 0, 0, 0, 0, list.c_str(),
                                      nullptr);
              const std::string message = book.errorMessage();
              if (message != "ok") return outcome(false, message, "");
              return outcome(true, message, savedBetween(book, "<formula1>\"", "\"</formula1>"));
            },
            Operation::xmlOnly)},
       255,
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

/// What a book saves: the parts of an XML book, whose archive also holds the time of the save, or the bytes of a binary
/// one.
template <class Ch>
Parts savedContent(Family family, IBookT<Ch>& book) {
  return family == Family::xlsx ? savedParts(book) : Parts{{"", savedBytes(book)}};
}

template <class Ch>
Outcome runIn(Family family, const Operation& operation, const std::string& text) {
  BookPtr<Ch> book = newBook<Ch>(family);
  ISheetT<Ch>* sheet = book->addSheet(inForm<Ch>("Sheet1").c_str());
  book->addFormat();  // so that an operation that leaves the message on success finds "ok"
  const Parts before = savedContent(family, *book);
  Outcome result{};
  if constexpr (std::is_same_v<Ch, char>) {
    result = operation.narrow(*book, *sheet, text);
  } else {
    result = operation.wide(*book, *sheet, inForm<Ch>(text));
  }
  if (!result.taken && operation.savesAsBefore) {
    EXPECT_TRUE(savedContent(family, *book) == before) << "a refusal changed what the book saves";
  }
  return result;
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
          const Outcome inBinary = operation.inBinary ? expected : Outcome{false, notSupported, ""};
          EXPECT_EQ(runIn<char>(Family::xls, operation, text), inBinary) << "xls, narrow";
          EXPECT_EQ(runIn<wchar_t>(Family::xls, operation, text), inBinary) << "xls, wide";
          const Outcome inXml = operation.inXml ? expected : Outcome{false, notSupportedInXml, ""};
          EXPECT_EQ(runIn<char>(Family::xlsx, operation, text), inXml) << "xlsx, narrow";
          EXPECT_EQ(runIn<wchar_t>(Family::xlsx, operation, text), inXml) << "xlsx, wide";
        }
      }
    }
  }
}

}  // namespace
}  // namespace celvo::test
