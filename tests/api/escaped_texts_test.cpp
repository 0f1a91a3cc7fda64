// A caller's text comes back as it was given after a save and a load, whatever it holds. An XML file holds the
// characters that XML 1.0 cannot (control characters, U+FFFE, U+FFFF) as the escape _xHHHH_ of ECMA-376 22.9.2.19,
// and a text that looks like such an escape has its underscore escaped; a load undoes both. A binary file holds any
// text as it is.

#include <functional>
#include <string>
#include <vector>

#include "support/books.h"

namespace celvo::test {
namespace {

using Book = IBookT<char>;
using Sheet = ISheetT<char>;

/// One text that the caller writes and reads back: `write` puts `text` into the book and says whether it was taken,
/// `read` gives what the book now holds.
struct TextCase {
  std::string what;
  std::function<bool(Book&, Sheet&, const std::string&)> write;
  std::function<std::string(Book&, Sheet&)> read;
};

/// A run of `text` after a plain one.
IRichStringT<char>* richStringOf(Book& book, const std::string& text) {
  IRichStringT<char>* rich = book.addRichString();
  rich->addText("plain ");
  rich->addText(text.c_str(), book.addFont());
  return rich;
}

/// Whether the sheet took the name.
bool renamed(Book& book, Sheet& sheet, const std::string& name) {
  sheet.setName(name.c_str());
  return utf8(book.errorMessage()) == "ok";
}

std::string cornersOf(bool found, int rowFirst, int rowLast, int colFirst, int colLast) {
  if (!found) return "(none)";
  return std::to_string(rowFirst) + ":" + std::to_string(rowLast) + "," + std::to_string(colFirst) + ":" +
         std::to_string(colLast);
}

const std::vector<TextCase>& textCases() {
  static const std::vector<TextCase> cases = {
      {"sheet name", [](Book& book, Sheet& sheet, const std::string& text) { return renamed(book, sheet, text); },
       [](Book&, Sheet& sheet) { return utf8(sheet.name()); }},
      {"header",
       [](Book&, Sheet& sheet, const std::string& text) { return sheet.setHeader(("&C" + text).c_str(), 0.4); },
       [](Book&, Sheet& sheet) { return utf8(sheet.header()); }},
      {"footer",
       [](Book&, Sheet& sheet, const std::string& text) { return sheet.setFooter(("&L" + text).c_str(), 0.4); },
       [](Book&, Sheet& sheet) { return utf8(sheet.footer()); }},
      {"print area of a sheet so named",
       [](Book& book, Sheet& sheet, const std::string& text) {
         if (!renamed(book, sheet, text)) return false;
         sheet.setPrintArea(1, 4, 2, 3);
         return true;
       },
       [](Book&, Sheet& sheet) {
         int rowFirst = -1, rowLast = -1, colFirst = -1, colLast = -1;
         const bool found = sheet.printArea(&rowFirst, &rowLast, &colFirst, &colLast);
         return utf8(sheet.name()) + " " + cornersOf(found, rowFirst, rowLast, colFirst, colLast);
       }},
      {"formula on a sheet so named",
       [](Book& book, Sheet& sheet, const std::string& text) {
         if (!renamed(book, sheet, text)) return false;
         sheet.writeNum(0, 0, 7);
         Sheet* other = book.addSheet("Other");
         return other && other->writeFormula(0, 0, ("'" + text + "'!A1*2").c_str());
       },
       [](Book& book, Sheet& sheet) {
         Sheet* other = book.getSheet(1);
         return utf8(sheet.name()) + " " + (other ? utf8(other->readFormula(0, 0)) : "(no sheet)");
       }},
      {"named range",
       [](Book&, Sheet& sheet, const std::string& text) {
         return sheet.setNamedRange(("n" + text).c_str(), 1, 2, 1, 2);
       },
       [](Book&, Sheet& sheet) {
         if (sheet.namedRangeSize() != 1) return std::string("(names: ") + std::to_string(sheet.namedRangeSize());
         return utf8(sheet.namedRange(0, nullptr, nullptr, nullptr, nullptr));
       }},
      {"hyperlink to a place",
       [](Book&, Sheet& sheet, const std::string& text) {
         sheet.addHyperlink(("'" + text + "'!B2").c_str(), 0, 0, 0, 0);
         return sheet.hyperlinkSize() == 1;
       },
       [](Book&, Sheet& sheet) {
         return sheet.hyperlinkSize() == 1 ? utf8(sheet.hyperlink(0, nullptr, nullptr, nullptr, nullptr))
                                           : std::string("(no link)");
       }},
      {"hyperlink to a sheet renamed so",
       [](Book& book, Sheet& sheet, const std::string& text) {
         sheet.addHyperlink("'Sheet1'!B2", 0, 0, 0, 0);
         return renamed(book, sheet, text);
       },
       [](Book&, Sheet& sheet) {
         return sheet.hyperlinkSize() == 1 ? utf8(sheet.hyperlink(0, nullptr, nullptr, nullptr, nullptr))
                                           : std::string("(no link)");
       }},
      {"number format",
       [](Book& book, Sheet& sheet, const std::string& text) {
         const int code = book.addCustomNumFormat(("0\"" + text + "\"").c_str());
         IFormatT<char>* format = book.addFormat();
         if (code == 0 || !format) return false;
         format->setNumFormat(code);
         return sheet.writeNum(0, 0, 1, format);
       },
       [](Book& book, Sheet& sheet) {
         IFormatT<char>* format = sheet.cellFormat(0, 0);
         return format ? utf8(book.customNumFormat(format->numFormat())) : std::string("(no format)");
       }},
      {"font name",
       [](Book& book, Sheet& sheet, const std::string& text) {
         IFontT<char>* font = book.addFont();
         IFormatT<char>* format = book.addFormat();
         if (!font || !format || !font->setName(text.c_str())) return false;
         format->setFont(font);
         return sheet.writeStr(0, 0, "x", format);
       },
       [](Book&, Sheet& sheet) {
         IFormatT<char>* format = sheet.cellFormat(0, 0);
         return format && format->font() ? utf8(format->font()->name()) : std::string("(no font)");
       }},
      {"rich string run",
       [](Book& book, Sheet& sheet, const std::string& text) {
         return sheet.writeRichStr(0, 0, richStringOf(book, text));
       },
       [](Book&, Sheet& sheet) {
         IRichStringT<char>* rich = sheet.readRichStr(0, 0);
         if (!rich) return std::string("(no rich string)");
         std::string runs;
         for (int run = 0; run < rich->textSize(); ++run) runs += utf8(rich->getText(run)) + "|";
         return runs;
       }},
  };
  return cases;
}

using EscapedTexts = FamilyTest;
FOR_BOTH_FAMILIES(EscapedTexts);

// Each text, written into a fresh book, reads back the same from the saved file; a text that a call refuses leaves
// the book as it was, and both families refuse the same.
TEST_P(EscapedTexts, EveryTextReadsBackAsWritten) {
  const std::string texts[] = {
      "A\x01z",
      "\x04h\x1F",
      "_x0041_",
      "b_x005F_c",
      "\x02_x0041_\x0B",
      "x_x00_y_",
      "q\xEF\xBF\xBE"
      "r",
      "end_x0041_\x0C",
  };
  for (const TextCase& textCase : textCases()) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(textCase.what + " \"" + text + "\"");
      BookPtr<> fresh = newBook(family());
      Sheet* first = fresh->addSheet("Sheet1");
      ASSERT_NE(first, nullptr);
      const std::string before = textCase.read(*fresh, *first);
      const bool taken = textCase.write(*fresh, *first, text);
      const std::string message = utf8(fresh->errorMessage());
      const std::string written = textCase.read(*fresh, *first);
      BookPtr<> loaded = reloaded(*fresh);
      ASSERT_GT(loaded->sheetCount(), 0);
      const std::string read = textCase.read(*loaded, *loaded->getSheet(0));
      EXPECT_EQ(read, written);
      if (taken) {
        EXPECT_NE(written.find(text), std::string::npos) << "written as " << written;
      } else {
        EXPECT_NE(message, "ok");
        EXPECT_EQ(written, before);
      }
      // A second save and load changes nothing more.
      BookPtr<> again = reloaded(*loaded);
      EXPECT_EQ(textCase.read(*again, *again->getSheet(0)), read);
    }
  }
}

}  // namespace
}  // namespace celvo::test
