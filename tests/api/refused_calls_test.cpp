// A call that a book refuses leaves it as it was, down to every part of its next save: no new part, relationship,
// content type, shared string, font, format, name, external sheet or drawing entry.

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/books.h"
#include "support/packages.h"
#include "support/sample_book.h"

namespace celvo::test {
namespace {

using Sheet = ISheetT<char>;
using Book = IBookT<char>;
using Call = std::function<void()>;

/// A call that is to fail. `prepare` may make the handles that it needs, which the book then holds before the call;
/// `other` is a second book of the same family, whose handles are foreign to the first.
struct Refused {
  const char* name;
  // Runs before the first save, so whatever it adds to the book is in both saves and only the
  // returned call can make a difference between them.
  std::function<Call(Book& book, Sheet& sheet, Book& other)> prepare;
  /// The family that refuses it, where only one does; the other takes it or has no such call.
  std::optional<Family> only = std::nullopt;
};

/// A call that needs no preparation.
template <class Operation>
Refused refused(const char* name, Operation operation, std::optional<Family> only = std::nullopt) {
  // The operation is copied into the call, but the books and the sheet are captured by reference,
  // so they must outlive it. A foreign handle made inside the operation is created when the call
  // runs, and in the other book, so it adds nothing to the book under test.
  return {name,
          [operation](Book& b, Sheet& s, Book& o) -> Call { return [&b, &s, &o, operation] { operation(b, s, o); }; },
          only};
}

/// Gives a sheet a text, a picture and a link, which a copy of it takes along.
void withParts(Sheet& sheet) {
  // Needs picture 0 to be in the book, which startingBook sees to.
  sheet.writeStr(3, 3, "text");
  sheet.setPicture(1, 1, 0);
  sheet.addHyperlink("https://example.com/", 2, 2, 2, 2);
}

// The arguments fit the book from startingBook, with two sheets and one picture: sheet index 9 and
// picture index 5 are out of range there, while picture 0 and the name Sheet2 exist. Adding sheets
// or pictures to that book can turn a refused call into a valid one.
std::vector<Refused> refusedCalls() {
  // One character more than the 32767 that an Excel cell can hold. The lambdas capture it by
  // value, because the list outlives this function.
  const std::string tooLong(32768, 'a');
  return {
      refused("writeStr too long", [=](Book&, Sheet& s, Book&) { s.writeStr(1, 1, tooLong.c_str()); }),
      refused("writeStr null", [](Book&, Sheet& s, Book&) { s.writeStr(1, 1, nullptr); }),
      refused("writeStr foreign format", [](Book&, Sheet& s, Book& o) { s.writeStr(1, 1, "text", o.addFormat()); }),
      refused("writeStr outside", [](Book&, Sheet& s, Book&) { s.writeStr(-1, 1, "text"); }),
      refused("writeRichStr foreign", [](Book&, Sheet& s, Book& o) { s.writeRichStr(1, 1, o.addRichString()); }),
      refused("writeRichStr null", [](Book&, Sheet& s, Book&) { s.writeRichStr(1, 1, nullptr); }),
      {"writeRichStr foreign format",
       [](Book& b, Sheet& s, Book& o) -> Call {
         // The rich string belongs to the book itself and has text, which leaves the format from
         // the other book as the one thing to refuse.
         IRichStringT<char>* rich = b.addRichString();
         rich->addText("rich");
         IFormatT<char>* format = o.addFormat();
         return [&s, rich, format] { s.writeRichStr(1, 1, rich, format); };
       }},
      refused(
          "writeFormula bad", [](Book&, Sheet& s, Book&) { s.writeFormula(1, 1, "SUM(\"a\""); }, Family::xls),
      refused(
          "writeFormula with a sheet, bad", [](Book&, Sheet& s, Book&) { s.writeFormula(1, 1, "Sheet2!A1+SUM("); },
          Family::xls),
      refused(
          "writeFormula unknown sheet", [](Book&, Sheet& s, Book&) { s.writeFormula(1, 1, "Nowhere!A1"); },
          Family::xls),
      refused(
          "writeFormula external", [](Book&, Sheet& s, Book&) { s.writeFormula(1, 1, "[x.xls]Sheet1!A1+("); },
          Family::xls),
      refused(
          "writeFormulaStr bad", [](Book&, Sheet& s, Book&) { s.writeFormulaStr(1, 1, "Sheet2!A1+(", "v"); },
          Family::xls),
      refused(
          "writeFormulaStr long value",
          [=](Book&, Sheet& s, Book&) { s.writeFormulaStr(1, 1, "Sheet2!A1", tooLong.c_str()); }, Family::xls),
      refused("writeFormula outside", [](Book&, Sheet& s, Book&) { s.writeFormula(1, 99999, "Sheet2!A1"); }),
      refused("writeComment too long",
              [=](Book&, Sheet& s, Book&) { s.writeComment(1, 1, tooLong.c_str(), "me", 99, 99); }),
      refused("writeComment long author",
              [=](Book&, Sheet& s, Book&) { s.writeComment(1, 1, "note", tooLong.c_str(), 99, 99); }),
      refused("writeComment outside", [](Book&, Sheet& s, Book&) { s.writeComment(-1, 1, "note", "me", 99, 99); }),
      refused("setCol foreign format", [](Book&, Sheet& s, Book& o) { s.setCol(1, 2, 20, o.addFormat()); }),
      refused("setRow foreign format", [](Book&, Sheet& s, Book& o) { s.setRow(1, 20, o.addFormat()); }),
      refused("setCellFormat foreign", [](Book&, Sheet& s, Book& o) { s.setCellFormat(0, 0, o.addFormat()); }),
      refused("addHyperlink null", [](Book&, Sheet& s, Book&) { s.addHyperlink(nullptr, 1, 1, 1, 1); }),
      refused("addHyperlink outside", [](Book&, Sheet& s, Book&) { s.addHyperlink("https://a.b/", -1, 1, 1, 1); }),
      refused("setFooter bad margin", [](Book&, Sheet& s, Book&) { s.setFooter("foot", -1); }),
      refused("setNamedRange bad name", [](Book&, Sheet& s, Book&) { s.setNamedRange("A1", 0, 1, 0, 1); }),
      refused("setNamedRange empty", [](Book&, Sheet& s, Book&) { s.setNamedRange("", 0, 1, 0, 1); }),
      refused("setNamedRange outside", [](Book&, Sheet& s, Book&) { s.setNamedRange("Place", -1, 1, 0, 1); }),
      refused("setNamedRange bad scope", [](Book&, Sheet& s, Book&) { s.setNamedRange("Place", 0, 1, 0, 1, 99); }),
      refused("setPrintArea outside", [](Book&, Sheet& s, Book&) { s.setPrintArea(0, 2000000, 0, 1); }),
      refused("setPrintRepeatRows outside", [](Book&, Sheet& s, Book&) { s.setPrintRepeatRows(-5, 2000000); }),
      refused("setPicture bad index", [](Book&, Sheet& s, Book&) { s.setPicture(1, 1, 5); }),
      refused("setPicture outside", [](Book&, Sheet& s, Book&) { s.setPicture(-1, 1, 0); }),
      refused("setPicture NaN scale", [](Book&, Sheet& s, Book&) { s.setPicture(1, 1, 0, std::nan("")); }),
      refused("setPicture2 bad index", [](Book&, Sheet& s, Book&) { s.setPicture2(1, 1, 5, 10, 10); }),
      refused("setPicture2 too large", [](Book&, Sheet& s, Book&) { s.setPicture2(1, 1, 0, 2000000000, 2000000000); }),
      refused("addDataValidation null",
              [](Book&, Sheet& s, Book&) {
                // Type, operator and range are in order here, and just the two values are null.
                s.addDataValidation(DATAVALIDATIONTYPE_WHOLE, DATAVALIDATIONOPERATOR_BETWEEN, 1, 1, 0, 0, nullptr,
                                    nullptr);
              }),
      refused("addDataValidation bad type",
              [](Book&, Sheet& s, Book&) {
                // The cast gives a number that is meant to match no enumerator. The next two cases
                // do the same for the operator and the error style, each with the other arguments
                // in order, so that one check is reached at a time.
                s.addDataValidation(static_cast<DataValidationType>(42), DATAVALIDATIONOPERATOR_BETWEEN, 1, 1, 0, 0,
                                    "1", "2");
              }),
      refused("addDataValidation bad operator",
              [](Book&, Sheet& s, Book&) {
                s.addDataValidation(DATAVALIDATIONTYPE_WHOLE, static_cast<DataValidationOperator>(42), 1, 1, 0, 0, "1",
                                    "2");
              }),
      refused("addDataValidation bad error style",
              [](Book&, Sheet& s, Book&) {
                s.addDataValidation(DATAVALIDATIONTYPE_WHOLE, DATAVALIDATIONOPERATOR_BETWEEN, 1, 1, 0, 0, "1", "2",
                                    true, false, true, true, "title", "prompt", "error title", "error",
                                    static_cast<DataValidationErrorStyle>(42));
              }),
      refused("addDataValidationDouble NaN",
              [](Book&, Sheet& s, Book&) {
                // The first bound is an ordinary number, so the check has to look at the second
                // one too.
                s.addDataValidationDouble(DATAVALIDATIONTYPE_DECIMAL, DATAVALIDATIONOPERATOR_BETWEEN, 1, 1, 0, 0, 1,
                                          std::nan(""));
              }),
      refused("addIgnoredError outside",
              [](Book&, Sheet& s, Book&) { s.addIgnoredError(-1, 0, 1, 1, IGNOREDERROR_EVALERROR); }),
      {"conditional range outside",
       [](Book&, Sheet& s, Book&) -> Call {
         // The formatting is made during preparation because adding it may itself change the save.
         // What is left for the call is the range with the negative row.
         IConditionalFormattingT<char>* formatting = s.addConditionalFormatting();
         // Captures the pointer by value, since the local variable is gone by the time the call
         // runs.
         return [formatting] { formatting->addRange(-1, 1, 0, 0); };
       },
       Family::xlsx},
      {"conditional rule foreign",
       [](Book&, Sheet& s, Book& o) -> Call {
         IConditionalFormattingT<char>* formatting = s.addConditionalFormatting();
         // The format comes from the other book and the formatting from this one, so the rule
         // would tie the two books together.
         IConditionalFormatT<char>* format = o.addConditionalFormat();
         return [formatting, format] { formatting->addRule(CFORMATTYPE_EXPRESSION, format, "1"); };
       },
       Family::xlsx},
      {"conditional rule without formula",
       [](Book& b, Sheet& s, Book&) -> Call {
         // Both handles come from the same book, which leaves the missing formula as the reason to
         // refuse.
         IConditionalFormattingT<char>* formatting = s.addConditionalFormatting();
         IConditionalFormatT<char>* format = b.addConditionalFormat();
         return [formatting, format] { formatting->addRule(CFORMATTYPE_EXPRESSION, format, nullptr); };
       },
       Family::xlsx},
      {"setFont foreign",
       [](Book& b, Sheet&, Book& o) -> Call {
         // The format is added before the first save, so an extra format cannot be blamed on the
         // call. A trace of the foreign font would still show.
         IFormatT<char>* format = b.addFormat();
         IFontT<char>* font = o.addFont();
         return [format, font] { format->setFont(font); };
       },
       Family::xls},
      {"addSheet copy with bad name",
       [](Book& b, Sheet& s, Book&) -> Call {
         // Gives the copy something to take along. If the name were checked only after copying had
         // begun, a leftover text, picture or link would show up in the second save.
         withParts(s);
         return [&b, &s] { b.addSheet("a:b", &s); };
       }},
      {"insertSheet copy at bad index",
       [](Book& b, Sheet& s, Book&) -> Call {
         withParts(s);
         // The name is valid and the source is a sheet of the same book, so the index alone is
         // wrong, with two sheets present.
         return [&b, &s] { b.insertSheet(9, "Copy", &s); };
       }},
      {"setPicture beside a drawing, outside",
       [](Book&, Sheet& s, Book&) -> Call {
         // Puts a drawing on the sheet first. The plain "setPicture outside" case starts without
         // one and shows whether a drawing gets created, while this one shows whether an existing
         // drawing gets an extra entry.
         withParts(s);
         return [&s] { s.setPicture(1, 99999, 0); };
       }},
      refused("setMerge reversed", [](Book&, Sheet& s, Book&) { s.setMerge(3, 1, 0, 0); }),
      refused("setName bad", [](Book&, Sheet& s, Book&) { s.setName("a:b"); }),
      refused("addSheet bad name", [](Book& b, Sheet&, Book&) { b.addSheet("a/b"); }),
      refused("addSheet empty name", [](Book& b, Sheet&, Book&) { b.addSheet(""); }),
      refused("addSheet taken name", [](Book& b, Sheet&, Book&) { b.addSheet("Sheet1"); }),
      refused("addSheet foreign copy", [](Book& b, Sheet&, Book& o) { b.addSheet("Copy", o.getSheet(0)); }),
      refused("insertSheet foreign copy", [](Book& b, Sheet&, Book& o) { b.insertSheet(0, "Copy", o.getSheet(0)); }),
      refused("insertSheet bad index", [](Book& b, Sheet&, Book&) { b.insertSheet(7, "Late"); }),
      refused("addCustomNumFormat null", [](Book& b, Sheet&, Book&) { b.addCustomNumFormat(nullptr); }),
      refused("addPicture2 not a picture", [](Book& b, Sheet&, Book&) { b.addPicture2("not a picture", 13); }),
      refused("addPicture missing", [](Book& b, Sheet&, Book&) { b.addPicture("/nonexistent/picture.png"); }),
      refused("addPictureAsLink null", [](Book& b, Sheet&, Book&) { b.addPictureAsLink(nullptr, false); }),
      refused("delSheet bad", [](Book& b, Sheet&, Book&) { b.delSheet(9); }),
      refused("moveSheet bad", [](Book& b, Sheet&, Book&) { b.moveSheet(0, 9); }),
      refused("setActiveSheet bad", [](Book& b, Sheet&, Book&) { b.setActiveSheet(9); }),
  };
}

// Runs each test once per file family, which GetParam() supplies to the static helpers as well.
class RefusedCalls : public testing::TestWithParam<Family> {
 protected:
  /// A book with a number, a picture and a second sheet, and no text, comment, link, name or drawing yet.
  static BookPtr<> startingBook() {
    BookPtr<> book = newBook(GetParam());
    // Becomes sheet 0, the one that the test hands to each case. Its number gives setCellFormat an
    // existing cell to work on.
    book->addSheet("Sheet1")->writeNum(0, 0, 7);
    // Formulas in the list refer to this sheet by name, so what is wrong with them is the rest of
    // their text and not the reference.
    book->addSheet("Sheet2");
    // This is picture 0 of the book. It is not placed on a sheet, so there is no drawing until a
    // case makes one.
    book->addPicture2(samplePng().data(), static_cast<unsigned>(samplePng().size()));
    return book;
  }

  /// The book as its save tells it: every entry of a package, the bytes of a binary file.
  static Parts saved(Book& book) {
    // A binary file is wrapped as a single entry, so that changedEntries can compare both
    // families. For such a book a difference says that some byte changed, but not which part.
    return GetParam() == Family::xls ? Parts{{"(file)", savedBytes(book)}} : savedParts(book);
  }
};
FOR_BOTH_FAMILIES(RefusedCalls);

TEST_P(RefusedCalls, LeaveTheNextSaveAsItWas) {
  // One foreign book serves all the cases. Handles pile up in it, which does no harm as it is
  // never saved or compared.
  const BookPtr<> other = newBook(GetParam());
  // Gives getSheet(0) a sheet to return for the cases that copy from a foreign book.
  other->addSheet("Other");
  for (const Refused& refused : refusedCalls()) {
    if (refused.only && refused.only != GetParam()) continue;
    // Each case gets a fresh book, so that neither its preparation nor a failed refusal can affect
    // the cases after it.
    const BookPtr<> book = startingBook();
    // Must come before the first save. In the other order, the handles that the preparation makes
    // would be counted as changes made by the call.
    const Call call = refused.prepare(*book, *book->getSheet(0), *other);
    const Parts before = saved(*book);
    call();
    // Without this check, a call that succeeded but changed nothing in the save would pass as
    // refused. The message is read right after the call, before the second save uses the book
    // again.
    EXPECT_NE(std::string(book->errorMessage()), "ok") << refused.name;
    EXPECT_EQ(changedEntries(before, saved(*book)), std::vector<std::string>{})
        << refused.name << ": " << book->errorMessage();
  }
}

// The basis of the test above: if two saves of an untouched book could differ, a difference after
// a refused call would prove nothing.
TEST_P(RefusedCalls, ASaveOfAnUnchangedBookIsTheSame) {
  const BookPtr<> book = startingBook();
  EXPECT_EQ(changedEntries(saved(*book), saved(*book)), std::vector<std::string>{});
}

}  // namespace
}  // namespace celvo::test
