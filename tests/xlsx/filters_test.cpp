/*
 * Exercises auto-filters, sorting, data validations and ignored errors through the sheet interface
 * and the saved XML. Many filter tests load a sheet or fill one with sample rows, set criteria or
 * a sort on the filter, apply it, and read back which rows are visible and in which order. Column
 * B holds each row's first number, so a row can still be recognised after it has moved. Refused
 * calls are checked by the text of the last message, which a later call replaces, so it has to be
 * read right after the call it belongs to.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

#include "support/packages.h"

namespace celvo::test {
namespace {

using Bounds = std::array<int, 4>;
using Column = IFilterColumnT<char>;

class Filters : public XlsxTest {
 protected:
  // Replaces both the book and the sheet, so filter and column handles taken earlier in a test
  // belong to the previous book and must be fetched again.
  void load(std::string_view sheetContent) {
    book = loadedParts(packageWithSheet(sheetContent));
    sheet = book->getSheet(0);
  }

  std::string savedSheet() const { return savedParts(*book).at("xl/worksheets/sheet1.xml"); }

  /// Fills column A from row 1 on, and B with the number of each row: "" is an empty cell, "_" a blank one, "#" an
  /// error, "TRUE" and "FALSE" booleans, and a leading apostrophe makes a text of a number.
  IAutoFilterT<char>* fill(const std::vector<std::string>& values) {
    // Row 0 is left for the header, so the counter is raised before each write and the first value
    // lands at index 1.
    int row = 0;
    for (const std::string& value : values) {
      ++row;
      if (value == "_") {
        sheet->writeBlank(row, 0, book->addFormat());
      } else if (value == "#") {
        sheet->writeError(row, 0, ERRORTYPE_NA);
      } else if (value == "TRUE" || value == "FALSE") {
        sheet->writeBool(row, 0, value == "TRUE");
      } else if (value.starts_with('\'')) {
        sheet->writeStr(row, 0, value.c_str() + 1);
      } else if (!value.empty()) {
        // Numbers and plain words both take this branch: the tests expect "5" to behave as a
        // number and "apple" as a text.
        sheet->writeStr(row, 0, value.c_str(), nullptr, CELLTYPE_NUMBER);
      }
      // Written even when column A stays empty, so that such a row still exists within the used
      // range and has a number to be recognised by.
      sheet->writeNum(row, 1, row);
    }
    sheet->autoFilter()->setRef(0, row, 0, 1);
    return sheet->autoFilter();
  }

  /// The original numbers of the visible data rows, in their present order.
  std::vector<int> applied() {
    // The check of the message comes straight after the call, before the reads below can replace
    // it. Column B is then read only for rows that are not hidden.
    sheet->applyFilter();
    EXPECT_EQ(message(), "ok");
    std::vector<int> visible;
    for (int row = 1; row < sheet->lastRow(); ++row) {
      if (!sheet->rowHidden(row)) visible.push_back(static_cast<int>(sheet->readNum(row, 1)));
    }
    return visible;
  }
};

TEST_F(Filters, EachCriterionShowsItsRows) {
  // Rows 1 to 10 hold the values listed in the loop. The expected lists show that matching heeds
  // case ("a*" takes apple, not Apple), that "15 kg" accepts the number 15, and that "greater than
  // 4" leaves out the text 20. Neither the empty row 8 nor the error in row 9 passes a "not
  // equal". The two highest numbers are 15 and 5, but 5 occurs twice, so rows 1, 2 and 10 all
  // stay, and the error row stays visible with them.
  const std::pair<std::function<void(Column&)>, std::vector<int>> cases[] = {
      {[](Column& c) { c.addFilter("a*"), c.addFilter("15 kg"), c.addFilter("true"); }, {2, 4, 7}},
      {[](Column& c) { c.addFilter("abc"); }, {}},
      {[](Column& c) { c.addFilter("*p*e"); }, {4, 5}},
      {[](Column& c) { c.setCustomFilter(OPERATOR_GREATERTHAN, "4"); }, {1, 2, 10}},
      {[](Column& c) { c.setCustomFilter(OPERATOR_NOTEQUAL, "5"); }, {2, 3, 4, 5, 6, 7}},
      {[](Column& c) { c.setCustomFilter(OPERATOR_NOTEQUAL, "a*"); }, {1, 2, 3, 5, 6, 7, 10}},
      {[](Column& c) { c.setCustomFilter(OPERATOR_GREATERTHAN, "0", OPERATOR_LESSTHAN, "9", true); }, {1, 10}},
      {[](Column& c) { c.setCustomFilter(OPERATOR_LESSTHAN, "a", OPERATOR_GREATERTHAN, "false"); }, {3, 5, 7}},
      {[](Column& c) { c.setTop10(2, true, false); }, {1, 2, 9, 10}},
      {[](Column& c) { c.setTop10(1, false, true); }, {6, 9}},
  };
  for (const auto& [criterion, visible] : cases) {
    // A fresh sheet for each case keeps rows hidden by the previous criterion, and the criterion
    // itself, out of the next result.
    load("<sheetData/>");
    criterion(*fill({"5", "15", "'20", "apple", "Apple", "0", "TRUE", "", "#", "5"})->column(0));
    EXPECT_EQ(applied(), visible) << &visible - &cases[0].second;
  }
}

TEST_F(Filters, ARowMustPassEveryColumnAndIsShownAgainWhenItDoes) {
  IAutoFilterT<char>* filter = fill({"3", "1", "3"});
  // Row 1 starts out hidden. Column A lets rows 1 and 3 through and column B rows 1 and 2, so only
  // row 1 passes both, and applying the filter has to unhide it.
  sheet->setRowHidden(1, true);
  filter->column(0)->addFilter("3");
  filter->column(1)->setCustomFilter(OPERATOR_LESSTHAN, "3");
  EXPECT_EQ(applied(), std::vector{1});

  Bounds bounds{};
  bool hidden = false;
  // The filter's range is also kept as a hidden defined name that belongs to the sheet with index
  // 0; it covers the header and the three data rows.
  ASSERT_TRUE(
      sheet->getNamedRange("_xlnm._FilterDatabase", &bounds[0], &bounds[1], &bounds[2], &bounds[3], 0, &hidden));
  EXPECT_EQ(bounds, (Bounds{0, 3, 0, 1}));
  EXPECT_TRUE(hidden);
}

TEST_F(Filters, SortingIsStableAndOrdersByTypeFirst) {
  IAutoFilterT<char>* filter = fill({"3", "b", "_", "#", "", "TRUE", "1", "a", "3"});
  // Column C lies outside the filtered columns A:B, so this text must keep its place while the
  // cells beside it are reordered.
  sheet->writeStr(1, 2, "stays");
  ASSERT_TRUE(filter->setSort(0, false));
  // Ascending order is empty, blank, numbers, texts, booleans, errors. Rows 1 and 9 both hold 3
  // and keep their order.
  EXPECT_EQ(applied(), (std::vector{5, 3, 7, 1, 9, 8, 2, 6, 4}));
  ASSERT_TRUE(filter->setSort(0, true));
  // Descending reverses the types and values but not the ties: row 1 still comes before row 9.
  // Blank and empty do swap, which shows that they rank as different kinds and not as equals.
  EXPECT_EQ(applied(), (std::vector{4, 6, 2, 8, 1, 9, 7, 3, 5}));
  EXPECT_STREQ(sheet->readStr(1, 2), "stays");
}

TEST_F(Filters, SortedFormulasReadAsBefore) {
  load(R"(<sheetData><row r="2"><c r="A2"><v>2</v></c><c r="B2"><f t="shared" ref="B2:B3" si="0">D2</f></c>)"
       R"(<c r="C2"><f t="array" ref="C2">E1</f></c></row>)"
       R"(<row r="3"><c r="A3"><v>1</v></c><c r="B3"><f t="shared" si="0"/></c></row></sheetData>)"
       R"(<autoFilter ref="A1:C3"><sortState ref="A2:C3"/></autoFilter>)");
  sheet->applyFilter();
  EXPECT_EQ(sheet->readNum(1, 0), 2) << "a loaded filter waits until it is asked for";
  // Fetching the filter is what makes the next apply act on it. The sort state names no condition,
  // so the rows are ordered by the first column, which swaps rows 2 and 3.
  sheet->autoFilter();
  sheet->applyFilter();
  // B3 has no formula text of its own; as a member of the shared group started by D2 it reads D3.
  // After the swap each cell must read as it did before, so the D3 moves up with its row and is
  // not shifted to D2. The array formula's own range follows its cell from C2 to C3.
  EXPECT_STREQ(sheet->readFormula(1, 1), "D3");
  EXPECT_STREQ(sheet->readFormula(2, 1), "D2");
  EXPECT_TRUE(contains(savedSheet(), R"(ref="C3")"));
}

TEST_F(Filters, AnAbsurdLoadedRangeChangesNothing) {
  load(
      R"(<sheetData/><autoFilter ref="A1:B2000000000"><filterColumn colId="0"><filters/></filterColumn></autoFilter>)");
  sheet->autoFilter();
  sheet->applyFilter();
  EXPECT_EQ(message(), "row must be in range 0-1048575");
  EXPECT_FALSE(sheet->rowHidden(1));
}

TEST_F(Filters, ASortMovesOnlyTheDataRowsOfItsFilter) {
  // Each pair gives a loaded sort state and the expected column A from the header down. A range
  // that cannot be read, or that runs past the last row, means no sort and no error. A range
  // larger than the filter is limited to its data rows, and corners in reverse order are accepted.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {R"(<sortState ref=""/>)", {100, 3, 1, 2, 0}},
      {R"(<sortState ref="$"/>)", {100, 3, 1, 2, 0}},
      {R"(<sortState ref="junk"/>)", {100, 3, 1, 2, 0}},
      {R"(<sortState ref="A2:B2000000000"/>)", {100, 3, 1, 2, 0}},
      {R"(<sortState ref="A:A"/>)", {100, 1, 2, 3, 0}},
      {R"(<sortState ref="A1:B9"><sortCondition ref="A1:A9"/></sortState>)", {100, 1, 2, 3, 0}},
      {R"(<sortState ref="B5:A2"><sortCondition descending="1" ref="A1:A4"/></sortState>)", {100, 3, 2, 1, 0}},
  };
  for (const auto& [sortState, order] : cases) {
    load(R"(<sheetData/><autoFilter ref="A1:B4">)" + sortState + "</autoFilter>");
    fill({"3", "1", "2", "0"});
    // The header's 100 and the 0 in the fifth row are sentinels: an ascending sort that took them
    // in would move the 0 to the front and the 100 to the end.
    sheet->writeNum(0, 0, 100);
    sheet->writeNum(0, 1, 0);
    // Narrows the range that was just set to rows 0-3, which leaves the last filled row below the
    // filter.
    sheet->autoFilter()->setRef(0, 3, 0, 1);
    sheet->applyFilter();
    EXPECT_EQ(message(), "ok");
    std::vector<int> column;
    for (int row = 0; row <= 4; ++row) column.push_back(static_cast<int>(sheet->readNum(row, 0)));
    EXPECT_EQ(column, order) << sortState;
  }

  // Here the filter's own range is a single cell, and that is an error, unlike an unreadable sort
  // range. Column A holds 2 and 1, so a sort would have swapped the rows; B2 still reading 1 shows
  // that nothing moved.
  load(R"(<sheetData/><autoFilter ref="B2"><sortState ref="A2:B3"/></autoFilter>)");
  sheet->autoFilter();
  for (const int row : {1, 2}) {
    sheet->writeNum(row, 0, 3 - row);
    sheet->writeNum(row, 1, row);
  }
  sheet->applyFilter();
  EXPECT_EQ(message(), "ref has unrecognized format");
  EXPECT_EQ(sheet->readNum(1, 1), 1);
}

TEST_F(Filters, ALoadedColumnOutsideItsFilterIsRefusedAndHidesNothing) {
  // The range A1:B4 has the column ids 0 and 1, so 2 is the first one outside it, although it is a
  // valid sheet column. 4294967295 would become -1 if it were cut to 32 bits, and "x" is not a
  // number at all.
  for (const char* colId : {"1000000", "-3", "4294967295", "2", "x"}) {
    load(R"(<sheetData/><autoFilter ref="A1:B4"><filterColumn colId=")" + std::string(colId) +
         R"("><filters><filter val="1"/></filters></filterColumn></autoFilter>)");
    fill({"3", "1", "2"});
    sheet->applyFilter();
    EXPECT_EQ(message(), "col must be in range 0-16383") << colId;
    for (int row = 1; row <= 3; ++row) EXPECT_FALSE(sheet->rowHidden(row)) << colId;
  }
}

TEST_F(Filters, RangeColumnsAndSortStateAreWrittenAndChecked) {
  IAutoFilterT<char>* filter = sheet->autoFilter();
  EXPECT_FALSE(filter->setSort(0, false));
  EXPECT_EQ(message(), "AutoFilter ref is not specified");
  filter->setRef(-1, 5, 0, 3);
  EXPECT_EQ(message(), "row must be in range 0-1048575");
  // The refused range was not stored, so there is still nothing for a column to belong to.
  EXPECT_EQ(filter->column(0), nullptr);
  EXPECT_EQ(message(), "ref is not found");

  filter->setRef(0, 19, 0, 3);
  EXPECT_EQ(filter->column(4), nullptr);
  EXPECT_EQ(message(), "colId is out of range");
  // Column 3 is created before column 1 on purpose: the index runs by column id, not by order of
  // creation, and gives back the same handles.
  Column* last = filter->column(3);
  Column* first = filter->column(1);
  EXPECT_EQ(filter->columnByIndex(0), first);
  EXPECT_EQ(filter->columnByIndex(1), last);
  EXPECT_EQ(filter->columnSize(), 2);
  ASSERT_TRUE(filter->setSort(1, true) && filter->addSort(3, false));
  // A refused extra key leaves the two accepted ones in place, as the saved XML shows. There the
  // sort range starts at row 2, below the header, while the range of each condition includes the
  // header row.
  EXPECT_FALSE(filter->addSort(4, false));

  int column = -1;
  bool descending = false;
  EXPECT_TRUE(filter->getSort(&column, &descending) && column == 1 && descending);
  EXPECT_TRUE(contains(savedSheet(), R"(<sortState ref="A2:D20"><sortCondition descending="1" ref="B1:B20"/>)"
                                     R"(<sortCondition ref="D1:D20"/></sortState>)"));
}

TEST_F(Filters, AColumnHoldsOneKindOfCriterion) {
  Column* column = fill({"1"})->column(0);
  EXPECT_EQ(column->filterType(), FILTERTYPE_NOTSET);
  EXPECT_EQ(message(), "filter if not found");
  column->addFilter("é");
  EXPECT_STREQ(column->filter(0), "é");
  EXPECT_EQ(column->filter(1), nullptr);
  // This call and the next are refused before anything is replaced, so the text filter added above
  // is still there.
  column->setTop10(501, true, false);
  EXPECT_EQ(message(), "setTop10: value is out of range");
  column->setCustomFilter(Operator{6}, "x");
  EXPECT_EQ(message(), "index is out of range");
  EXPECT_EQ(column->filterSize(), 1);

  column->setCustomFilter(OPERATOR_EQUAL, "old", OPERATOR_EQUAL, "older");
  // Replaces both earlier criteria. With no first value, the second one takes first place, so
  // "less than new" is read back as the first criterion and the second comes back as null.
  column->setCustomFilter(OPERATOR_EQUAL, nullptr, OPERATOR_LESSTHAN, "new", true);
  Operator op = OPERATOR_EQUAL;
  const char* first = nullptr;
  const char* second = "";
  EXPECT_TRUE(column->getCustomFilter(&op, &first, nullptr, &second, nullptr));
  EXPECT_EQ(std::tuple(op, utf8(first), utf8(second)), std::tuple(OPERATOR_LESSTHAN, "new", "(null)"));

  column->clear();
  EXPECT_EQ(column->filterType(), FILTERTYPE_NOTSET);
  // A cleared column reports "ok" where the untouched one above reported a missing filter, though
  // both have the type "not set".
  EXPECT_EQ(message(), "ok");
  column->setCustomFilter(OPERATOR_EQUAL, nullptr);
  EXPECT_FALSE(contains(savedSheet(), "customFilters"));
}

TEST_F(Filters, ALoadedRangeFollowsItsCells) {
  load(R"(<sheetData/><autoFilter ref="A1:D20"/>)");
  // A1:D20 becomes A2:D21 after one row is inserted above it and A2:D23 after two more inside it;
  // removing column B then makes it A2:C23. Once all its rows are removed, the filter goes too.
  ASSERT_TRUE(sheet->insertRow(0, 0) && sheet->insertRow(5, 6) && sheet->removeCol(1, 1));
  EXPECT_TRUE(contains(savedSheet(), R"(<autoFilter ref="A2:C23"/>)"));
  ASSERT_TRUE(sheet->removeRow(0, 30));
  EXPECT_FALSE(sheet->isAutoFilter());
}

TEST_F(Filters, ListsAsManyColumnsAsASheetHas) {
  std::string columns;
  // The columns are listed from last to first and without column 0, which is added through the
  // interface afterwards. The index must still run from 0 to 16383 in order.
  for (int col = 16383; col > 0; --col) columns += "<filterColumn colId=\"" + std::to_string(col) + "\"/>";
  load(R"(<sheetData/><autoFilter ref="A1:XFD9">)" + columns + "</autoFilter>");
  IAutoFilterT<char>* filter = sheet->autoFilter();
  ASSERT_NE(filter->column(0), nullptr);
  ASSERT_EQ(filter->columnSize(), 16384);
  for (int i = 0; i < 16384; ++i) ASSERT_EQ(filter->columnByIndex(i)->index(), i);
}

TEST_F(Filters, HandlesOutliveTheirElements) {
  IAutoFilterT<char>* filter = fill({"1"});
  Column* column = filter->column(0);
  sheet->removeFilter();
  EXPECT_FALSE(filter->getRef(nullptr, nullptr, nullptr, nullptr));
  // A handle to a removed column stays callable but only reports an error; it must not bring the
  // filter back.
  column->addFilter("1");
  EXPECT_EQ(message(), "ref is not found");
  EXPECT_FALSE(sheet->isAutoFilter());
}

TEST_F(Filters, AColumnOfANewFilterRemembersNothingOfTheOldOne) {
  Column* column = fill({"'a"})->column(0);
  column->setTop10(1, true, false);
  column->clear();
  // Adding the same text twice gives two entries, as duplicates are not merged. The count starts
  // at 1, so nothing of the cleared criterion is left.
  for (const int size : {1, 2}) {
    column->addFilter("a");
    EXPECT_EQ(column->filterSize(), size);
  }
  sheet->removeFilter();
  EXPECT_EQ(column->filter(0), nullptr);
  EXPECT_EQ(fill({"'a"})->column(0)->filterType(), FILTERTYPE_NOTSET);
  EXPECT_EQ(message(), "filter if not found");
}

using Validations = Filters;

TEST_F(Validations, AreAppendedAndRemoved) {
  load(R"(<sheetData/><dataValidations count="1"><dataValidation sqref="A1"/></dataValidations>)");
  // A row pair of -1 and -1 stands for whole columns and is saved as B:B. A -1 paired with another
  // index, as in the next call, is refused.
  sheet->addDataValidationDouble(DATAVALIDATIONTYPE_DECIMAL, DATAVALIDATIONOPERATOR_BETWEEN, -1, -1, 1, 1, 0.5, 10);
  sheet->addDataValidation(DATAVALIDATIONTYPE_LIST, DATAVALIDATIONOPERATOR_EQUAL, 0, 0, -1, 3, "x", nullptr);
  EXPECT_EQ(message(), "col must be in range 0-16383");
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
    sheet->addDataValidationDouble(DATAVALIDATIONTYPE_DECIMAL, DATAVALIDATIONOPERATOR_BETWEEN, 0, 0, 0, 0, 0, bad);
    EXPECT_EQ(message(), "number must be finite");
  }
  EXPECT_TRUE(
      contains(savedSheet(),
               R"(<dataValidations count="2"><dataValidation sqref="A1"/>)"
               R"(<dataValidation type="decimal" errorStyle="stop" operator="between" allowBlank="1" showDropDown="0" )"
               R"(showInputMessage="1" showErrorMessage="1" sqref="B:B"><formula1>0.5</formula1>)"
               R"(<formula2>10</formula2></dataValidation></dataValidations>)"));
  sheet->removeDataValidations();
  // The refused rule must not leave an empty list behind, or the second removal would find
  // something to remove.
  sheet->addDataValidation(DATAVALIDATIONTYPE_LIST, DATAVALIDATIONOPERATOR_EQUAL, 0, 0, -1, 3, "x", nullptr);
  sheet->removeDataValidations();
  EXPECT_EQ(message(), "data validations are not found");
}

TEST_F(Validations, ARuleThatReadersWouldLoseOrChangeIsRefused) {
  using Type = DataValidationType;
  using Op = DataValidationOperator;
  struct Case {
    Type type;
    Op op;
    const char* value1;
    const char* value2;
    DataValidationErrorStyle errorStyle;
    std::string message;
  };
  const std::string empty = "formula can't be empty";
  const std::string outside = "index is out of range";
  const auto stop = DATAVALIDATIONERRORSTYLE_STOP;
  // "Between" and "not between" need both values, and the other comparisons need the first. A list
  // or custom rule needs only its first value whatever the operator, yet an operator outside the
  // enumeration is refused even for a list. The type "none" needs no value.
  const Case cases[] = {
      {DATAVALIDATIONTYPE_WHOLE, DATAVALIDATIONOPERATOR_BETWEEN, "", "", stop, empty},
      {DATAVALIDATIONTYPE_WHOLE, DATAVALIDATIONOPERATOR_BETWEEN, "1", "", stop, empty},
      {DATAVALIDATIONTYPE_DECIMAL, DATAVALIDATIONOPERATOR_NOTBETWEEN, "1", nullptr, stop, empty},
      {DATAVALIDATIONTYPE_DATE, DATAVALIDATIONOPERATOR_GREATERTHAN, nullptr, "1", stop, empty},
      {DATAVALIDATIONTYPE_TEXTLENGTH, DATAVALIDATIONOPERATOR_EQUAL, "", nullptr, stop, empty},
      {DATAVALIDATIONTYPE_LIST, DATAVALIDATIONOPERATOR_BETWEEN, "", "x", stop, empty},
      {DATAVALIDATIONTYPE_CUSTOM, DATAVALIDATIONOPERATOR_BETWEEN, nullptr, nullptr, stop, empty},
      {Type{99}, DATAVALIDATIONOPERATOR_BETWEEN, "1", "5", stop, outside},
      {Type{-1}, DATAVALIDATIONOPERATOR_BETWEEN, "1", "5", stop, outside},
      {DATAVALIDATIONTYPE_WHOLE, Op{8}, "1", "5", stop, outside},
      {DATAVALIDATIONTYPE_LIST, Op{-1}, "\"a,b\"", nullptr, stop, outside},
      {DATAVALIDATIONTYPE_WHOLE, DATAVALIDATIONOPERATOR_BETWEEN, "1", "5", DataValidationErrorStyle{3}, outside},
      {DATAVALIDATIONTYPE_NONE, DATAVALIDATIONOPERATOR_BETWEEN, nullptr, nullptr, stop, "ok"},
      {DATAVALIDATIONTYPE_LIST, DATAVALIDATIONOPERATOR_GREATERTHAN, "\"a,b\"", nullptr, stop, "ok"},
      {DATAVALIDATIONTYPE_TIME, DATAVALIDATIONOPERATOR_LESSTHAN, "0.5", nullptr, stop, "ok"},
      {DATAVALIDATIONTYPE_CUSTOM, DATAVALIDATIONOPERATOR_BETWEEN, "A1>0", "", DATAVALIDATIONERRORSTYLE_INFORMATION,
       "ok"},
  };
  for (const Case& each : cases) {
    // Accepted rules pile up on the same sheet, so the state to compare with is taken anew before
    // each case.
    const std::string before = savedSheet();
    sheet->addDataValidation(each.type, each.op, 0, 1, 0, 0, each.value1, each.value2, true, false, true, true, nullptr,
                             nullptr, nullptr, nullptr, each.errorStyle);
    EXPECT_EQ(message(), each.message) << each.type << " " << each.op << " " << each.errorStyle;
    if (each.message != "ok") {
      EXPECT_EQ(savedSheet(), before) << each.type << " " << each.op;
    }
  }
  sheet->addDataValidationDouble(Type{8}, DATAVALIDATIONOPERATOR_BETWEEN, 0, 1, 0, 0, 1, 5);
  EXPECT_EQ(message(), outside);
}

TEST_F(Validations, CornersGivenLastFirstMakeTheOrderedRange) {
  sheet->addDataValidation(DATAVALIDATIONTYPE_WHOLE, DATAVALIDATIONOPERATOR_BETWEEN, 3, 1, 2, 0, "1", "5");
  sheet->addDataValidationDouble(DATAVALIDATIONTYPE_DECIMAL, DATAVALIDATIONOPERATOR_LESSTHAN, 9, 9, 4, 1, 0.5, 0);
  // The argument order differs from the validations above: first row, first column, last row, last
  // column. These corners therefore make A1:C10.
  EXPECT_TRUE(sheet->addIgnoredError(9, 2, 0, 0, IGNOREDERROR_NUMBERSTOREDASTEXT));
  EXPECT_FALSE(sheet->addIgnoredError(9, 2, 0, 0, IGNOREDERROR_NUMBERSTOREDASTEXT));
  EXPECT_EQ(message(), "ignored error already exists");
  // A3:B4 lies wholly inside A1:C10, so it counts as already present although its corners differ.
  EXPECT_FALSE(sheet->addIgnoredError(3, 1, 2, 0, IGNOREDERROR_NUMBERSTOREDASTEXT));
  const std::string saved = savedSheet();
  EXPECT_TRUE(contains(saved, R"(sqref="A2:C4"><formula1>1</formula1><formula2>5</formula2>)")) << saved;
  EXPECT_TRUE(contains(saved, R"(sqref="B10:E10"><formula1>0.5</formula1>)")) << saved;
  EXPECT_TRUE(contains(saved, R"(<ignoredError sqref="A1:C10" numberStoredAsText="1"/>)")) << saved;
}

TEST_F(Validations, IgnoredErrorsOfOneKindShareAnEntry) {
  EXPECT_TRUE(sheet->addIgnoredError(0, 0, 9, 2, IGNOREDERROR_NUMBERSTOREDASTEXT));
  EXPECT_FALSE(sheet->addIgnoredError(2, 1, 3, 1, IGNOREDERROR_NUMBERSTOREDASTEXT));
  EXPECT_EQ(message(), "ignored error already exists");
  // B6:B16 is only partly covered by A1:C10, so it is added to the same entry as a second range.
  // B3 below is covered too, but by another kind of error, and gets an entry of its own.
  EXPECT_TRUE(sheet->addIgnoredError(5, 1, 15, 1, IGNOREDERROR_NUMBERSTOREDASTEXT));
  EXPECT_TRUE(sheet->addIgnoredError(2, 1, 2, 1, IgnoredError{IGNOREDERROR_EVALERROR | IGNOREDERROR_FORMULA}));
  EXPECT_TRUE(contains(savedSheet(), R"(<ignoredError sqref="A1:C10 B6:B16" numberStoredAsText="1"/>)"
                                     R"(<ignoredError sqref="B3" evalError="1" formula="1"/>)"));
}

TEST_F(Filters, TheHiddenNameOfAFilterOfAnotherKindFollowsItsCells) {
  // A file may hold the name without an auto-filter, as for a filter with criteria of their own.
  load(R"(<sheetData/>)");
  ASSERT_TRUE(sheet->setNamedRange("_xlnm._FilterDatabase", 0, 7, 0, 1, 0, true)) << message();
  // Three rows inserted above turn rows 0-7 into 3-10, and removing column A leaves one column of
  // the two. The name follows although the last argument is false, and it disappears once all its
  // rows are removed.
  ASSERT_TRUE(sheet->insertRow(0, 2, false)) << message();
  ASSERT_TRUE(sheet->removeCol(0, 0, false)) << message();
  Bounds bounds{};
  ASSERT_TRUE(sheet->getNamedRange("_xlnm._FilterDatabase", &bounds[0], &bounds[1], &bounds[2], &bounds[3], 0));
  EXPECT_EQ(bounds, (Bounds{3, 10, 0, 0}));
  ASSERT_TRUE(sheet->removeRow(0, 20, false)) << message();
  EXPECT_FALSE(sheet->getNamedRange("_xlnm._FilterDatabase", nullptr, nullptr, nullptr, nullptr, 0));
}

}  // namespace
}  // namespace celvo::test
