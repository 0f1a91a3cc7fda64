// Merged ranges, view, printing, links, protection and identity of a sheet: what holds in both families.

#include <array>
#include <functional>

#include "support/books.h"
#include "support/files.h"
#include "support/packages.h"

namespace celvo::test {
namespace {

using Bounds = std::array<int, 4>;
using Pair = std::pair<int, int>;

/// What an operation stores through its four output pointers; -9 where it stores nothing.
template <class Operation>
Bounds boundsOf(Operation operation) {
  // No row, column or colour part is ever -9, so an output that the operation leaves alone can be
  // told from a stored 0.
  Bounds bounds{-9, -9, -9, -9};
  operation(&bounds[0], &bounds[1], &bounds[2], &bounds[3]);
  return bounds;
}

// Holds the short forms that the tests use to read pairs, bounds and link texts, and the failure
// messages whose limits depend on the family. The helpers go through the fixture's sheet at the
// time of the call, so they follow it over a reload.
class SheetSettings : public FamilyTest {
 protected:
  Bounds mergeOver(int row, int col) {
    // The pack expands to the four pointers of boundsOf, in the order first row, last row, first
    // column, last column. A cell outside the merged ranges leaves them at -9.
    return boundsOf([&](auto... out) { sheet->getMerge(row, col, out...); });
  }
  std::string link(int index) { return utf8(sheet->hyperlink(index, nullptr, nullptr, nullptr, nullptr)); }

  template <class Getter>
  Pair pairOf(Getter getter) {
    Pair pair{-9, -9};
    // The getter is a pointer to a member function with two int outputs. Its return value is
    // dropped, so a test that needs it calls the getter itself with null outputs.
    std::invoke(getter, sheet, &pair.first, &pair.second);
    return pair;
  }

  // Both limits are zero-based and inclusive: 65536 rows and 256 columns in a binary book, 1048576
  // rows and 16384 columns in the other family.
  std::string rowFailure() { return isXls() ? "row must be in range 0-65535" : "row must be in range 0-1048575"; }
  std::string colFailure() { return isXls() ? "col must be in range 0-255" : "col must be in range 0-16383"; }

  // Gives a test a place for files, for the loads that take a path instead of bytes.
  TempDir folder;
};
FOR_BOTH_FAMILIES(SheetSettings);

using Sheet = ISheetT<char>;

TEST_P(SheetSettings, ANewSheetHasItsDefaults) {
  EXPECT_TRUE(sheet->displayGridlines());
  EXPECT_FALSE(sheet->rightToLeft() || sheet->landscape() || sheet->protect() || sheet->hCenter() ||
               sheet->printGridlines() || sheet->printRowCol());
  EXPECT_EQ(Pair(sheet->zoom(), sheet->printZoom()), Pair(100, 100));
  EXPECT_EQ(sheet->paper(), 0);
  EXPECT_EQ(pairOf(&Sheet::getPrintFit), Pair(1, 1));
  EXPECT_EQ(pairOf(&Sheet::getTopLeftView), Pair(0, 0));
  // A header that was never set reads as null, unlike one set to an empty text, which reads as "".
  EXPECT_EQ(sheet->header(), nullptr);
  // The default margins differ between the families, so code that relies on them has to ask for
  // the family first.
  EXPECT_EQ(sheet->marginLeft(), isXls() ? 0.75 : 0.7);
  EXPECT_EQ(sheet->marginBottom(), isXls() ? 1.0 : 0.75);
  EXPECT_EQ(sheet->footerMargin(), isXls() ? 0.5 : 0.3);
  EXPECT_FALSE(sheet->getActiveCell(nullptr, nullptr));
  EXPECT_FALSE(sheet->getTabColor(nullptr, nullptr, nullptr));
  EXPECT_STREQ(sheet->selectionRange(), "A1");
  // Without a split the call returns false and leaves its reason in the book's message.
  EXPECT_FALSE(sheet->splitInfo(nullptr, nullptr));
  EXPECT_EQ(message(), "worksheet is not splitted");
}

TEST_P(SheetSettings, EverySettingSurvivesACopyASaveAndALoad) {
  sheet->setDisplayGridlines(false);
  sheet->setZoom(75);
  sheet->setRightToLeft(true);
  sheet->setTopLeftView(5, 6);
  sheet->setActiveCell(4, 2);
  sheet->setTabColor(1, 2, 3);
  sheet->setProtect(true, "secret", ENHANCEDPROTECTION_SORT);
  sheet->setHorPageBreak(10, true);
  sheet->setVerPageBreak(3, true);
  sheet->setPrintGridlines(true);
  sheet->setPrintRowCol(true);
  sheet->setHCenter(true);
  sheet->setLandscape(true);
  sheet->setPaper(PAPER_A4);
  sheet->setPrintFit(2, 0);
  sheet->setHeader("&Lé😀", 0.125);
  // The empty footer still has a margin of its own, and both must come back: "" and 0.25.
  sheet->setFooter("", 0.25);
  sheet->setMarginLeft(1.5);
  sheet->setMarginRight(2.5);
  sheet->setMarginTop(3.5);
  sheet->setMarginBottom(4.5);
  sheet->setMerge(1, 2, 3, 4);
  sheet->addHyperlink("https://example.com/", 0, 0, 0, 0);

  // The copy goes in front of the source, which is then changed. If the two shared any of the
  // zoom, the merged ranges or the links, the copy would change with it.
  Sheet* copy = book->insertSheet(0, "Copy", sheet);
  sheet->setZoom(200);
  sheet->delMergeByIndex(0);
  sheet->delHyperlink(0);
  EXPECT_EQ(copy->hyperlinkSize(), 1);
  reload();

  // After the reload, sheet is the first sheet of the book and so the copy: its zoom is 75, not
  // the 200 set on the source later.
  EXPECT_FALSE(sheet->displayGridlines() || sheet->vCenter());
  EXPECT_TRUE(sheet->rightToLeft() && sheet->protect() && sheet->printGridlines() && sheet->printRowCol() &&
              sheet->hCenter() && sheet->landscape() && sheet->getPrintFit(nullptr, nullptr));
  EXPECT_EQ(sheet->zoom(), 75);
  EXPECT_EQ(pairOf(&Sheet::getTopLeftView), Pair(5, 6));
  EXPECT_EQ(pairOf(&Sheet::getActiveCell), Pair(4, 2));
  // Row 4 and column 2 count from zero, which makes the active cell C5.
  EXPECT_STREQ(sheet->selectionRange(), "C5");
  // A colour has three parts, so the fourth output goes unused and stays -9.
  EXPECT_EQ(boundsOf([&](int* r, int* g, int* b, int*) { sheet->getTabColor(r, g, b); }), (Bounds{1, 2, 3, -9}));
  EXPECT_EQ(Pair(sheet->getHorPageBreak(0), sheet->getVerPageBreak(0)), Pair(10, 3));
  EXPECT_EQ(sheet->paper(), PAPER_A4);
  EXPECT_EQ(pairOf(&Sheet::getPrintFit), Pair(2, 0));
  EXPECT_STREQ(sheet->header(), "&Lé😀");
  EXPECT_STREQ(sheet->footer(), "");
  EXPECT_EQ((std::array{sheet->headerMargin(), sheet->footerMargin(), sheet->marginLeft(), sheet->marginRight(),
                        sheet->marginTop(), sheet->marginBottom()}),
            (std::array{0.125, 0.25, 1.5, 2.5, 3.5, 4.5}));
  // Any cell of a merged range finds the whole range: row 2 and column 4 are the last corner of
  // rows 1 to 2 and columns 3 to 4.
  EXPECT_EQ(mergeOver(2, 4), (Bounds{1, 2, 3, 4}));
  EXPECT_EQ(link(0), "https://example.com/");
}

TEST_P(SheetSettings, SettingsCanBeTakenBack) {
  sheet->setPrintFit(1, 0);
  // Setting a print zoom ends the fit to pages, so getPrintFit returns false below while the zoom
  // of 80 is kept.
  sheet->setPrintZoom(80);
  sheet->setProtect(true, "secret", ENHANCEDPROTECTION_DEFAULT);
  sheet->setProtect(false, nullptr, ENHANCEDPROTECTION_DEFAULT);
  sheet->setHorPageBreak(10, true);
  // Only a break that exists can be taken away. The attempt at row 7 fails and leaves the one at
  // row 10 for the next call.
  EXPECT_FALSE(sheet->setHorPageBreak(7, false));
  EXPECT_EQ(message(), "pagebreak not found");
  EXPECT_TRUE(sheet->setHorPageBreak(10, false));
  sheet->split(1, 1);
  // A second split replaces the first, so 3 and 2 are read back, not 1 and 1.
  sheet->split(3, 2);
  reload();

  EXPECT_FALSE(sheet->getPrintFit(nullptr, nullptr) || sheet->protect());
  EXPECT_EQ(sheet->printZoom(), 80);
  EXPECT_EQ(sheet->getHorPageBreakSize(), 0);
  EXPECT_EQ(pairOf(&Sheet::splitInfo), Pair(3, 2));
}

TEST_P(SheetSettings, BadPositionsAndIndexesChangeNothing) {
  // Taken before the calls, to show at the end that none of them left a trace in what is saved.
  const std::string before = savedBytes(*book);
  const std::string badIndex = "index is out of range";
  // Where a call has two faults, the message tells which check comes first: setMerge(2, 1, 0,
  // 16384) has its rows reversed too, yet reports the column. The numbers 1048576 and 16384 lie
  // one past the larger family's last row and column, so they fail in both.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { sheet->setMerge(-1, 2, 0, 1); }, rowFailure()},
      {[&] { sheet->setMerge(0, 2, -1, 1); }, colFailure()},
      {[&] { sheet->setMerge(0, 1048576, 0, 1); }, rowFailure()},
      {[&] { sheet->setMerge(2, 1, 0, 16384); }, isXls() ? colFailure() : "col must be less than 16384"},
      {[&] { sheet->setMerge(2, 1, 1, 0); }, "rowLast must be greater than or equal to rowFirst"},
      {[&] { sheet->setMerge(1, 2, 1, 0); }, "colLast must be greater than or equal to colFirst"},
      {[&] { mergeOver(0, 0); }, "this cell isn't in merging block"},
      {[&] { sheet->split(-1, 0); }, rowFailure()},
      {[&] { sheet->setTopLeftView(0, -1); }, colFailure()},
      {[&] { sheet->setActiveCell(0, 16384); }, colFailure()},
      {[&] { sheet->addHyperlink("a.xls", -1, 2, 0, 0); }, rowFailure()},
      {[&] { sheet->addHyperlink("a.xls", -1, -1, -1, -1); }, rowFailure()},
      {[&] { sheet->addHyperlink(nullptr, 0, 0, 0, 0); }, "general failure"},
      {[&] { sheet->rowColToAddr(1048576, 0, true, true); }, rowFailure()},
      {[&] { sheet->merge(0, nullptr, nullptr, nullptr, nullptr); }, badIndex},
      {[&] { sheet->delMergeByIndex(-1); }, badIndex},
      {[&] { link(0); }, badIndex},
      {[&] { sheet->delHyperlink(-1); }, badIndex},
      {[&] { EXPECT_EQ(sheet->getVerPageBreak(0), -1); }, badIndex},
      {[&] { sheet->table(-1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }, badIndex},
      {[&] { sheet->setHidden(static_cast<SheetState>(3)); }, "hidden is out of range"},
      {[&] { sheet->setHidden(SHEETSTATE_HIDDEN); }, "a workbook must contain at least one visible worksheet"},
      {[&] { sheet->setName("a:b"); }, "sheet name has an invalid character"},
      {[&] { sheet->setName(""); }, "sheet name can't be empty"},
  };
  for (const auto& [call, failure] : cases) {
    call();
    // The message belongs to the latest call, so it is read before the next case runs.
    EXPECT_EQ(message(), failure);
  }
  // Binary books are compared byte by byte. The others are unzipped first and compared part by
  // part, so that the contents decide and not how the archive was packed.
  EXPECT_TRUE(isXls() ? savedBytes(*book) == before : savedParts(*book) == unzipped(before));
}

TEST_P(SheetSettings, MergingSpreadsTheFirstCellsFormatAndKeepsValues) {
  IFormatT<char>* format = book->addFormat();
  sheet->writeStr(1, 1, "title", format);
  sheet->writeNum(2, 3, 7);
  // The range covers rows 1 to 2 and columns 1 to 3. Cell (2, 1) did not exist and becomes a blank
  // one with the title's format, while (2, 3) takes the format and keeps its 7.
  ASSERT_TRUE(sheet->setMerge(1, 2, 1, 3));
  EXPECT_EQ(sheet->cellType(2, 1), CELLTYPE_BLANK);
  EXPECT_EQ(sheet->cellFormat(2, 1), format);
  EXPECT_EQ(sheet->cellFormat(2, 3), format);
  EXPECT_EQ(sheet->readNum(2, 3), 7);

  // Merging empty cells extends the used area. The last row and column are one past the end, so
  // rows 7 to 8 and columns 7 to 9 give 9 and 10.
  ASSERT_TRUE(sheet->setMerge(7, 8, 7, 9));
  EXPECT_EQ(Pair(sheet->lastRow(), sheet->lastCol()), Pair(9, 10));
}

/// The merged ranges of a book's first sheet, in order.
template <class Ch>
std::vector<Bounds> mergedRanges(IBookT<Ch>& book) {
  ISheetT<Ch>* sheet = book.getSheet(0);
  std::vector<Bounds> ranges;
  // Goes by index, so the result shows the stored order as well as the ranges, and a range stored
  // twice would appear twice.
  for (int i = 0; i < sheet->mergeSize(); ++i) {
    ranges.push_back(boundsOf([&](auto... out) { sheet->merge(i, out...); }));
  }
  return ranges;
}

/// Two merged ranges, a small one and a large one, and merges tried next to them and across them, in either form.
template <class Ch>
void expectOverlappingMergesRefused(Family family) {
  // Building the name from a count and a character gives "S" in either character type, which a
  // plain literal could not.
  const BookPtr<Ch> book = newBook<Ch>(family);
  ISheetT<Ch>* sheet = book->addSheet(std::basic_string<Ch>(1, 'S').c_str());
  ASSERT_TRUE(sheet->setMerge(0, 1, 0, 1));
  ASSERT_TRUE(sheet->setMerge(100, 1000, 10, 200));
  // The snapshot already holds both merged ranges, so the comparison below shows that the refused
  // calls neither added nor removed one.
  const std::string before = savedBytes(*book);

  // Each row is first row, last row, first column, last column. The columns go no further than
  // 255, the last of a binary sheet, so a refusal comes from the overlap and not from a limit in
  // either family.
  const Bounds refused[] = {
      {1, 2, 1, 2},          // B2:C3 shares B2
      {0, 0, 0, 0},          // inside
      {1, 1, 0, 1},          // inside, along its last row
      {0, 2, 0, 2},          // around it
      {0, 3, 1, 1},          // across it
      {500, 500, 50, 50},    // far inside the large one
      {1000, 1001, 10, 10},  // across its last row
      {50, 120, 0, 255},     // across its first rows
      {0, 1999, 0, 255},     // around both
  };
  for (const auto& [rowFirst, rowLast, colFirst, colLast] : refused) {
    SCOPED_TRACE(testing::Message() << rowFirst << " " << rowLast << " " << colFirst << " " << colLast);
    EXPECT_FALSE(sheet->setMerge(rowFirst, rowLast, colFirst, colLast));
    EXPECT_EQ(utf8(book->errorMessage()), "range overlaps a merged range");
  }
  // Cell (2, 2) belongs to the first refused range but to neither merged one, so it would be found
  // if a refused range had been stored in part.
  EXPECT_FALSE(sheet->getMerge(2, 2, nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(family == Family::xls ? savedBytes(*book) == before : savedParts(*book) == unzipped(before));

  // Merging a merged range again keeps it once; ranges that only touch are apart.
  EXPECT_TRUE(sheet->setMerge(0, 1, 0, 1));
  EXPECT_TRUE(sheet->setMerge(100, 1000, 10, 200));
  EXPECT_EQ(utf8(book->errorMessage()), "ok");
  // These four lie directly below or to the right of the merged ranges: row 2 follows rows 0 to 1,
  // and column 201 follows columns 10 to 200. An overlap test that is off by one would refuse
  // them.
  EXPECT_TRUE(sheet->setMerge(2, 2, 0, 1));
  EXPECT_TRUE(sheet->setMerge(0, 1, 2, 2));
  EXPECT_TRUE(sheet->setMerge(1001, 1001, 10, 200));
  EXPECT_TRUE(sheet->setMerge(100, 1000, 201, 201));
  // The two repeated merges add no entries, so six ranges remain in the order they were first
  // made, also after a save and a load.
  EXPECT_EQ(mergedRanges(*reloaded(*book)), (std::vector<Bounds>{{0, 1, 0, 1},
                                                                 {100, 1000, 10, 200},
                                                                 {2, 2, 0, 1},
                                                                 {0, 1, 2, 2},
                                                                 {1001, 1001, 10, 200},
                                                                 {100, 1000, 201, 201}}));
}

TEST_P(SheetSettings, MergingRefusesARangeThatOverlapsAMergedOneInBothForms) {
  // The function is void and has an ASSERT, which ends only that call, so the wide form runs even
  // when the narrow one stops early.
  expectOverlappingMergesRefused<char>(family());
  expectOverlappingMergesRefused<wchar_t>(family());
}

TEST_P(SheetSettings, MovedMergedRangesStayApart) {
  sheet->setMerge(2, 5, 1, 1);
  sheet->setMerge(2, 2, 4, 6);
  // Rows or columns inserted inside a merged range split it and stay unmerged. Rows 2 to 5 become
  // 2 to 3 and 6 to 7, and columns 4 to 6 become 4 and 6 to 7. The moved parts still refuse an
  // overlap, while the gaps at rows 4 to 5 and column 5 can be merged.
  ASSERT_TRUE(sheet->insertRow(4, 5));
  ASSERT_TRUE(sheet->insertCol(5, 5));
  EXPECT_FALSE(sheet->setMerge(7, 7, 1, 1));
  EXPECT_FALSE(sheet->setMerge(2, 2, 7, 7));
  EXPECT_EQ(message(), "range overlaps a merged range");
  EXPECT_TRUE(sheet->setMerge(4, 5, 1, 1));
  EXPECT_TRUE(sheet->setMerge(2, 2, 5, 5));

  // What a removal leaves of a range stays merged, a single cell too.
  ASSERT_TRUE(sheet->removeRow(3, 6));
  // Removing rows 3 to 6 leaves row 2 of the first part, moves row 7 of the second up to row 3,
  // and drops the range at rows 4 to 5 altogether.
  EXPECT_EQ(mergedRanges(*book),
            (std::vector<Bounds>{{2, 2, 1, 1}, {2, 2, 4, 4}, {3, 3, 1, 1}, {2, 2, 6, 7}, {2, 2, 5, 5}}));
  EXPECT_FALSE(sheet->setMerge(2, 3, 5, 5));
}

/// A sheet loaded with the merged ranges A1:F6, F6:G7, which overlaps the first, and J10.
class LoadedMerges : public SheetSettings {
 protected:
  // setMerge refuses overlapping ranges, so the book is saved with one that lies apart,
  // GS1001:GT1002, and its reference is rewritten in the saved bytes.
  LoadedMerges() {
    sheet->setMerge(0, 5, 0, 5);
    sheet->setMerge(1000, 1001, 200, 201);
    sheet->setMerge(9, 9, 9, 9);
    std::string bytes = savedBytes(*book);
    if (isXls()) {
      // The four numbers are 16-bit, low byte first: E8 03 is 1000 and becomes 5. The length of 8
      // is given because a zero byte would otherwise end the string, and an equal length keeps the
      // rest of the file in place.
      replaceFirst(bytes, std::string("\xE8\x03\xE9\x03\xC8\x00\xC9\x00", 8), std::string("\5\0\6\0\5\0\6\0", 8));
    } else {
      Parts parts = unzipped(bytes);
      replaceFirst(parts["xl/worksheets/sheet1.xml"], "GS1001:GT1002", "F6:G7");
      bytes = zipped(parts);
    }
    // The fixture's sheet belongs to the book that is replaced here, so it is fetched again from
    // the loaded one.
    book = loadedBook(family(), bytes);
    sheet = book->getSheet(0);
  }
};
FOR_BOTH_FAMILIES(LoadedMerges);

TEST_P(LoadedMerges, StayAsLoaded) {
  const std::vector<Bounds> loaded{{0, 5, 0, 5}, {5, 6, 5, 6}, {9, 9, 9, 9}};
  ASSERT_EQ(mergedRanges(*book), loaded);
  // F6, at (5, 5), lies in both ranges and reports the one stored first. G7, at (6, 6), lies in
  // the second alone.
  EXPECT_EQ(mergeOver(5, 5), (Bounds{0, 5, 0, 5}));
  EXPECT_EQ(mergeOver(6, 6), (Bounds{5, 6, 5, 6}));
  EXPECT_FALSE(sheet->setMerge(6, 7, 6, 6));
  EXPECT_EQ(message(), "range overlaps a merged range");
  EXPECT_FALSE(sheet->setMerge(0, 0, 0, 0));
  // Merging exactly a range that is already there succeeds, even though it also overlaps F6:G7.
  EXPECT_TRUE(sheet->setMerge(0, 5, 0, 5));
  reload();
  EXPECT_EQ(mergedRanges(*book), loaded);
}

TEST_P(LoadedMerges, TheFirstOfOverlappingRangesWins) {
  // Removes the range that is found for the cell, A1:F6, and leaves F6:G7, which then answers for
  // (5, 5). J10 moves up to index 1.
  EXPECT_TRUE(sheet->delMerge(0, 0));
  reload();
  EXPECT_EQ(sheet->mergeSize(), 2);
  EXPECT_EQ(mergeOver(5, 5), (Bounds{5, 6, 5, 6}));
  EXPECT_EQ(boundsOf([&](auto... out) { sheet->merge(1, out...); }), (Bounds{9, 9, 9, 9}));
}

TEST_P(SheetSettings, LinksReadBackAsGivenAndInOrder) {
  const std::vector<std::string> urls = {"https://example.com/😀?a=1&b=2#top",
                                         "report.xls#'My Sheet'!A1",
                                         "'a#b'!A1",
                                         "mailto:a@example.com",
                                         "Sheet2!B3",
                                         ""};
  // Deleting the first link moves the others down by one, so urls[i] is at index i afterwards. The
  // last, an empty text, must still count as a link.
  sheet->addHyperlink("deleted", 0, 0, 0, 0);
  for (const std::string& url : urls) sheet->addHyperlink(url.c_str(), 2, 5, 0, 3);
  EXPECT_TRUE(sheet->delHyperlink(0));
  reload();
  ASSERT_EQ(sheet->hyperlinkSize(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(link(i), urls[i]);
  EXPECT_EQ(boundsOf([&](auto... out) { sheet->hyperlink(5, out...); }), (Bounds{2, 5, 0, 3}));
}

TEST_P(SheetSettings, APlaceGivenWithItsHashIsStoredAndReadWithoutIt) {
  // Given, and read back before and after a save; a place keeps no "#", as readers would look for a place so named.
  const std::pair<const char*, const char*> cases[] = {
      {"#Other!A1", "Other!A1"},
      {"#'My Sheet'!B2:C3", "'My Sheet'!B2:C3"},
      {"#My Sheet!B2", "My Sheet!B2"},
      {"#Total", "Total"},
      {"#a#b!A1", "a#b!A1"},
      {"Other!A1", "Other!A1"},
      {"book.xlsx#Sheet1!A1", "book.xlsx#Sheet1!A1"},
      {"https://example.com/#Other!A1", "https://example.com/#Other!A1"},
  };
  // The links share cell A1, and each is kept as an entry of its own in the order given.
  for (const auto& [given, read] : cases) sheet->addHyperlink(given, 0, 0, 0, 0);
  for (bool saved : {false, true}) {
    if (saved) reload();
    ASSERT_EQ(sheet->hyperlinkSize(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < sheet->hyperlinkSize(); ++i) EXPECT_EQ(link(i), cases[i].second) << cases[i].first;
  }
}

TEST_P(SheetSettings, ALinkGivenFromItsLastCornerCoversTheSameCells) {
  // The corners are swapped into order, rows 5 and 2 to 2 and 5, columns 3 and 0 to 0 and 3.
  // setMerge refuses such a range instead.
  sheet->addHyperlink("https://example.com/", 5, 2, 3, 0);
  EXPECT_EQ(message(), "ok");
  reload();
  EXPECT_EQ(boundsOf([&](auto... out) { sheet->hyperlink(0, out...); }), (Bounds{2, 5, 0, 3}));
}

TEST_P(SheetSettings, ANameIsCutAndMustBeUnique) {
  const std::string longest(31, 'x');
  book->addSheet(longest.c_str());
  // The name is cut to 31 characters before it is compared, and the comparison ignores case, so
  // forty X clash with the thirty-one x of the other sheet.
  sheet->setName((std::string(40, 'X')).c_str());
  EXPECT_EQ(message(), "book already contains such sheet name");
  // A sheet does not clash with its own name, so a change of case alone goes through.
  sheet->setName("SHEET1");
  EXPECT_STREQ(book->getSheetName(0), "SHEET1");
  sheet->setName(std::string(40, 'y').c_str());
  // A name that is too long sets a warning, but the sheet is renamed all the same.
  EXPECT_EQ(message(), "warning: sheet's name is cut to 31 characters");
  reload();
  EXPECT_EQ(sheet->name(), std::string(31, 'y'));
}

TEST_P(SheetSettings, TheLastVisibleSheetIsNotDeleted) {
  book->addSheet("Second")->setHidden(SHEETSTATE_HIDDEN);
  book->addSheet("Third")->setHidden(SHEETSTATE_VERYHIDDEN);
  // The two hidden sheets do not count as visible, so the first must stay. Deleting the hidden one
  // at index 1 is allowed.
  EXPECT_FALSE(book->delSheet(0));
  EXPECT_EQ(message(), "a workbook must contain at least one visible worksheet");
  EXPECT_EQ(book->sheetCount(), 3);
  EXPECT_TRUE(book->delSheet(1));
  EXPECT_STREQ(book->getSheetName(0), sheet->name());
  EXPECT_EQ(book->sheetCount(), 2);
}

TEST_P(SheetSettings, HidingTheActiveSheetActivatesTheNextVisibleOne) {
  book->addSheet("Second")->setHidden(SHEETSTATE_HIDDEN);
  book->addSheet("Third");
  // Second is hidden, so the search for a new active sheet passes over it and ends at index 2.
  // Hiding the sheet further does not move it again.
  EXPECT_TRUE(sheet->setHidden(SHEETSTATE_HIDDEN));
  EXPECT_TRUE(sheet->setHidden(SHEETSTATE_VERYHIDDEN));
  reload();
  EXPECT_EQ(sheet->hidden(), SHEETSTATE_VERYHIDDEN);
  EXPECT_EQ(book->activeSheet(), 2);
}

TEST_P(SheetSettings, ALoadOfOneHiddenSheetShowsItAndMakesItActive) {
  book->addSheet("Hidden")->setHidden(SHEETSTATE_HIDDEN);
  book->addSheet("Deep")->setHidden(SHEETSTATE_VERYHIDDEN);
  book->addSheet("Shown");
  // The active index 3 does not exist in a book loaded with one sheet, so each load has to set it
  // back to 0.
  book->setActiveSheet(3);
  const std::string file = folder / ("book." + extensionOf(family()));
  const std::string bytes = savedBytes(*book);
  writeFile(file, bytes);
  const std::string temporary = folder / "temporary";
  // Four ways to load a single sheet: from a file, from a file with a limit on the rows, from a
  // file with a temporary path, and from bytes in memory.
  const std::array<std::function<bool(IBookT<char>&, int)>, 4> routes = {
      [&](IBookT<char>& loaded, int index) { return loaded.loadSheet(file.c_str(), index, nullptr); },
      [&](IBookT<char>& loaded, int index) { return loaded.loadPartially(file.c_str(), index, 0, 1, nullptr); },
      [&](IBookT<char>& loaded, int index) { return loaded.loadSheet(file.c_str(), index, temporary.c_str()); },
      [&](IBookT<char>& loaded, int index) {
        return loaded.loadRaw(bytes.data(), static_cast<unsigned>(bytes.size()), index, -1, 3);
      }};
  for (int index = 0; index < 4; ++index) {
    for (size_t route = 0; route < routes.size(); ++route) {
      SCOPED_TRACE(testing::Message() << "sheet " << index << ", route " << route);
      // The same book takes the sixteen loads one after another. Each must replace what the one
      // before left, or the count of sheets would not stay at 1.
      ASSERT_TRUE(routes[route](*book, index)) << message();
      EXPECT_EQ(message(), "ok");
      EXPECT_EQ(book->sheetCount(), 1);
      EXPECT_EQ(book->activeSheet(), 0);
      EXPECT_EQ(book->getSheet(0)->hidden(), SHEETSTATE_VISIBLE);
      // The loaded sheet is the only one, so it cannot be hidden again.
      EXPECT_FALSE(book->getSheet(0)->setHidden(SHEETSTATE_HIDDEN));
      // A save and a load show that the visible state and the active index reach the file, and do
      // not hold in memory alone.
      const BookPtr<> again = reloaded(*book);
      EXPECT_EQ(again->getSheet(0)->hidden(), SHEETSTATE_VISIBLE);
      EXPECT_EQ(again->activeSheet(), 0);
    }
  }
}

TEST_P(SheetSettings, AutoFitMeasuresTheAreaUpToItsLastRow) {
  IFormatT<char>* format = book->addFormat();
  sheet->writeStr(0, 1, "x", format);
  sheet->writeStr(1, 1, "a text of some thirty letters", format);
  sheet->writeStr(2, 1, std::string(100, 'x').c_str(), format);
  sheet->writeStr(1, 2, std::string(100, 'x').c_str(), format);
  const double untouched = sheet->colWidth(2);
  // The arguments are the first row and column, then the last row and column. Rows 0 to 1 of
  // column 1 are measured, so the 29 letters set the width, between 20 and 30, and the 100
  // characters in row 2 and in column 2 have no effect.
  sheet->setAutoFitArea(0, 0, 1, 1);
  EXPECT_NEAR(sheet->colWidth(1), 25, 5);
  EXPECT_EQ(sheet->colWidth(2), untouched);
}

TEST_P(SheetSettings, AddressesConvertBothWays) {
  // Row 2 is written as 3 and, not being relative, gets the $. Column 27 comes after the 26 single
  // letters and Z's successor AA, which gives AB.
  EXPECT_STREQ(sheet->rowColToAddr(2, 27, false, true), "AB$3");
  int row = 0, col = 0;
  // Both flags start as the opposite of what is expected, so the check fails if the call does not
  // store them.
  bool rowRelative = false, colRelative = true;
  sheet->addrToRowCol("$C5", &row, &col, &rowRelative, &colRelative);
  EXPECT_EQ(std::tuple(row, col, rowRelative, colRelative), std::tuple(4, 2, true, false));
}

TEST_P(SheetSettings, WideCallersGetTheSameTexts) {
  const auto wide = newBook<wchar_t>(family());
  ISheetT<wchar_t>* written = wide->addSheet(L"Sheet1");
  written->setName(L"Blätter");
  written->setFooter(L"😀 &P", 0.5);
  written->addHyperlink(L"é.xls#A1", 0, 0, 0, 0);
  // The reloaded book has to stay in a variable, because the sheet and the texts read below belong
  // to it.
  const auto loaded = reloaded(*wide);
  ISheetT<wchar_t>* read = loaded->getSheet(0);
  EXPECT_STREQ(read->name(), L"Blätter");
  EXPECT_STREQ(read->footer(), L"😀 &P");
  EXPECT_STREQ(read->hyperlink(0, nullptr, nullptr, nullptr, nullptr), L"é.xls#A1");
}

}  // namespace
}  // namespace celvo::test
