// An array formula or a data table over several cells stays whole under every edit, or the edit is refused.

#include <functional>

#include "sheet_fixture.h"

namespace celvo::test {
namespace {

// Compared as a whole text, so an edit that fails for some other reason does not count as refused.
constexpr char partOfArray[] = "can't change part of an array formula";

// Zero-based, with both ends included: {1, 3, 1, 1} is B2:B4.
struct Area {
  int rowFirst;
  int rowLast;
  int colFirst;
  int colLast;

  // True only for more than one row. Edits of rows can cut only such a block: inserting at the
  // single row of B2:D2 would push the block down whole, which is allowed. `hasCols` is the same
  // for columns.
  bool hasRows() const { return rowLast > rowFirst; }
  bool hasCols() const { return colLast > colFirst; }
};

// Works for columns 0 to 25 only, as it makes a single letter; (1, 1) gives "B2".
std::string addressOf(int row, int col) {
  return std::string(1, static_cast<char>('A' + col)) + std::to_string(row + 1);
}

/// A block of each kind and shape, with its formula in the top-left cell and its results in all others.
struct Block {
  const char* name;
  Area area;
  const char* formula;
};

// Each `area` must match the `ref` in its formula, since the edits aim at the one and the loader
// reads the other. Tests below pick blocks 0, 2 and 3 by index, so a new entry belongs at the end.
const Block blocks[] = {
    {"column", {1, 3, 1, 1}, "<f t='array' ref='B2:B4'>1+2</f>"},
    {"row", {1, 1, 1, 3}, "<f t='array' ref='B2:D2'>1+2</f>"},
    {"block", {1, 2, 1, 2}, "<f t='array' ref='B2:C3'>1+2</f>"},
    {"data table", {1, 2, 1, 2}, "<f t='dataTable' ref='B2:C3' dt2D='0' dtr='0' r1='A1'/>"},
};

class XmlArrays : public XmlSheetTest {
 protected:
  /// A1 holds 7; the block's cells hold 3.
  void loadBlock(const Block& block) {
    // A1 lies outside all the blocks. It is the source of the copies onto a block and the input
    // cell of the data table.
    std::string rows = "<row r='1'><c r='A1'><v>7</v></c></row>";
    for (int row = block.area.rowFirst; row <= block.area.rowLast; ++row) {
      rows += "<row r='" + std::to_string(row + 1) + "'>";
      for (int col = block.area.colFirst; col <= block.area.colLast; ++col) {
        // As in a real file, only the top-left cell carries the formula; the others hold bare
        // results and belong to the block only through its `ref`.
        const bool isMaster = row == block.area.rowFirst && col == block.area.colFirst;
        rows += "<c r='" + addressOf(row, col) + "'>" + (isMaster ? block.formula : "") + "<v>3</v></c>";
      }
      rows += "</row>";
    }
    loadRows(rows);
  }

  /// The `ref` of each formula in the saved sheet, in order.
  std::vector<std::string> savedRefs() {
    std::vector<std::string> refs;
    const std::string xml = saved();
    // The search text is six characters long with its space and quote, hence the 6: from "
    // ref='B2:C3'" the part between the quotes is kept. This counts on formulas being the only
    // elements with a `ref` in the text that `saved` returns.
    for (size_t at = xml.find(" ref='"); at != std::string::npos; at = xml.find(" ref='", at + 1)) {
      refs.push_back(xml.substr(at + 6, xml.find('\'', at + 6) - at - 6));
    }
    return refs;
  }
};

// Runs every edit on every block it suits, each time on a freshly loaded sheet. The message must
// be the refusal, and all saved parts must equal those from before, so an edit that fails halfway
// through its work is caught too.
TEST_F(XmlArrays, AnEditOfPartOfABlockIsRefusedAndChangesNothing) {
  using Edit = std::function<bool(ISheetT<char>&, const Area&)>;
  // Captured by reference, because the table is built before any string exists. The loop sets it
  // anew after each load, and the lambda then sees the string of that round.
  IRichStringT<char>* richString = nullptr;
  const struct {
    const char* name;
    Edit edit;
    // Null means that the edit cuts a block of any shape. Otherwise the block is skipped when this
    // returns false.
    bool (Area::*applies)() const = nullptr;
  } edits[] = {
      {"number into a result", [](auto& s, auto& a) { return s.writeNum(a.rowLast, a.colLast, 9); }},
      {"number into the formula", [](auto& s, auto& a) { return s.writeNum(a.rowFirst, a.colFirst, 9); }},
      {"text", [](auto& s, auto& a) { return s.writeStr(a.rowLast, a.colLast, "x"); }},
      {"text into the formula", [](auto& s, auto& a) { return s.writeStr(a.rowFirst, a.colFirst, "x"); }},
      {"rich text", [&](auto& s, auto& a) { return s.writeRichStr(a.rowLast, a.colLast, richString); }},
      {"text as a number",
       [](auto& s, auto& a) { return s.writeStr(a.rowLast, a.colLast, "9", nullptr, CELLTYPE_NUMBER); }},
      {"blank", [](auto& s, auto& a) { return s.writeBlank(a.rowLast, a.colLast, nullptr); }},
      {"boolean", [](auto& s, auto& a) { return s.writeBool(a.rowLast, a.colLast, true); }},
      {"error", [](auto& s, auto& a) { return s.writeError(a.rowLast, a.colLast, ERRORTYPE_NA); }},
      {"formula into a result", [](auto& s, auto& a) { return s.writeFormula(a.rowLast, a.colLast, "=5"); }},
      {"formula into the formula", [](auto& s, auto& a) { return s.writeFormula(a.rowFirst, a.colFirst, "=5"); }},
      {"cached formula", [](auto& s, auto& a) { return s.writeFormulaNum(a.rowFirst, a.colFirst, "=5", 5); }},
      {"array formula into a result", [](auto& s, auto& a) { return s.writeFormula(a.rowLast, a.colLast, "{=5}"); }},
      {"copy onto a result", [](auto& s, auto& a) { return s.copyCell(0, 0, a.rowLast, a.colLast); }},
      {"copy onto the formula", [](auto& s, auto& a) { return s.copyCell(0, 0, a.rowFirst, a.colFirst); }},
      {"copy of the formula onto a result",
       [](auto& s, auto& a) { return s.copyCell(a.rowFirst, a.colFirst, a.rowLast, a.colLast); }},
      {"clear a result", [](auto& s, auto& a) { return s.clear(a.rowLast, a.rowLast, a.colLast, a.colLast); }},
      {"clear the formula", [](auto& s, auto& a) { return s.clear(a.rowFirst, a.rowFirst, a.colFirst, a.colFirst); }},
      {"clear across its edge",
       [](auto& s, auto& a) { return s.clear(a.rowLast, a.rowLast + 5, a.colLast, a.colLast + 5); }},
      {"merge across its edge",
       [](auto& s, auto& a) { return s.setMerge(a.rowLast, a.rowLast + 1, a.colLast, a.colLast + 1); }},
      {"insert a row inside", [](auto& s, auto& a) { return s.insertRow(a.rowLast, a.rowLast + 1); }, &Area::hasRows},
      {"insert a column inside", [](auto& s, auto& a) { return s.insertCol(a.colLast, a.colLast); }, &Area::hasCols},
      {"remove its last row", [](auto& s, auto& a) { return s.removeRow(a.rowLast, a.rowLast + 2); }, &Area::hasRows},
      {"remove its first row", [](auto& s, auto& a) { return s.removeRow(0, a.rowFirst); }, &Area::hasRows},
      {"remove a column", [](auto& s, auto& a) { return s.removeCol(a.colLast, a.colLast); }, &Area::hasCols},
      {"remove its first column", [](auto& s, auto& a) { return s.removeCol(0, a.colFirst); }, &Area::hasCols},
  };
  for (const Block& block : blocks) {
    for (const auto& [name, edit, applies] : edits) {
      if (applies && !(block.area.*applies)()) continue;
      loadBlock(block);
      // Made before the snapshot, so that anything the new string adds to the saved parts is in
      // both sides of the comparison.
      richString = book->addRichString();
      const Parts before = savedParts(*book);
      EXPECT_EQ(refusal(edit(*sheet, block.area)), partOfArray) << block.name << ": " << name;
      EXPECT_EQ(savedParts(*book), before) << block.name << ": " << name;
    }
  }
}

// Counterpart of the test above: these edits take in the whole block or none of it, so they
// succeed. Inserting rows 1 to 2 above B2:C3, for example, moves it by two rows to B4:C5.
TEST_F(XmlArrays, AnEditOfAWholeBlockKeepsItWholeOrRemovesIt) {
  const Area area{1, 2, 1, 2};
  const struct {
    const char* name;
    std::function<bool(ISheetT<char>&)> edit;
    // The areas expected after the edit; an empty list means that the block is gone. The copied
    // formula adds "F6", an array of one cell, and not a second block of two by two.
    std::vector<std::string> refs;
  } edits[] = {
      {"insert rows above", [](auto& s) { return s.insertRow(1, 2); }, {"B4:C5"}},
      {"insert a row below", [](auto& s) { return s.insertRow(3, 3); }, {"B2:C3"}},
      {"insert columns before", [](auto& s) { return s.insertCol(0, 1); }, {"D2:E3"}},
      {"remove a row above", [](auto& s) { return s.removeRow(0, 0); }, {"B1:C2"}},
      {"remove a column before", [](auto& s) { return s.removeCol(0, 0); }, {"A2:B3"}},
      {"remove its rows", [](auto& s) { return s.removeRow(1, 2); }, {}},
      {"remove its columns and more", [](auto& s) { return s.removeCol(0, 5); }, {}},
      {"clear it", [](auto& s) { return s.clear(1, 2, 1, 2); }, {}},
      {"clear around it", [](auto& s) { return s.clear(0, 9, 0, 9); }, {}},
      {"merge around it", [](auto& s) { return s.setMerge(0, 3, 0, 3); }, {"B2:C3"}},
      {"write a new array formula", [](auto& s) { return s.writeFormula(1, 1, "{=SUM(A1)}"); }, {"B2:C3"}},
      {"write beside it", [](auto& s) { return s.writeNum(3, 2, 1) && s.writeNum(1, 3, 1); }, {"B2:C3"}},
      {"copy its formula elsewhere", [](auto& s) { return s.copyCell(1, 1, 5, 5); }, {"B2:C3", "F6"}},
  };
  for (const auto& [name, edit, refs] : edits) {
    loadBlock(blocks[2]);
    EXPECT_EQ(refusal(edit(*sheet)), "(succeeded)") << name;
    EXPECT_EQ(savedRefs(), refs) << name;
    // The second check shows that the areas also survive being written to a file and read back.
    reload();
    EXPECT_EQ(savedRefs(), refs) << name << ", after a reload";
  }
  // A formula in braces written to the top-left cell replaces the array's formula and keeps its
  // area, whereas the plain "=5" in the test above is refused there. The old results must go,
  // since they belong to 1+2: the cells stay, but without values.
  loadBlock(blocks[2]);
  sheet->writeFormula(area.rowFirst, area.colFirst, "{=SUM(A1)}");
  EXPECT_TRUE(contains(saved(),
                       "<c r='B2'><f t='array' ref='B2:C3'>SUM(A1)</f></c><c r='C2'/></row>"
                       "<row r='3'><c r='B3'/><c r='C3'/></row>"))
      << "no result of the old formula stays";
  // A data table is stricter than an array: even a formula in braces in its first cell is refused.
  loadBlock(blocks[3]);
  EXPECT_EQ(refusal(sheet->writeFormula(area.rowFirst, area.colFirst, "{=5}")), partOfArray) << "a data table";
}

// A copied result becomes a plain value and a copied formula an array of one cell. Neither may
// carry the extent of the block it came from.
TEST_F(XmlArrays, CopiesOfItsCellsClaimNoOtherCell) {
  loadBlock(blocks[0]);
  sheet->copyCell(2, 1, 5, 5);
  sheet->copyCell(1, 1, 5, 6);
  EXPECT_TRUE(contains(saved(), "<c r='F6'><v>3</v></c><c r='G6'><f t='array' ref='G6'>1+2</f><v>3</v></c>"));
  // Writes to G7, right under the copy in G6. Had the copy kept the three rows of B2:B4, it would
  // cover G6:G8 and this write would be refused.
  EXPECT_TRUE(sheet->writeNum(6, 6, 1));

  loadBlock(blocks[3]);
  // The first cell of a data table leaves only its value behind, with no formula at all.
  sheet->copyCell(1, 1, 5, 5);
  EXPECT_TRUE(contains(saved(), "<c r='F6'><v>3</v></c>"));

  // A copied sheet has blocks of its own. Clearing the block in the copy must leave the block of
  // the first sheet in force, which the last line checks with the same cell, C3.
  ISheetT<char>* copy = book->addSheet("Copy", sheet);
  EXPECT_EQ(refusal(copy->writeNum(2, 2, 1)), partOfArray) << "a copy of the sheet";
  EXPECT_TRUE(copy->clear(1, 2, 1, 2));
  EXPECT_EQ(refusal(sheet->writeNum(2, 2, 1)), partOfArray) << "the sheet that was copied";
}

// The array fills the last two rows of the sheet, as 1048576 is the row limit of the format. One
// row more at the top would push its second row out, so the error is about the row and not about
// the array.
TEST_F(XmlArrays, AnInsertionThatWouldPushPartOfABlockOffTheSheetIsRefused) {
  loadRows("<row r='1048575'><c r='B1048575'><f t='array' ref='B1048575:B1048576'>1+2</f></c></row>");
  const std::string before = saved();
  EXPECT_EQ(refusal(sheet->insertRow(0, 0)), badRow);
  EXPECT_EQ(saved(), before);
}

// Shows what becomes of a `ref` that does not fit. One that does not start at its formula's cell
// shrinks to that cell, and B3:B2 is put in order as B2:B3. An area with another formula inside
// shrinks as well. Of two that overlap, the first loaded keeps its cells: B1:B3 stays, and A2:C2
// becomes A2.
TEST_F(XmlArrays, LoadedBlocksClaimOnlyCellsOfTheirOwn) {
  const struct {
    const char* rows;
    std::vector<std::string> refs;
  } cases[] = {
      {"<row r='2'><c r='B2'><f t='array' ref='A1:B3'>1</f></c></row>", {"B2"}},
      {"<row r='2'><c r='B2'><f t='array' ref='D4'>1</f></c></row>", {"B2"}},
      {"<row r='2'><c r='B2'><f t='array' ref='B3:B2'>1</f></c></row>", {"B2:B3"}},
      {"<row r='1'><c r='A1'><f t='array' ref='A1:A3'>1</f></c></row><row r='2'><c r='A2'><f>5</f></c></row>", {"A1"}},
      {"<row r='1'><c r='A1'><f t='dataTable' ref='A1:A3' r1='C1'/></c></row>"
       "<row r='3'><c r='A3'><f t='shared' ref='A3' si='0'>B3</f></c></row>",
       {"A1", "A3"}},
      {"<row r='1'><c r='B1'><f t='array' ref='B1:B3'>1</f></c></row>"
       "<row r='2'><c r='A2'><f t='array' ref='A2:C2'>2</f></c></row>",
       {"B1:B3", "A2"}},
  };
  for (const auto& [rows, refs] : cases) {
    loadRows(rows);
    EXPECT_EQ(savedRefs(), refs) << rows;
  }
  // Still looks at the last case of the loop. B3 belongs to the array B1:B3, while C2 is free
  // again because the second array was cut down to A2.
  EXPECT_EQ(refusal(sheet->writeNum(2, 1, 1)), partOfArray);
  EXPECT_TRUE(sheet->writeNum(1, 2, 1));
}

// Adds a filter with a sort to the fixture, so that `applyFilter` moves rows and with them the
// cells of an array.
class XmlArraySorts : public XmlArrays {
 protected:
  /// Keys in A2 on, an array of 1+2 over `ref` with its formula at `master`, and a filter on A1:C5 whose sort state
  /// covers `sortRef`.
  void loadSorted(const std::vector<int>& keys, const std::string& master, const std::string& ref,
                  const std::string& sortRef) {
    std::string rows;
    for (size_t i = 0; i < keys.size(); ++i) {
      // The first key belongs to row 2, as row 1 is the heading row of the filter and is left out.
      // The same number is the value of the cells in B and C, so after a sort each of them tells
      // which row it came from.
      const std::string r = std::to_string(i + 2);
      rows += "<row r='" + r + "'><c r='A" + r + "'><v>" + std::to_string(keys[i]) + "</v></c>";
      for (const char col : {'B', 'C'}) {
        const std::string address = col + r;
        rows += "<c r='" + address + "'>" +
                (address == master ? "<f t='array' ref='" + ref + "'>1+2</f>" : std::string()) + "<v>" + r + "</v></c>";
      }
      rows += "</row>";
    }
    load("<sheetData>" + rows + "</sheetData><autoFilter ref='A1:C5'><sortState ref='" + sortRef + "'/></autoFilter>");
    sheet->autoFilter();
  }
};

// In the first two cases the sort range holds only part of the array: row 5, or column C, lies
// outside it. In the third the range holds all of it, but the keys 3 and 2 in rows 3 and 4 would
// change places and turn the array upside down.
TEST_F(XmlArraySorts, ASortThatWouldMoveSomeOfItsCellsIsRefused) {
  const struct {
    const char* name;
    std::vector<int> keys;
    const char* master;
    const char* ref;
    const char* sortRef;
  } cases[] = {
      {"rows cut by the sort range", {3, 2, 1, 4}, "B4", "B4:B5", "A2:C4"},
      {"columns cut by the sort range", {3, 1, 2, 4}, "B3", "B3:C3", "A2:B5"},
      {"rows that part", {1, 3, 2, 4}, "B3", "B3:B4", "A2:C5"},
  };
  for (const auto& [name, keys, master, ref, sortRef] : cases) {
    loadSorted(keys, master, ref, sortRef);
    const std::string before = saved("worksheet");
    sheet->applyFilter();
    EXPECT_EQ(message(), partOfArray) << name;
    EXPECT_EQ(saved("worksheet"), before) << name;
  }
}

// Covers the two ways in which a sort may go ahead: the rows of the array move together and in
// order, or they do not move at all.
TEST_F(XmlArraySorts, ASortThatMovesItsRowsWholeMovesTheArray) {
  // Rows 3 and 4 have the same key, 1, so they must keep their order on the way to rows 2 and 3,
  // and the old row 2 goes to row 4. The 3 in B2 and C2 shows that these cells came from row 3.
  loadSorted({3, 1, 1, 4}, "B3", "B3:C4", "A2:C5");
  sheet->applyFilter();
  EXPECT_EQ(message(), "ok");
  EXPECT_EQ(savedRefs(), std::vector<std::string>({"B2:C3"}));
  EXPECT_TRUE(contains(saved(), "<c r='B2'><f t='array' ref='B2:C3'>1+2</f><v>3</v></c><c r='C2'><v>3</v></c>"));

  // The range leaves out column C, so the array is cut by it, but its row has the smallest key and
  // stays in row 2. Rows 3 and 4 do change places, which the 4 in B3 proves.
  loadSorted({1, 3, 2, 4}, "B2", "B2:C2", "A2:B5");
  sheet->applyFilter();
  EXPECT_EQ(message(), "ok") << "the rows of the array stay where they are";
  EXPECT_EQ(savedRefs(), std::vector<std::string>({"B2:C2"}));
  EXPECT_EQ(sheet->readNum(2, 1), 4);
}

}  // namespace
}  // namespace celvo::test
