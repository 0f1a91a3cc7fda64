// Copies of a sheet that has names of its own: the copy's formulas call the copy's names, in both families.

#include <array>

#include "support/books.h"

namespace celvo::test {
namespace {

using Bounds = std::array<int, 4>;

class SheetCopies : public FamilyTest {
 protected:
  /// The source, `sheet`, holds 5 in B1, which its local name `loc` names, and loc*2 in A1. A second sheet follows.
  SheetCopies() {
    sheet->writeNum(0, 1, 5);
    EXPECT_TRUE(sheet->setNamedRange("loc", 0, 0, 1, 1, 0)) << message();
    EXPECT_TRUE(sheet->writeFormula(0, 0, "loc*2")) << message();
    EXPECT_TRUE(book->addSheet("Other")) << message();
  }

  int positionOf(ISheetT<char>* of) {
    for (int index = 0; index < book->sheetCount(); ++index) {
      if (book->getSheet(index) == of) return index;
    }
    return -1;
  }

  Bounds boundsOf(ISheetT<char>* of, const char* name) {
    Bounds bounds{-9, -9, -9, -9};
    EXPECT_TRUE(of->getNamedRange(name, &bounds[0], &bounds[1], &bounds[2], &bounds[3], positionOf(of))) << message();
    return bounds;
  }
};
FOR_BOTH_FAMILIES(SheetCopies);

TEST_P(SheetCopies, FormulasCallTheCopysOwnLocalNames) {
  // At the end, between the two sheets, and in front of the source, which moves then.
  for (const int at : {2, 1, 0}) {
    SCOPED_TRACE(at);
    ISheetT<char>* copy = book->insertSheet(at, ("Copy" + std::to_string(at)).c_str(), sheet);
    ASSERT_TRUE(copy) << message();
    EXPECT_EQ(boundsOf(copy, "loc"), (Bounds{0, 0, 1, 1}));
    EXPECT_STREQ(copy->readFormula(0, 0), "loc*2");
  }

  // A binary formula holds a name by its place in the book: without the source's name, the source's formula calls
  // none, and each copy's still calls its own.
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    if (saved) reload();
    ISheetT<char>* source = book->getSheet(1);
    ASSERT_EQ(utf8(source->name()), "Sheet1");
    ASSERT_TRUE(source->delNamedRange("loc", 1)) << message();
    if (isXls()) {
      EXPECT_STRNE(source->readFormula(0, 0), "loc*2");
    }
    for (const int copy : {0, 2, 4}) {
      EXPECT_EQ(boundsOf(book->getSheet(copy), "loc"), (Bounds{0, 0, 1, 1})) << copy;
      EXPECT_STREQ(book->getSheet(copy)->readFormula(0, 0), "loc*2") << copy;
    }
    ASSERT_TRUE(source->setNamedRange("loc", 0, 0, 1, 1, 1)) << message();
    ASSERT_TRUE(source->writeFormula(0, 0, "loc*2")) << message();
  }
}

}  // namespace
}  // namespace celvo::test
