// The formulas that a copied binary sheet keeps, raw records included, call the copy's own local names.

#include "biff/sheet_fixture.h"
#include "common/cell_range.h"
#include "support/office_art.h"

namespace celvo::test {
namespace {

using enum RecordId;

/// loc*2, with loc the first name of the book: PtgName 1, PtgInt 2, PtgMul.
constexpr const char* locTwice = "0900 2301000000 1E0200 05";

/// A FORMULA record at (row, col) whose token points to the first cell of its group at (0, col).
Biff member(int row, int col, const char* grbit) {
  const std::string place = "0" + std::to_string(row) + "000" + std::to_string(col) + "00";
  return hexRecord(Formula,
                   place + "0F00 000000000000F03F" + grbit + "00000000 0500 01 0000 0" + std::to_string(col) + "00");
}

/// The records that keep formulas, each with the name at `name` for its formulas.
Biff validation(int name) { return validationOf(nameToken(name)); }
Biff condition(int name) { return conditionOf(nameToken(name)); }
Biff condition12(int name) { return condition12Of(nameToken(name)); }
Biff chartSource(int name) { return chartSourceOf(nameToken(name)); }

class CopiedGroups : public SheetRecordsTest {
 protected:
  /// Sheet1 has `loc`, local to it, for A1; B1:B2 share loc*2 and D1:D2 hold it as an array.
  void SetUp() override {
    load({
        member(0, 1, "0900"),
        hexRecord(ShrFmla, std::string("0000 0100 01 01 00 02") + locTwice),
        member(1, 1, "0900"),
        member(0, 3, "0100"),
        hexRecord(Array, std::string("0000 0100 03 03 0000 00000000") + locTwice),
        member(1, 3, "0100"),
        validation(1),
        hexRecord(CondFmt, "0100 0000 0000 0000 0000 0000 0000 0100 0000 0000 0000 0000"),
        condition(1),
        condition12(1),
    });
  }

  /// Loads a book whose one sheet, with `loc`, holds `body`.
  void load(const Records& body, const char* bof = worksheetBof) {
    const BookPtr<> named = newBook(Family::xls);
    ASSERT_TRUE(named->addSheet("Sheet1")->setNamedRange("loc", 0, 0, 0, 0, 0));
    const Records globals = recordsOfFile(savedBytes(*named));
    Records records(globals.begin(), std::ranges::find(globals, Eof, &Biff::id) + 1);
    records.push_back(hexRecord(Bof, bof));
    records.insert(records.end(), body.begin(), body.end());
    records.push_back(only(Window2, globals).at(0));
    records.push_back({Eof, {}});
    const std::string file = fileOfRecords(records);
    ASSERT_TRUE(book->loadRaw(file.data(), static_cast<unsigned>(file.size()))) << message();
    sheet = book->getSheet(0);
  }

  /// The records of the copy at position 0, and of its source behind it, that `id` names.
  std::pair<Records, Records> savedOfBoth(RecordId id) {
    const Records records = recordsOfFile(savedBytes(*book));
    // The sheets' substreams are those of the BOF records that the globals' directory names.
    std::vector<uint32_t> offsets;
    for (const Biff& entry : only(BoundSheet8, records))
      offsets.push_back(loadLittleEndian<uint32_t>(entry.data.data()));
    size_t offset = 0;
    std::vector<Records::const_iterator> starts;
    for (auto record = records.begin(); record != records.end(); offset += 4 + record->data.size(), ++record) {
      if (std::ranges::count(offsets, offset)) starts.push_back(record);
    }
    if (starts.size() != 2) throw std::logic_error("two sheets are expected");
    return {only(id, Records(starts[0], starts[1])), only(id, Records(starts[1], records.end()))};
  }
};

TEST_F(CopiedGroups, CallTheCopysNames) {
  const CellPosition cells[] = {{0, 1}, {1, 1}, {0, 3}, {1, 3}};
  std::vector<std::string> texts;
  for (const auto [row, col] : cells) texts.push_back(utf8(sheet->readFormula(row, col)));
  ASSERT_EQ(texts[1], "loc*2");

  ASSERT_TRUE(book->insertSheet(0, "Copy", sheet)) << message();
  ASSERT_TRUE(sheet->delNamedRange("loc", 1)) << message();
  for (const bool saved : {false, true}) {
    if (saved) reload();
    ISheetT<char>* copy = book->getSheet(0);
    for (size_t index = 0; index < std::size(cells); ++index) {
      EXPECT_EQ(utf8(copy->readFormula(cells[index].row, cells[index].col)), texts[index]) << saved << index;
    }
  }
}

TEST_F(CopiedGroups, ValidationsConditionalFormatsAndChartsCallTheCopysNames) {
  ASSERT_TRUE(book->insertSheet(0, "Copy", sheet)) << message();
  // The copy's name follows the source's.
  for (const auto& [id, ofName] :
       {std::pair{Dv, &validation}, std::pair{CF, &condition}, std::pair{CF12, &condition12}}) {
    const auto [ofCopy, ofSource] = savedOfBoth(id);
    EXPECT_EQ(describe(ofCopy), describe(Records{ofName(2)}));
    EXPECT_EQ(describe(ofSource), describe(Records{ofName(1)}));
  }

  // A chart sheet, which is kept as its records.
  load({chartSource(1)}, "0006 2000 0000 0000");
  ASSERT_TRUE(book->insertSheet(0, "Copy", sheet)) << message();
  const auto [ofCopy, ofSource] = savedOfBoth(Brai);
  EXPECT_EQ(describe(ofCopy), describe(Records{chartSource(2)}));
  EXPECT_EQ(describe(ofSource), describe(Records{chartSource(1)}));
}

TEST_F(CopiedGroups, EmbeddedChartsCallTheCopysNames) {
  // A chart's substream follows the objects of a shape in the sheet's drawing.
  const std::string png = pngBytes(1, 1);
  sheet->setPicture(5, 5, book->addPicture2(png.data(), static_cast<unsigned>(png.size())));
  Records records = recordsOfFile(savedBytes(*book));
  const auto obj = std::ranges::find(records, Obj, &Biff::id);
  ASSERT_NE(obj, records.end());
  records.insert(obj + 1, {hexRecord(Bof, "0006 2000 0000 0000"), chartSource(1), {Eof, {}}});
  const std::string file = fileOfRecords(records);
  ASSERT_TRUE(book->loadRaw(file.data(), static_cast<unsigned>(file.size()))) << message();

  ASSERT_TRUE(book->insertSheet(0, "Copy", book->getSheet(0))) << message();
  const auto [ofCopy, ofSource] = savedOfBoth(Brai);
  EXPECT_EQ(describe(ofCopy), describe(Records{chartSource(2)}));
  EXPECT_EQ(describe(ofSource), describe(Records{chartSource(1)}));
}

}  // namespace
}  // namespace celvo::test
