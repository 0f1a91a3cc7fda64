/*
 * Builds a sample workbook by running a fixed table of small edits, in table order, on one book
 * and its first sheet. `sampleBook` makes the book and the sheet and passes both to each entry,
 * while `sampleEdits` hands out the same table for use on another book. The longer steps are
 * separate functions that return early when the library gives them no object to work on. The
 * entries share nothing but the book and the sheet, so later ones build on what earlier ones left
 * there, and their order is part of the data.
 */
#include "support/sample_book.h"

namespace celvo::test {
namespace {

using Book = IBookT<char>;
using Sheet = ISheetT<char>;

// In UTF-8 the é takes two bytes and the emoji four; in UTF-16 they take one unit and two. Lengths
// in bytes, units and characters therefore all differ for this text.
constexpr char longText[] = "a text that is too long to be held inline: é😀";

void addFormat(Book& book, Sheet& sheet) {
  IFontT<char>* font = book.addFont();
  IFormatT<char>* format = book.addFormat(book.format(0));
  if (!font || !format) return;
  font->setBold(true);
  font->setName("A font with a long name");
  format->setFont(font);
  // The inner quotes make "at" literal text of the number format. In the value written below, the
  // fraction .5 is noon, so the time part has 12:00 to show.
  format->setNumFormat(book.addCustomNumFormat("yyyy-mm-dd \"at\" hh:mm"));
  format->setBorder(BORDERSTYLE_THIN);
  format->setFillPattern(FILLPATTERN_SOLID);
  format->setPatternForegroundColor(book.colorPack(200, 220, 240));
  sheet.writeNum(4, 0, 45000.5, format);
}

void addRichString(Book& book, Sheet& sheet) {
  IRichStringT<char>* text = book.addRichString();
  if (!text) return;
  text->addText(longText, text->addFont());
  text->addText(" and more");
  sheet.writeRichStr(4, 1, text);
}

// Filters A1:C5. `applyFilter` comes last because it acts on the range, the sort and the criteria
// set before it; a column that comes back null just goes without its criterion.
void addFilter(Book&, Sheet& sheet) {
  IAutoFilterT<char>* filter = sheet.autoFilter();
  if (!filter) return;
  filter->setRef(0, 4, 0, 2);
  filter->setSort(0, true);
  if (IFilterColumnT<char>* column = filter->column(0)) column->setCustomFilter(OPERATOR_GREATERTHAN, "1");
  if (IFilterColumnT<char>* column = filter->column(1)) column->addFilter("a*");
  sheet.applyFilter();
}

// Both objects are made before the check, so a null one ends the step before any rule exists. The
// range is A2:A10; the text rule uses the format, the colour scale takes none.
void addRules(Book& book, Sheet& sheet) {
  IConditionalFormatT<char>* format = book.addConditionalFormat();
  IConditionalFormattingT<char>* formatting = sheet.addConditionalFormatting();
  if (!format || !formatting) return;
  format->setBorder(BORDERSTYLE_THICK);
  formatting->addRange(1, 9, 0, 0);
  formatting->addRule(CFORMATTYPE_CONTAINSTEXT, format, "text");
  formatting->add2ColorScaleRule(COLOR_RED, COLOR_GREEN, CFVOTYPE_MIN, 0, CFVOTYPE_MAX, 0);
}

// A negative index means that the book did not take the picture, and then nothing is placed.
void placePicture(Book& book, Sheet& sheet) {
  const int picture = book.addPicture2(samplePng().data(), static_cast<unsigned>(samplePng().size()));
  if (picture >= 0) sheet.setPicture2(8, 1, picture, 80, 40);
}

// Entries without captures convert to the plain function pointer in `Edit`; a lambda with a
// capture would not compile here. Order matters: "name" comes before the formula that uses it, and
// the renaming comes last because that formula refers to Sheet1. If all succeed, the copied and
// the new sheet make three sheets, and the deletion leaves two.
const Edit edits[] = {
    {"number", [](Book&, Sheet& s) { s.writeNum(1, 0, 0.1); }},
    {"string", [](Book&, Sheet& s) { s.writeStr(1, 1, longText); }},
    {"boolean", [](Book&, Sheet& s) { s.writeBool(2, 0, true); }},
    {"error", [](Book&, Sheet& s) { s.writeError(3, 0, ERRORTYPE_NA); }},
    {"name", [](Book&, Sheet& s) { s.setNamedRange("A_rather_long_name", 1, 3, 0, 0); }},
    {"formula",
     [](Book&, Sheet& s) { s.writeFormulaStr(2, 1, "SUM(A_rather_long_name)&Sheet1!$B$2&\"x\"", longText); }},
    {"format", addFormat},
    {"rich string", addRichString},
    {"column", [](Book&, Sheet& s) { s.setCol(1, 3, 20); }},
    {"row", [](Book&, Sheet& s) { s.setRow(70, 30); }},
    {"grouped rows", [](Book&, Sheet& s) { s.groupRows(10, 12, true); }},
    {"grouped columns", [](Book&, Sheet& s) { s.groupCols(3, 5, false); }},
    {"merge", [](Book&, Sheet& s) { s.setMerge(6, 7, 0, 2); }},
    {"link", [](Book&, Sheet& s) { s.addHyperlink("https://example.com/a#b", 1, 1, 1, 1); }},
    {"comment", [](Book&, Sheet& s) { s.writeComment(1, 1, longText, "Ann", 120, 60); }},
    {"picture", placePicture},
    {"panes", [](Book&, Sheet& s) { s.split(1, 1); }},
    {"selection", [](Book&, Sheet& s) { s.addSelectionRange("B2:C3"); }},
    {"header", [](Book&, Sheet& s) { s.setHeader(longText, 0.5); }},
    {"page break", [](Book&, Sheet& s) { s.setHorPageBreak(5, true); }},
    {"print area", [](Book&, Sheet& s) { s.setPrintArea(0, 9, 0, 3); }},
    {"print titles", [](Book&, Sheet& s) { s.setPrintRepeatRows(0, 0); }},
    {"protection", [](Book&, Sheet& s) { s.setProtect(true, "secret", ENHANCEDPROTECTION_SORT); }},
    {"tab colour", [](Book&, Sheet& s) { s.setTabColor(10, 20, 30); }},
    {"ignored error", [](Book&, Sheet& s) { s.addIgnoredError(0, 0, 5, 5, IGNOREDERROR_FORMULA); }},
    {"validation", [](Book&, Sheet& s) { s.addDataValidationDouble(DATAVALIDATIONTYPE_WHOLE, {}, 1, 5, 0, 0, 1, 9); }},
    {"filter", addFilter},
    {"rules", addRules},
    {"copied cell", [](Book&, Sheet& s) { s.copyCell(2, 1, 2, 2); }},
    {"inserted row", [](Book&, Sheet& s) { s.insertRow(2, 2); }},
    {"inserted column", [](Book&, Sheet& s) { s.insertCol(1, 1); }},
    {"removed row", [](Book&, Sheet& s) { s.removeRow(0, 0); }},
    {"removed column", [](Book&, Sheet& s) { s.removeCol(4, 4); }},
    {"clear", [](Book&, Sheet& s) { s.clear(2, 2, 0, 0); }},
    {"auto-fit", [](Book&, Sheet& s) { s.setAutoFitArea(0, 0, 9, 0); }},
    {"copied sheet", [](Book& b, Sheet& s) { b.addSheet("A copy of the first sheet", &s); }},
    {"new sheet", [](Book& b, Sheet&) { b.insertSheet(1, "Empty"); }},
    {"moved sheet", [](Book& b, Sheet&) { b.moveSheet(1, 3); }},
    {"deleted sheet", [](Book& b, Sheet&) { b.delSheet(2); }},
    {"renamed sheet", [](Book&, Sheet& s) { s.setName("The first sheet, renamed"); }},
};

}  // namespace

std::span<const Edit> sampleEdits() { return edits; }

// The steps that insert, move or delete sheets use indexes 1 to 3, so `sheet` stays the first
// sheet up to the last entry.
BookPtr<> sampleBook(Family family) {
  BookPtr<> book = newBook(family);
  Sheet& sheet = *book->addSheet("Sheet1");
  for (const Edit& edit : edits) edit.apply(*book, sheet);
  return book;
}

// The `sv` suffix takes the length from the literal. Built from a plain pointer, the view would
// end at the first zero byte, right after the eight bytes of the signature.
std::string_view samplePng() {
  using namespace std::string_view_literals;
  // A hexadecimal escape takes in all hexadecimal digits that follow it, so a plain letter from A
  // to F right after one would change the byte.
  return "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\0\0\0\0\x3A\x7E\x9B\x55\0\0\0\nIDATx\x9C\x63\x60\0\0\0\2\0"
         "\1"
         "\x48\xAF\xA4\x71\0\0\0\0IEND\xAE\x42\x60\x82"sv;
}

}  // namespace celvo::test
