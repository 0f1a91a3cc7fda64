/*
 * Keeps a table of edits, each stored as its own source text with a function that performs it on a
 * Scene and reports success as a bool. The Scene loads the sample book and looks up the objects
 * that the edits start from, so an edit only has to name a member and a method. editsOf hands out
 * the common table, extended for xlsx by edits that need handles which the Scene leaves unset for
 * other families. List and Scene must therefore be made for the same family. Edits also delete
 * sheets and shift rows, so each one expects the Scene as it was built.
 */
#include "machine/edits.h"

#include <string_view>
#include <type_traits>

#include "machine/sample_book.h"
#include "support/office_art.h"

namespace celvo::test {
namespace {

// The two escaped bytes are one character in UTF-8, so byte count and character count differ by
// one: 40 against 39. The offset of 12 used below cuts only ASCII from the front and keeps that
// character whole.
constexpr char longText[] = "a text of more than a few characters, \xC3\xA4";
// Must outlive the tables, whose functions pass its data() and size() only when an edit is run.
const std::string png = pngBytes(30, 30, 100);

// Turns the result of an edit into one bool, with the rule fixed at compile time by the return
// type. Only a plain int gets the numeric rule; an unsigned result would fall to the conversion at
// the end.
template <class Call>
bool succeeds(const Scene& scene, Call call) {
  if constexpr (std::is_void_v<decltype(call())>) {
    call();
    // The message is read from the book even when the edit was made on a sheet, font or format. It
    // must have been "ok" beforehand, or a leftover could pass for a failure of this edit.
    return std::string_view(scene.book->errorMessage()) == "ok";
  } else if constexpr (std::is_same_v<decltype(call()), int>) {
    // Comparing with 0 makes -1 a failure, which a mere conversion to bool would take for success.
    // It also makes 0 a failure, so an edit cannot be listed here if 0 is its valid result.
    return call() > 0;
  } else {
    // Covers handles and flags: a null pointer or false is a failure.
    return static_cast<bool>(call());
  }
}

// The argument is used twice, once as text and once as code after s., so EDIT(font->setBold(true))
// runs s.font->setBold(true) under the label "font->setBold(true)". Only the leading name gets the
// prefix, and other handles need their own, as in s.format. The inner lambda returns the call's
// own type, void included, which succeeds then inspects.
#define EDIT(call) \
  { #call, [](Scene& s) { return succeeds(s, [&] { return s.call; }); } }

// Cell positions, sheet numbers and names such as Weights_of_the_fruit refer to the sample book,
// so a change to that book can turn an edit into a failure. In the Scene, s.sheet is sheet 0 and
// s.empty is sheet 1.
const std::vector<Edit> commonEdits = {
    EDIT(book->addSheet("A new sheet with a long name")),
    EDIT(book->insertSheet(0, "A copy", s.sheet)),
    EDIT(book->moveSheet(0, 2)),
    EDIT(book->delSheet(0)),
    EDIT(book->delSheet(1)),
    EDIT(book->setActiveSheet(1)),
    EDIT(book->addFormat()),
    EDIT(book->addFormat(s.format)),
    EDIT(book->addFont(s.font)),
    EDIT(book->addRichString()),
    EDIT(book->addCustomNumFormat("0.0 \"a unit with a long name\"")),
    EDIT(book->addPicture2(png.data(), static_cast<unsigned>(png.size()))),
    EDIT(book->setDefaultFont(longText + 12, 14)),
    EDIT(book->setRefR1C1(true)),
    EDIT(book->setCalcMode(CALCMODE_MANUAL)),
    EDIT(book->setDate1904(true)),
    EDIT(book->setTemplate(true)),
    EDIT(font->setName(longText + 12)),
    EDIT(font->setBold(true)),
    EDIT(font->setColor(COLOR_RED)),
    EDIT(format->setFont(s.book->font(0))),
    EDIT(format->setAlignH(ALIGNH_RIGHT)),
    EDIT(format->setBorder(BORDERSTYLE_THIN)),
    EDIT(format->setBorderColor(COLOR_RED)),
    EDIT(format->setFillPattern(FILLPATTERN_SOLID)),
    EDIT(format->setPatternForegroundColor(COLOR_RED)),
    EDIT(format->setLocked(false)),
    EDIT(rich->addFont(s.font)),
    EDIT(rich->addText(longText, s.font)),
    EDIT(sheet->writeStr(1, 1, longText, s.format)),
    EDIT(empty->writeStr(100, 100, longText)),
    EDIT(sheet->writeStr(20, 1, "12.5", nullptr, CELLTYPE_NUMBER)),
    EDIT(sheet->writeRichStr(20, 0, s.rich)),
    EDIT(sheet->writeNum(9, 0, 1.5)),
    EDIT(sheet->writeNum(1, 30, 1.5)),
    EDIT(sheet->writeBool(20, 0, true)),
    EDIT(sheet->writeBlank(20, 0, s.format)),
    EDIT(sheet->writeError(20, 0, ERRORTYPE_NA)),
    EDIT(sheet->writeFormula(1, 1, "Third!A1+SUM(Weights_of_the_fruit,1,2,3)")),
    EDIT(sheet->writeFormulaStr(20, 1, "A1&A2&A3&A4&A5&A6&A7", longText)),
    EDIT(sheet->setCellFormat(20, 0, s.format)),
    EDIT(sheet->copyCell(4, 1, 20, 20)),
    EDIT(sheet->copyCell(9, 1, 1, 1)),
    EDIT(sheet->clear(1, 9, 0, 0)),
    EDIT(sheet->insertRow(2, 3)),
    EDIT(sheet->insertRow(7, 7)),
    EDIT(sheet->insertCol(1, 2)),
    EDIT(sheet->removeRow(2, 2)),
    EDIT(sheet->removeCol(0, 0)),
    EDIT(sheet->setCol(2, 5, 30, s.format)),
    EDIT(sheet->setColHidden(1, true)),
    EDIT(sheet->setRow(20, 30, s.format)),
    EDIT(sheet->setRowHidden(20, true)),
    EDIT(sheet->setDefaultRowHeight(20)),
    EDIT(sheet->groupRows(8, 12, true)),
    EDIT(sheet->groupCols(2, 5, true)),
    EDIT(sheet->setGroupSummaryBelow(false)),
    EDIT(sheet->setAutoFitArea(0, 0, 5, 2)),
    EDIT(sheet->setMerge(3, 4, 1, 3)),
    EDIT(sheet->delMerge(6, 0)),
    EDIT(sheet->writeComment(2, 1, longText, longText, 80, 40)),
    EDIT(empty->writeComment(0, 0, longText, longText, 80, 40)),
    EDIT(sheet->removeComment(2, 1)),
    EDIT(sheet->setPicture(8, 8, 0)),
    EDIT(empty->setPicture2(1, 1, 0, 50, 50)),
    EDIT(sheet->removePictureByIndex(0)),
    EDIT(sheet->setVerPageBreak(2, true)),
    EDIT(sheet->split(2, 2)),
    EDIT(sheet->setZoom(150)),
    EDIT(sheet->setTopLeftView(5, 5)),
    EDIT(sheet->setActiveCell(5, 5)),
    EDIT(sheet->addSelectionRange("A1:B2")),
    EDIT(sheet->setTabColor(1, 2, 3)),
    EDIT(sheet->setPrintFit(2, 3)),
    EDIT(sheet->setHeader(longText, 0.7)),
    EDIT(sheet->setMarginLeft(2)),
    EDIT(sheet->setPrintRepeatCols(0, 1)),
    EDIT(empty->setPrintArea(0, 5, 0, 5)),
    EDIT(sheet->clearPrintRepeats()),
    EDIT(empty->setNamedRange("A_name_of_some_length", 0, 1, 0, 1)),
    EDIT(sheet->setNamedRange("Weights_of_the_fruit", 0, 1, 0, 1)),
    EDIT(sheet->delNamedRange("Weights_of_the_fruit")),
    EDIT(empty->addHyperlink("https://example.org/another", 0, 0, 0, 0)),
    EDIT(sheet->delHyperlink(0)),
    EDIT(sheet->setName("Another name of some length")),
    EDIT(empty->setName("Another name of some length")),
    EDIT(sheet->setProtect(true, longText)),
    EDIT(sheet->setHidden(SHEETSTATE_HIDDEN)),
    EDIT(sheet->addIgnoredError(0, 0, 3, 3, IGNOREDERROR_NUMBER_STORED_AS_TEXT)),
};

// Kept apart because filter, filterColumn, ruleFormat, rules and control are set for xlsx only. An
// edit that uses one of them must not move to the common table.
const std::vector<Edit> xmlEdits = {
    EDIT(book->addPictureAsLink("a/picture/that/is/elsewhere.png", false)),
    EDIT(book->addConditionalFormat()),
    EDIT(ruleFormat->setCustomNumFormat("0.0 \"a unit with a long name\"")),
    EDIT(sheet->addConditionalFormatting()),
    EDIT(rules->addRange(4, 5, 4, 5)),
    EDIT(rules->addRule(CFORMAT_CONTAINSTEXT, s.ruleFormat, longText)),
    EDIT(rules->add2ColorScaleRule(COLOR_RED, COLOR_BLUE, CFVO_MIN, 0, CFVO_MAX, 0)),
    EDIT(empty->autoFilter()),
    EDIT(filter->setRef(0, 5, 0, 2)),
    EDIT(filter->column(1)),
    EDIT(filter->addSort(0, true)),
    EDIT(filter->setSort(0, true)),
    EDIT(filterColumn->addFilter(longText)),
    EDIT(filterColumn->setTop10(2, true, false)),
    EDIT(filterColumn->setCustomFilter(OPERATOR_EQUAL, longText)),
    EDIT(sheet->applyFilter()),
    EDIT(sheet->removeFilter()),
    EDIT(sheet->addDataValidation(DATAVALIDATIONTYPE_LIST, DATAVALIDATIONOPERATOR_EQUAL, 0, 1, 0, 1, longText, nullptr)),
    EDIT(control->addItem(longText)),
    EDIT(control->setFmlaLink("'Second sheet'!$A$1")),
};

}  // namespace

// Each initializer uses members set before it: the sheet gives the format of cell (1, 1), and that
// gives its font. What counts is the order of declaration in the class, not the order written
// here. The rich string is read from cell (5, 0), so the sample book must hold one there.
Scene::Scene(Family family)
    : book(loadedBook(family, sampleFile(family))),
      sheet(book->getSheet(0)),
      empty(book->getSheet(1)),
      format(sheet->cellFormat(1, 1)),
      font(format->font()),
      rich(sheet->readRichStr(5, 0)) {
  // The filter column, the range for the rules and the form control are prepared here, so that an
  // edit on them is a single call that can fail by itself.
  if (family == Family::xlsx) {
    filter = sheet->autoFilter();
    filterColumn = filter->column(0);
    ruleFormat = book->addConditionalFormat();
    rules = sheet->addConditionalFormatting();
    rules->addRange(0, 1, 0, 1);
    control = sheet->formControl(0);
  }
  // Comes after all the setup, since succeeds takes any other message for the failure of a void
  // edit.
  sheet->readNum(1, 1);  // Leaves "ok".
}

// Returns a copy, so a caller may reorder or drop edits without touching the shared table. The
// common edits come first for both families.
std::vector<Edit> editsOf(Family family) {
  std::vector<Edit> edits = commonEdits;
  // Tests for the same family as the constructor of Scene does, which keeps the edits on XML
  // handles away from a Scene without them.
  if (family == Family::xlsx) edits.insert(edits.end(), xmlEdits.begin(), xmlEdits.end());
  return edits;
}

}  // namespace celvo::test
