/*
 * Builds lists of edits to try on a loaded book, each a label with a function that runs on a Scene
 * and tells whether the edit worked. Macros make both from one piece of source, and a template
 * reduces the different return types to a bool. A Scene loads the book and gathers the handles
 * that the entries go through. It must be built for the same family as the list, since some
 * handles are null otherwise. Entries such as delSheet(0) take away what a handle stands for, so
 * an entry cannot count on a Scene that another has used.
 */
#include "machine/calls.h"

#include <string_view>
#include <type_traits>

#include "machine/small_book.h"
#include "support/office_art.h"

namespace celvo::test {
namespace {

// Holds 40 bytes before its null, the last two being one UTF-8 character. Adding 12 skips "a text
// of mo" and leaves a terminated string of 28 bytes, which the entries that set a font name use.
constexpr char longText[] = "a text of more than a few characters, \xC3\xA4";
// Stands at namespace scope because the outer lambdas below capture nothing. Entries read it when
// they run, not when the lists are built.
const std::string png = pngBytes(30, 30, 100);

// Chooses the test for success at compile time, from the exact return type of the call. The call
// runs once in whichever branch is taken.
template <class Operation>
bool succeeds(const Scene& scene, Operation call) {
  if constexpr (std::is_void_v<decltype(call())>) {
    call();
    // With no result to go by, the book's message decides. An older failure message that the call
    // did not reset would count against it.
    return std::string_view(scene.book->errorMessage()) == "ok";
  } else if constexpr (std::is_same_v<decltype(call()), int>) {
    // Zero counts as failure like a negative number: 3 passes, 0 and -1 do not. An entry that
    // returns an index thus needs a book in which the right index is above 0.
    return call() > 0;
  } else {
    return static_cast<bool>(call());
  }
}

// Puts s. before the first token only: book->moveSheet(0, 2) becomes s.book->moveSheet(0, 2),
// while a handle among the arguments must be written out as s.sheet. Without captures the outer
// lambda converts to the function pointer in Call.
#define APPLY(call) [](Scene& s) { return succeeds(s, [&] { return s.call; }); }
// The label is the source as written, so it shows longText + 12 and not the characters. Commas
// within the call's parentheses do not split the macro argument.
#define CALL(call) \
  { #call, APPLY(call) }
#define SERIES(call) \
  { #call, APPLY(call), true }

// These run for either family, so they must keep to handles that are set in both: book, sheet,
// empty, format, font and rich.
const std::vector<Call> commonCalls = {
    CALL(book->addSheet("A new sheet with a long name")),
    CALL(book->insertSheet(0, "A copy", s.sheet)),
    CALL(book->moveSheet(0, 2)),
    CALL(book->delSheet(0)),
    CALL(book->delSheet(1)),
    CALL(book->setActiveSheet(1)),
    CALL(book->addFormat()),
    CALL(book->addFormat(s.format)),
    CALL(book->addFont(s.font)),
    CALL(book->addRichString()),
    CALL(book->addCustomNumFormat("0.0 \"a unit with a long name\"")),
    CALL(book->addPicture2(png.data(), static_cast<unsigned>(png.size()))),
    CALL(book->setDefaultFont(longText + 12, 14)),
    CALL(book->setRefR1C1(true)),
    CALL(book->setCalcMode(CALCMODETYPE_MANUAL)),
    CALL(book->setDate1904(true)),
    CALL(book->setTemplate(true)),
    CALL(font->setName(longText + 12)),
    CALL(font->setBold(true)),
    CALL(font->setColor(COLOR_RED)),
    CALL(format->setFont(s.book->font(0))),
    CALL(format->setAlignH(ALIGNH_RIGHT)),
    SERIES(format->setBorder(BORDERSTYLE_THIN)),
    SERIES(format->setBorderColor(COLOR_RED)),
    CALL(format->setFillPattern(FILLPATTERN_SOLID)),
    CALL(format->setPatternForegroundColor(COLOR_RED)),
    CALL(format->setLocked(false)),
    CALL(rich->addFont(s.font)),
    CALL(rich->addText(longText, s.font)),
    CALL(sheet->writeStr(1, 1, longText, s.format)),
    CALL(empty->writeStr(100, 100, longText)),
    CALL(sheet->writeStr(20, 1, "12.5", nullptr, CELLTYPE_NUMBER)),
    CALL(sheet->writeRichStr(20, 0, s.rich)),
    CALL(sheet->writeNum(9, 0, 1.5)),
    CALL(sheet->writeNum(1, 30, 1.5)),
    CALL(sheet->writeBool(20, 0, true)),
    CALL(sheet->writeBlank(20, 0, s.format)),
    CALL(sheet->writeError(20, 0, ERRORTYPE_NA)),
    CALL(sheet->writeFormula(1, 1, "Third!A1+SUM(Weights_of_the_fruit,1,2,3)")),
    CALL(sheet->writeFormulaStr(20, 1, "A1&A2&A3&A4&A5&A6&A7", longText)),
    CALL(sheet->setCellFormat(20, 0, s.format)),
    CALL(sheet->copyCell(4, 1, 20, 20)),
    CALL(sheet->clear(1, 9, 0, 0)),
    CALL(sheet->insertRow(2, 3)),
    CALL(sheet->insertRow(7, 7)),
    CALL(sheet->insertCol(1, 2)),
    CALL(sheet->removeRow(2, 2)),
    CALL(sheet->removeCol(0, 0)),
    CALL(sheet->setCol(2, 5, 30, s.format)),
    CALL(sheet->setColHidden(1, true)),
    CALL(sheet->setRow(20, 30, s.format)),
    CALL(sheet->setRowHidden(20, true)),
    CALL(sheet->setDefaultRowHeight(20)),
    CALL(sheet->groupRows(8, 12, true)),
    CALL(sheet->groupCols(2, 5, true)),
    CALL(sheet->setGroupSummaryBelow(false)),
    SERIES(sheet->setAutoFitArea(0, 0, 5, 2)),
    CALL(sheet->setMerge(3, 4, 1, 3)),
    CALL(sheet->delMerge(6, 0)),
    CALL(sheet->setPicture(8, 8, 0)),
    CALL(empty->setPicture2(1, 1, 0, 50, 50)),
    CALL(sheet->removePictureByIndex(0)),
    SERIES(sheet->setVerPageBreak(2, true)),
    CALL(sheet->split(2, 2)),
    CALL(sheet->setZoom(150)),
    CALL(sheet->setTopLeftView(5, 5)),
    CALL(sheet->setActiveCell(5, 5)),
    CALL(sheet->addSelectionRange("A1:B2")),
    CALL(sheet->setTabColor(1, 2, 3)),
    CALL(sheet->setPrintFit(2, 3)),
    SERIES(sheet->setHeader(longText, 0.7)),
    CALL(sheet->setMarginLeft(2)),
    CALL(sheet->setPrintRepeatCols(0, 1)),
    CALL(empty->setPrintArea(0, 5, 0, 5)),
    CALL(sheet->clearPrintRepeats()),
    CALL(empty->setNamedRange("A_name_of_some_length", 0, 1, 0, 1)),
    CALL(sheet->setNamedRange("Weights_of_the_fruit", 0, 1, 0, 1)),
    CALL(sheet->delNamedRange("Weights_of_the_fruit")),
    CALL(empty->addHyperlink("https://example.org/another", 0, 0, 0, 0)),
    CALL(sheet->delHyperlink(0)),
    CALL(sheet->setName("Another name of some length")),
    CALL(empty->setName("Another name of some length")),
    CALL(sheet->setProtect(true, longText)),
    CALL(sheet->setHidden(SHEETSTATE_HIDDEN)),
    CALL(sheet->addIgnoredError(0, 0, 3, 3, IGNOREDERROR_FORMULA)),
};

const std::vector<Call> binaryCalls = {
    CALL(sheet->writeComment(2, 1, longText, longText, 80, 40)),
    CALL(empty->writeComment(0, 0, longText, longText, 80, 40)),
    CALL(sheet->removeComment(2, 1)),
};

// Several entries go through filter, filterColumn, ruleFormat, rules or control, and would
// dereference null on a Scene of a binary book.
const std::vector<Call> xmlCalls = {
    CALL(sheet->copyCell(9, 1, 12, 1)),
    CALL(book->addConditionalFormat()),
    CALL(ruleFormat->setCustomNumFormat("0.0 \"a unit with a long name\"")),
    CALL(sheet->addConditionalFormatting()),
    CALL(rules->addRange(4, 5, 4, 5)),
    CALL(rules->addRule(CFORMATTYPE_CONTAINSTEXT, s.ruleFormat, longText)),
    CALL(rules->add2ColorScaleRule(COLOR_RED, COLOR_BLUE, CFVOTYPE_MIN, 0, CFVOTYPE_MAX, 0)),
    CALL(empty->autoFilter()),
    CALL(filter->setRef(0, 5, 0, 2)),
    SERIES(filter->column(1)),
    CALL(filter->addSort(0, true)),
    CALL(filter->setSort(0, true)),
    CALL(filterColumn->addFilter(longText)),
    CALL(filterColumn->setTop10(2, true, false)),
    CALL(filterColumn->setCustomFilter(OPERATOR_EQUAL, longText)),
    SERIES(sheet->applyFilter()),
    CALL(sheet->removeFilter()),
    CALL(
        sheet->addDataValidation(DATAVALIDATIONTYPE_LIST, DATAVALIDATIONOPERATOR_EQUAL, 0, 1, 0, 1, longText, nullptr)),
    CALL(control->addItem(longText)),
    CALL(control->setFmlaLink("'Second sheet'!$A$1")),
};

}  // namespace

// Members are initialized in the order of their declaration in Scene, and each handle here comes
// from an earlier member. Moving a declaration can make one read a pointer that is not yet set.
Scene::Scene(Family family)
    : book(loadedBook(family, smallBook(family))),
      sheet(book->getSheet(0)),
      empty(book->getSheet(1)),
      format(sheet->cellFormat(1, 1)),
      font(format->font()),
      rich(book->addRichString()) {
  rich->addText("a beginning");
  sheet->writeRichStr(5, 1, rich);
  if (family == Family::xlsx) {
    filter = sheet->autoFilter();
    filterColumn = filter->column(0);
    ruleFormat = book->addConditionalFormat();
    rules = sheet->addConditionalFormatting();
    rules->addRange(0, 1, 0, 1);
    control = sheet->formControl(0);
  }
  // Must stay last, as a void call is judged by the message alone and the setup above may leave
  // another one.
  sheet->readNum(1, 1);  // Leaves "ok".
}

std::vector<Call> editingCalls(Family family) {
  std::vector<Call> calls = commonCalls;
  // Whatever is not xls gets the XML list, while Scene fills the handles for xlsx only. The two
  // tests agree as long as there are just these two families.
  const std::vector<Call>& own = family == Family::xls ? binaryCalls : xmlCalls;
  calls.insert(calls.end(), own.begin(), own.end());
  return calls;
}

}  // namespace celvo::test
