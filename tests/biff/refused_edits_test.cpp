// Edits that a binary sheet refuses whole: values that no reader takes, and changes that the save of a chart or macro
// sheet, which the book keeps as it was loaded, would drop.

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

#include "biff/sheet_fixture.h"

namespace celvo::test {
namespace {

// Both are passed to setters as values that are not finite; most refuse them, but a column width
// treats the two differently.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// The refusal expected for edits of a chart or macro sheet.
constexpr char notSupported[] = "function is not supported for xls files";

/// All that the getters of a sheet tell, as one text.
std::string settingsOf(ISheetT<char>& sheet) {
  std::ostringstream out;
  // The start values make an output that a getter leaves alone print the same in each call, so two
  // texts of an unchanged sheet are equal.
  int a = -9, b = -9, c = -9, d = -9;
  // Operands of << are evaluated from left to right, so a getter that fills a and b runs before
  // they are printed. Some values stand without a space between them, which is enough for a text
  // that is compared and not parsed.
  out << sheet.zoom() << ' ' << sheet.printZoom() << ' ' << sheet.getPrintFit(&a, &b) << a << b << ' '
      << sheet.landscape() << sheet.paper() << ' ' << utf8(sheet.header()) << '|' << utf8(sheet.footer()) << ' '
      << sheet.headerMargin() << ' ' << sheet.footerMargin() << ' ' << sheet.marginLeft() << ' ' << sheet.marginRight()
      << ' ' << sheet.marginTop() << ' ' << sheet.marginBottom() << ' ' << sheet.hCenter() << sheet.vCenter()
      << sheet.printGridlines() << sheet.printRowCol() << sheet.displayGridlines() << sheet.rightToLeft()
      << sheet.protect() << sheet.groupSummaryBelow() << sheet.groupSummaryRight() << ' ' << sheet.tabColor() << ' '
      << sheet.getTabColor(&a, &b, &c) << ' ';
  sheet.getTopLeftView(&a, &b);
  out << a << b << ' ' << sheet.getActiveCell(&a, &b) << ' ' << sheet.splitInfo(&a, &b) << ' ';
  // Three rows and columns stand for the rest, with the cells on their diagonal. An edit aimed at
  // the grid has to touch one of them to be noticed here; otherwise the comparison of the saved
  // file has to catch it.
  for (const int line : {0, 1, 2}) {
    out << sheet.colWidth(line) << sheet.colHidden(line) << ' ' << sheet.rowHeight(line) << sheet.rowHidden(line) << ' '
        << sheet.cellType(line, line) << ' ';
  }
  out << sheet.readNum(0, 0) << ' ' << sheet.getHorPageBreakSize() << sheet.getVerPageBreakSize()
      << sheet.hyperlinkSize() << sheet.mergeSize() << sheet.pictureSize() << ' ' << sheet.lastRow() << sheet.lastCol();
  for (int index = 0; index < sheet.hyperlinkSize(); ++index) {
    out << ' ' << utf8(sheet.hyperlink(index, &a, &b, &c, &d)) << a << b << c << d;
  }
  return out.str();
}

/// An edit that is to be refused; `call` returns what the operation returns, and false for one without a result.
struct Refused {
  // Names the operation in the output of a failed check.
  const char* name;
  std::string message;
  std::function<bool(ISheetT<char>&)> call;
};

class RefusedEdits : public SheetRecordsTest {
 protected:
  /// Each edit fails with its message, and neither the sheet nor the saved file changes.
  void expectRefused(const std::vector<Refused>& edits) {
    // The sheet's text is compared after each edit, so a change is pinned to the edit that made
    // it. The file is compared once at the end, which also covers what the getters do not tell and
    // relies on two saves of an unchanged book giving equal bytes.
    const std::string before = settingsOf(*sheet);
    const std::string file = savedBytes(*book);
    for (const Refused& edit : edits) {
      // Without this reset, the message of the edit before could pass for that of an edit that
      // fails silently, since neighbouring edits often share a message.
      sheet->getHorPageBreakSize();  // leaves "ok"
      EXPECT_FALSE(edit.call(*sheet)) << edit.name;
      // The message has to be read before settingsOf runs, as the getters called there set it
      // anew.
      EXPECT_EQ(message(), edit.message) << edit.name;
      EXPECT_EQ(settingsOf(*sheet), before) << edit.name;
    }
    EXPECT_TRUE(savedBytes(*book) == file);
  }
};

// Wraps a setter that returns nothing. The comma runs it and yields false, so the result check in
// expectRefused passes and the message alone tells whether the value was refused.
template <class Setter>
Refused refusedValue(const char* name, const char* message, Setter setter) {
  return {name, message, [setter](ISheetT<char>& sheet) { return (setter(sheet), false); }};
}

TEST_F(RefusedEdits, ValuesThatNoReaderTakesChangeNothing) {
  // Gives the sheet settings other than the defaults, so that a refused call which resets a value
  // is noticed as well as one that stores the new value.
  sheet->writeNum(0, 0, 7);
  sheet->setZoom(80);
  sheet->setPrintFit(2, 3);
  sheet->setCol(1, 1, 20);
  sheet->setHeader("head", 0.25);
  sheet->setMarginLeft(1.5);
  const char* zoom = "zoom must be in range 10-400";
  const char* finite = "number must be finite";
  const char* errorValue = "unknown error value";
  std::vector<Refused> edits;
  // The last code is a valid one plus 0x100: cut to a byte it would be accepted, so the check has
  // to look at the whole int. The lambdas copy the code because they run after the loop has ended.
  for (const int code : {0x63, 300, -5, 0x2B, 0x100 + ERRORTYPE_NA}) {
    edits.push_back(
        {"writeError", errorValue, [=](auto& s) { return s.writeError(0, 0, static_cast<ErrorType>(code)); }});
    // The error code goes in as the last argument, so writeBool is held to the same set of codes
    // as writeError.
    edits.push_back({"writeBool", errorValue, [=](auto& s) { return s.writeBool(0, 0, true, nullptr, code); }});
  }
  // 9 and 401 lie just outside the range, and 65536 + 100 would become a valid 100 if it were cut
  // to 16 bits first.
  for (const int percent : {0, -5, 9, 401, 65536 + 100}) {
    edits.push_back(refusedValue("setZoom", zoom, [=](auto& s) { s.setZoom(percent); }));
    edits.push_back(refusedValue("setPrintZoom", zoom, [=](auto& s) { s.setPrintZoom(percent); }));
  }
  // The limits hold for each of the two numbers on its own. 32768 is one too many, and 70000 cut
  // to 16 bits would be 4464, which is in range.
  for (const auto& pages : {std::pair{-1, 1}, {1, 32768}, {70000, 1}}) {
    edits.push_back(refusedValue("setPrintFit", "pages must be in range 0-32767",
                                 [=](auto& s) { s.setPrintFit(pages.first, pages.second); }));
  }
  const char* margin = "margin must be at least 0 and less than 49";
  // Values that are not finite get a message of their own, so that check has to come before the
  // one for the range. The bound of 49 is itself refused.
  const std::pair<double, const char*> margins[] = {{nan, finite},   {inf, finite},  {-inf, finite},
                                                    {-0.01, margin}, {49.0, margin}, {1e10, margin}};
  for (const auto& entry : margins) {
    const double value = entry.first;
    const char* expected = entry.second;
    edits.push_back(refusedValue("setMarginLeft", expected, [=](auto& s) { s.setMarginLeft(value); }));
    edits.push_back(refusedValue("setMarginRight", expected, [=](auto& s) { s.setMarginRight(value); }));
    edits.push_back(refusedValue("setMarginTop", expected, [=](auto& s) { s.setMarginTop(value); }));
    edits.push_back(refusedValue("setMarginBottom", expected, [=](auto& s) { s.setMarginBottom(value); }));
    // Text and margin arrive in one call, and a bad margin has to keep the text out too: the
    // header must stay "head".
    edits.push_back({"setHeader", expected, [=](auto& s) { return s.setHeader("new", value); }});
    edits.push_back({"setFooter", expected, [=](auto& s) { return s.setFooter(nullptr, value); }});
  }
  // A width that is no number is refused, while an infinite one is accepted, as the next test
  // shows.
  edits.push_back({"setCol", finite, [](auto& s) { return s.setCol(1, 2, nan); }});
  expectRefused(edits);
}

TEST_F(RefusedEdits, TheLimitsOfValuesStand) {
  // The values at the ends of the ranges are set here and read back after a reload, so they have
  // to survive the file as well as the setters.
  sheet->setZoom(10);
  sheet->setPrintZoom(400);
  // Infinity and 300 are both above the widest column and are cut to the same width, about 255,
  // instead of being refused.
  sheet->setCol(0, 0, inf);
  sheet->setCol(1, 1, 300);
  // A row height that is no number fails, but with the message for a height that is too big.
  EXPECT_FALSE(sheet->setRow(0, nan));
  EXPECT_EQ(message(), "height is too big");
  // 0 is a valid number of pages and has to come back as 0.
  sheet->setPrintFit(0, 32767);
  sheet->setMarginLeft(0);
  sheet->setMarginBottom(48.99);
  EXPECT_TRUE(sheet->setFooter("foot", 48.99));
  reload();
  EXPECT_EQ(std::pair(sheet->marginLeft(), sheet->marginBottom()), std::pair(0.0, 48.99));
  EXPECT_EQ(sheet->footerMargin(), 48.99);
  int pages[2] = {};
  EXPECT_TRUE(sheet->getPrintFit(&pages[0], &pages[1]));
  EXPECT_EQ(std::pair(pages[0], pages[1]), std::pair(0, 32767));
  EXPECT_EQ(std::pair(sheet->zoom(), sheet->printZoom()), std::pair(10, 400));
  EXPECT_EQ(sheet->colWidth(0), sheet->colWidth(1));
  EXPECT_NEAR(sheet->colWidth(0), 255, 1);
}

TEST_F(RefusedEdits, ALinksCornersAreOrdered) {
  // The arguments are the first and last row, then the first and last column, both pairs given
  // backwards. They come back as rows 1 to 5 and columns 0 to 3.
  sheet->addHyperlink("a.xls", 5, 1, 3, 0);
  reload();
  int corners[4] = {};
  EXPECT_STREQ(sheet->hyperlink(0, &corners[0], &corners[1], &corners[2], &corners[3]), "a.xls");
  EXPECT_EQ(std::vector(corners, corners + 4), (std::vector{1, 5, 0, 3}));
}

/// What a chart or macro sheet refuses: every change that its save would drop.
std::vector<Refused> sheetEdits() {
  const auto edit = [](const char* name, auto call) {
    // The callable is copied into the entry, as the list outlives this function.
    return Refused{name, notSupported, [call](ISheetT<char>& sheet) { return call(sheet); }};
  };
  // For operations without a result, where just the message can show the refusal.
  const auto voidEdit = [](const char* name, auto call) { return refusedValue(name, notSupported, call); };
  return {
      edit("writeNum", [](auto& s) { return s.writeNum(0, 0, 1); }),
      edit("writeStr", [](auto& s) { return s.writeStr(0, 0, "a"); }),
      edit("writeError", [](auto& s) { return s.writeError(0, 0, ERRORTYPE_NA); }),
      edit("writeFormula", [](auto& s) { return s.writeFormula(0, 0, "1"); }),
      voidEdit("setCellFormat", [](auto& s) { s.setCellFormat(0, 0, nullptr); }),
      voidEdit("writeComment", [](auto& s) { s.writeComment(0, 0, "a", "b", 100, 50); }),
      edit("setCol", [](auto& s) { return s.setCol(1, 2, 20); }),
      edit("setCol fitted", [](auto& s) { return s.setCol(1, 2, -1); }),
      edit("setRow", [](auto& s) { return s.setRow(1, 20); }),
      edit("setRowHidden", [](auto& s) { return s.setRowHidden(1, true); }),
      edit("setColHidden", [](auto& s) { return s.setColHidden(1, true); }),
      voidEdit("setDefaultRowHeight", [](auto& s) { s.setDefaultRowHeight(20); }),
      edit("groupRows", [](auto& s) { return s.groupRows(1, 2, true); }),
      edit("groupCols", [](auto& s) { return s.groupCols(1, 2, true); }),
      voidEdit("setGroupSummaryBelow", [](auto& s) { s.setGroupSummaryBelow(false); }),
      voidEdit("setGroupSummaryRight", [](auto& s) { s.setGroupSummaryRight(false); }),
      voidEdit("setAutoFitArea", [](auto& s) { s.setAutoFitArea(0, 0, -1, -1); }),
      edit("setMerge", [](auto& s) { return s.setMerge(1, 2, 1, 2); }),
      voidEdit("setPicture2", [](auto& s) { s.setPicture2(1, 1, 0, 10, 10, 0, 0, POSITION_TWOCELL); }),
      edit("setHorPageBreak", [](auto& s) { return s.setHorPageBreak(3, true); }),
      edit("setVerPageBreak", [](auto& s) { return s.setVerPageBreak(3, true); }),
      voidEdit("split", [](auto& s) { s.split(2, 1); }),
      edit("clear", [](auto& s) { return s.clear(0, 5, 0, 5); }),
      edit("insertRow", [](auto& s) { return s.insertRow(1, 2); }),
      edit("insertCol", [](auto& s) { return s.insertCol(1, 2); }),
      edit("removeRow", [](auto& s) { return s.removeRow(1, 2); }),
      edit("removeCol", [](auto& s) { return s.removeCol(1, 2); }),
      edit("copyCell", [](auto& s) { return s.copyCell(0, 0, 1, 1); }),
      voidEdit("setDisplayGridlines", [](auto& s) { s.setDisplayGridlines(false); }),
      voidEdit("setPrintGridlines", [](auto& s) { s.setPrintGridlines(true); }),
      voidEdit("setZoom", [](auto& s) { s.setZoom(50); }),
      voidEdit("setPrintZoom", [](auto& s) { s.setPrintZoom(50); }),
      voidEdit("setPrintFit", [](auto& s) { s.setPrintFit(2, 2); }),
      voidEdit("setLandscape", [](auto& s) { s.setLandscape(true); }),
      voidEdit("setPaper", [](auto& s) { s.setPaper(PAPER_A4); }),
      edit("setHeader", [](auto& s) { return s.setHeader("head", 0.3); }),
      edit("setFooter", [](auto& s) { return s.setFooter("foot", 0.3); }),
      voidEdit("setHCenter", [](auto& s) { s.setHCenter(true); }),
      voidEdit("setVCenter", [](auto& s) { s.setVCenter(true); }),
      voidEdit("setMarginLeft", [](auto& s) { s.setMarginLeft(2); }),
      voidEdit("setMarginRight", [](auto& s) { s.setMarginRight(2); }),
      voidEdit("setMarginTop", [](auto& s) { s.setMarginTop(2); }),
      voidEdit("setMarginBottom", [](auto& s) { s.setMarginBottom(2); }),
      voidEdit("setPrintRowCol", [](auto& s) { s.setPrintRowCol(true); }),
      voidEdit("addHyperlink", [](auto& s) { s.addHyperlink("a.xls", 0, 0, 0, 0); }),
      voidEdit("setProtect", [](auto& s) { s.setProtect(true, "secret", ENHANCEDPROTECTION_SORT); }),
      voidEdit("setTopLeftView", [](auto& s) { s.setTopLeftView(3, 3); }),
      voidEdit("setRightToLeft", [](auto& s) { s.setRightToLeft(true); }),
      voidEdit("setTabColor", [](auto& s) { s.setTabColor(COLOR_RED); }),
      voidEdit("setTabColor rgb", [](auto& s) { s.setTabColor(1, 2, 3); }),
      edit("addIgnoredError", [](auto& s) { return s.addIgnoredError(0, 0, 1, 1, IGNOREDERROR_EVALERROR); }),
      voidEdit("setActiveCell", [](auto& s) { s.setActiveCell(2, 2); }),
  };
}

class KeptSubstreams : public RefusedEdits, public testing::WithParamInterface<const char*> {
 protected:
  // The parameter is the body of the sheet's BOF, which makes it a chart or a macro sheet. The
  // fatal check stops a test whose file did not load, before it uses the sheet. The added sheet
  // stays visible when a test hides the first one.
  void SetUp() override {
    ASSERT_EQ(load({hexRecord(RecordId{0x0999}, "AA")}, -1, -1, GetParam()), "ok");
    book->addSheet("Data");
  }
};
// The names follow the order of the values: index 0 is the chart sheet, the other the macro sheet.
INSTANTIATE_TEST_SUITE_P(, KeptSubstreams, testing::Values("0006 2000 0000 0000", "0006 4000 0000 0000"),
                         [](const auto& info) { return info.index == 0 ? "Chart" : "Macro"; });

// Runs the whole list against each kind, including the comparison of the saved file before and
// after.
TEST_P(KeptSubstreams, RefuseEveryChangeThatTheirSaveWouldDrop) { expectRefused(sheetEdits()); }

/// The records of the first sheet, from its BOF to its EOF.
Records firstSubstream(const Records& records) {
  // Takes the records up to and including the first EOF. The list has to begin with the sheet's
  // BOF and must hold an EOF, since adding 1 to the end iterator is not allowed.
  return {records.begin(), std::ranges::find(records, RecordId::Eof, &Biff::id) + 1};
}

TEST_P(KeptSubstreams, TakeWhatTheBookSaves) {
  // Taken before the edits, to be compared with the substream after a save, a reload and another
  // save.
  const std::vector<std::string> substream = describe(firstSubstream(saved()));
  // The name, the hidden state, the named range and the print area are kept in the globals of the
  // book and not in the sheet's substream, so they can change while the sheet's own records are
  // written back as they were loaded.
  sheet->setName("Renamed");
  EXPECT_TRUE(sheet->setHidden(SHEETSTATE_HIDDEN));
  EXPECT_TRUE(sheet->setNamedRange("Place", 0, 1, 0, 1, SCOPE_WORKBOOK, false));
  sheet->setPrintArea(0, 3, 0, 3);
  // setPrintArea returns nothing, so its success is read from the message, before reload and the
  // getters replace it.
  EXPECT_EQ(message(), "ok");
  reload();
  EXPECT_STREQ(sheet->name(), "Renamed");
  EXPECT_EQ(sheet->hidden(), SHEETSTATE_HIDDEN);
  EXPECT_TRUE(sheet->getNamedRange("Place", nullptr, nullptr, nullptr, nullptr, SCOPE_WORKBOOK, nullptr));
  EXPECT_TRUE(sheet->printArea(nullptr, nullptr, nullptr, nullptr));
  // The edits reached the file, as the checks above show, and still left the sheet's records as
  // they were.
  EXPECT_EQ(describe(firstSubstream(saved())), substream);
}

}  // namespace
}  // namespace celvo::test
