// The hidden name of a sheet's auto-filter follows the filter under every insertion and removal, in both families.

#include <array>
#include <optional>

#include "support/crafted_book.h"

namespace celvo::test {
namespace {

using Bounds = std::array<int, 4>;

class FilterNames : public FamilyTest {
 protected:
  /// The first sheet has a filter over A1:B8, and the caller's name `data` over the same cells.
  FilterNames() {
    for (int row = 0; row < 10; ++row) sheet->writeNum(row, 0, row);
    EXPECT_TRUE(sheet->setNamedRange("data", 0, 7, 0, 1, 0)) << message();
    if (isXls()) {
      giveBinaryFilter();
    } else {
      sheet->autoFilter()->setRef(0, 7, 0, 1);
      sheet->applyFilter();
    }
  }

  void giveBinaryFilter() {
    const std::string file = fileWithAutoFilter(*book, 0, 7, 0, 1, {hexRecord(RecordId::AutoFilterInfo, "0200")});
    ASSERT_TRUE(book->loadRaw(file.data(), static_cast<unsigned>(file.size()))) << message();
    sheet = book->getSheet(0);
  }

  std::optional<Bounds> named(const char* name) {
    Bounds bounds{};
    if (!sheet->getNamedRange(name, &bounds[0], &bounds[1], &bounds[2], &bounds[3], 0)) return std::nullopt;
    return bounds;
  }
  std::optional<Bounds> filterName() { return named(isXls() ? "_FilterDatabase" : "_xlnm._FilterDatabase"); }

  std::optional<Bounds> filterRef() {
    if (isXls() || !sheet->isAutoFilter()) return std::nullopt;
    Bounds bounds{};
    EXPECT_TRUE(sheet->autoFilter()->getRef(&bounds[0], &bounds[1], &bounds[2], &bounds[3])) << message();
    return bounds;
  }
};
FOR_BOTH_FAMILIES(FilterNames);

using Sheet = ISheetT<char>;

struct Case {
  bool (Sheet::*edit)(int, int, bool);
  int first;
  int last;
  std::optional<Bounds> after;  ///< nothing when the filter is gone
};

TEST_P(FilterNames, FollowTheFilterWhetherOrNotTheCallersNamesDo) {
  const Bounds original{0, 7, 0, 1};
  const Case cases[] = {
      {&Sheet::insertRow, 0, 2, Bounds{3, 10, 0, 1}},
      {&Sheet::insertRow, 3, 4, Bounds{0, 9, 0, 1}},
      {&Sheet::insertRow, 8, 9, original},
      {&Sheet::removeRow, 0, 0, Bounds{0, 6, 0, 1}},
      {&Sheet::removeRow, 2, 3, Bounds{0, 5, 0, 1}},
      {&Sheet::removeRow, 6, 9, Bounds{0, 5, 0, 1}},
      {&Sheet::removeRow, 0, 9, std::nullopt},
      {&Sheet::insertCol, 0, 0, Bounds{0, 7, 1, 2}},
      {&Sheet::insertCol, 1, 1, Bounds{0, 7, 0, 2}},
      {&Sheet::removeCol, 1, 1, Bounds{0, 7, 0, 0}},
      {&Sheet::removeCol, 0, 3, std::nullopt},
  };
  const BookPtr<> start = reloaded(*book);
  for (const Case& edit : cases) {
    for (const bool updateNames : {true, false}) {
      SCOPED_TRACE(testing::Message() << &edit - cases << " " << updateNames);
      book = reloaded(*start);
      sheet = book->getSheet(0);
      ASSERT_EQ(filterName(), original);
      ASSERT_TRUE((sheet->*edit.edit)(edit.first, edit.last, updateNames)) << message();
      for (const bool saved : {false, true}) {
        if (saved) reload();
        EXPECT_EQ(filterName(), edit.after) << saved;
        if (!isXls()) {
          EXPECT_EQ(filterRef(), edit.after) << saved;
        }
        // The caller's name is kept, as asked, and else follows its cells like the filter.
        EXPECT_EQ(named("data"), updateNames ? edit.after : original) << saved;
      }
    }
  }
}

}  // namespace
}  // namespace celvo::test
