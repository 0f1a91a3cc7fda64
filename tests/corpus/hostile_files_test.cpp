// Damaged and malicious files, for the sanitizers to watch. Their time and memory are measured in tests/interop.

#include "corpus/corpus.h"
#include "support/exercise.h"
#include "support/files.h"
#include "support/sample_book.h"

namespace celvo::test {
namespace {

using Book = IBookT<char>;

class HostileFile : public CorpusTest {
 protected:
  static constexpr long cellLimit = 40;

  /// Whatever `load` makes of the file in either kind of book, the book can be read, edited and saved, and what it
  /// saves loads again and its cells read the same.
  template <class Load>
  static void checkRoute(Load load) {
    for (const Family family : {Family::xls, Family::xlsx}) {
      const BookPtr<> book = newBook(family);
      const bool loaded = load(*book);
      EXPECT_TRUE(loaded || (*book->errorMessage() && utf8(book->errorMessage()) != "ok"));
      if (book->saveRaw(nullptr, nullptr)) {
        expectSavedAsRead(*book);
      } else {
        describe(*book, cellLimit);
      }
      if (ISheetT<char>* sheet = book->getSheet(0)) {
        for (const Edit& edit : sampleEdits()) edit.apply(*book, *sheet);
        if (book->saveRaw(nullptr, nullptr)) expectSavedAsRead(*book);
      }
    }
  }

  static void expectSavedAsRead(Book& book) {
    describe(book, cellLimit);
    EXPECT_TRUE(sameLines(cellsAt(*reloaded(book), book, cellLimit), cellsAt(book, book, cellLimit)));
  }
};
FOR_EACH_FILE(hostile, HostileFile);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HostileFile);

TEST_P(HostileFile, LoadsOrIsRefusedByEveryRoute) {
  const char* path = GetParam().c_str();
  const std::string bytes = readFile(path);
  const TempDir folder;
  checkRoute([&](Book& book) { return book.load(path); });
  checkRoute([&](Book& book) { return book.loadRaw(bytes.data(), static_cast<unsigned>(bytes.size())); });
  checkRoute([&](Book& book) { return book.loadPartially(path, 0, 1, 5, (folder / "temporary").c_str()); });
  checkRoute([&](Book& book) { return book.loadWithoutEmptyCells(path); });
  checkRoute([&](Book& book) { return book.loadInfo(path); });
  EXPECT_TRUE(folder.entries().empty());
}

}  // namespace
}  // namespace celvo::test
