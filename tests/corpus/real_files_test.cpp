// Every real workbook, by every route in and out.

#include "corpus/corpus.h"
#include "support/exercise.h"
#include "support/files.h"
#include "support/packages.h"

namespace celvo::test {
namespace {

using Book = IBookT<char>;

/// How many places of a sheet are read.
constexpr long cellLimit = 20'000;

class RealFile : public CorpusTest {
 protected:
  template <class Load>
  BookPtr<> loadedBy(Load load) const {
    // A failed load throws the book's own message, which ends the test there and shows the reason;
    // callers can therefore use the result without checking it.
    BookPtr<> book = newBook(family);
    if (!load(*book)) throw std::runtime_error(book->errorMessage());
    return book;
  }

  /// Packages are compared part by part, since their entries carry the time.
  bool isSameFile(std::string_view one, std::string_view other) const {
    // Equal bytes settle the matter without unzipping. An xls file has no second chance: it must
    // match byte for byte.
    return one == other || (family == Family::xlsx && unzipped(one) == unzipped(other));
  }

  // `saved` is what the book loaded by path was saved as, so each other way of loading the whole
  // file must lead to the same output.
  void checkWholeLoads(const std::string& saved) const {
    const BookPtr<> fromMemory = loadedBook(family, bytes);
    EXPECT_TRUE(isSameFile(savedBytes(*fromMemory), saved)) << "loadRaw";
    const BookPtr<> throughFile = loadedBy([&](Book& book) { return book.load(path, temporary.c_str()); });
    EXPECT_TRUE(isSameFile(savedBytes(*throughFile), saved)) << "temporary file";
    if (family == Family::xls) {
      // This book is compared with its own reloaded copy and not with `saved`.
      const BookPtr<> filled = loadedBy([&](Book& book) { return book.loadWithoutEmptyCells(path); });
      EXPECT_TRUE(sameLines(describe(*reloaded(*filled), 100), describe(*filled, 100))) << "without empty cells";
    }
  }

  void checkPartialLoads(Book& whole) const {
    const BookPtr<> info = loadedBy([&](Book& book) { return book.loadInfo(path); });
    // Must hold before the loop, which asks both books for the same sheet numbers.
    ASSERT_EQ(info->sheetCount(), whole.sheetCount());
    for (int i = 0; i < whole.sheetCount(); ++i) EXPECT_EQ(utf8(info->getSheetName(i)), utf8(whole.getSheetName(i)));
    describe(*info, cellLimit);

    // The last sheet is loaded alone and then stands at position 0. Of three sheets, number 2 of
    // `whole` is compared with number 0 of each part.
    const int last = whole.sheetCount() - 1;
    const auto size = static_cast<unsigned>(bytes.size());
    const BookPtr<> parts[] = {
        loadedBy([&](Book& book) { return book.loadSheet(path, last); }),
        loadedBy([&](Book& book) { return book.loadPartially(path, last, 1, 5); }),
        loadedBy([&](Book& book) { return book.loadPartially(path, last, 1, 5, temporary.c_str()); }),
        loadedBy([&](Book& book) { return book.loadRaw(bytes.data(), size, last, 1, 5); }),
    };
    for (const BookPtr<>& part : parts) {
      ASSERT_EQ(part->sheetCount(), 1);
      EXPECT_EQ(utf8(part->getSheetName(0)), utf8(whole.getSheetName(last)));
      EXPECT_EQ(windowOf(part->getSheet(0)), windowOf(whole.getSheet(last)));
    }
    EXPECT_TRUE(sameLines(describe(*reloaded(*parts[1]), cellLimit), describe(*parts[1], cellLimit))) << "partial";
  }

  void checkSaves(Book& book, const std::string& saved) const {
    const std::string target = folder / "saved";
    for (const bool useTempFile : {false, true}) {
      ASSERT_TRUE(book.save(target.c_str(), useTempFile)) << book.errorMessage();
      EXPECT_TRUE(isSameFile(readFile(target), saved)) << "save, " << useTempFile;
    }
    // Nothing but the target may remain, so a temporary file left behind by the second save fails
    // here.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"saved"});
  }

  const char* const path = GetParam().c_str();
  // The folder decides the family, not the extension: corpus/xls/a.xls gives xls, and a file in a
  // folder of another name is taken for xlsx.
  const Family family = GetParam().parent_path().filename() == "xls" ? Family::xls : Family::xlsx;
  const std::string bytes = readFile(path);
  const TempDir folder;
  const std::string temporary = folder / "temporary";

 private:
  /// The values at the start of the rows that the partial loads ask for.
  static std::string windowOf(ISheetT<char>* sheet) {
    // Stays empty for a null sheet, so two books that both have no sheet at that place agree.
    std::string values;
    for (int row = 1; sheet && row < 5; ++row) {
      for (int col = 0; col < 20; ++col) {
        values += utf8(sheet->readStr(row, col)) + std::to_string(sheet->readNum(row, col));
      }
    }
    return values;
  }
};

TEST_P(RealFile, SurvivesEveryRoute) {
  const BookPtr<> book = loadedBy([&](Book& book) { return book.load(path); });
  const std::string saved = savedBytes(*book);
  // Comes before the loads that are given `temporary`, since it expects to find the folder holding
  // its own target alone.
  checkSaves(*book, saved);
  const std::string answers = describe(*book, cellLimit);
  EXPECT_TRUE(sameLines(describe(*reloaded(*book), cellLimit), answers)) << "after a save";

  // Loads the first save and not the original file: saving must have reached a fixed point, where
  // one more round changes nothing.
  const BookPtr<wchar_t> wide = loadedBook<wchar_t>(family, saved);
  EXPECT_TRUE(isSameFile(savedBytes(*wide), saved)) << "second save";
  describe(*wide, 100);

  checkWholeLoads(saved);
  checkPartialLoads(*book);
}

// The folder names here are also what `family` is derived from, so they must stay in step with it.
FOR_EACH_FILE(xls, RealFile);
FOR_EACH_FILE(xlsx, RealFile);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RealFile);

}  // namespace
}  // namespace celvo::test
