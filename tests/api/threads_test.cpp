/*
 * Eight books work on eight threads at once, and each must give the same description as the same
 * seed's work done alone afterwards. The seed picks the family, xls when odd and xlsx when even,
 * and goes into the numbers, texts and dates, so that content mixed up between books shows. A
 * latch holds the threads until all have started, so that their work overlaps.
 */
#include <future>
#include <latch>

#include "support/exercise.h"
#include "support/files.h"
#include "support/sample_book.h"

namespace celvo::test {
namespace {

/// Edits, saves, loads and reads a book, with content that depends on `seed`.
std::string work(IBookT<char>& book, int seed, const std::string& path) {
  ISheetT<char>& sheet = *book.addSheet("Sheet1");
  for (const Edit& edit : sampleEdits()) edit.apply(book, sheet);
  for (int row = 20; row < 60; ++row) {
    const std::string number = std::to_string(seed * 1000 + row);
    sheet.writeStr(row, 0, ("größe " + number).c_str());
    sheet.writeNum(row, 1, book.datePack(2000 + seed, 1, 1) + row / 7.0);
    sheet.writeFormula(row, 2, ("ROUND(B21*" + number + ".5,2)").c_str());
  }
  const std::string temporary = path + ".part";
  EXPECT_TRUE(book.save(path.c_str(), true) && book.load(path.c_str(), temporary.c_str())) << book.errorMessage();
  return describe(book);
}

TEST(Threads, BooksOfTheirOwnGiveWhatTheyGiveAlone) {
  constexpr int count = 8;
  const auto bookOf = [](int seed) { return newBook(seed % 2 ? Family::xls : Family::xlsx); };
  const TempDir folder;
  std::latch start(count);
  std::vector<std::future<std::string>> results;
  for (int seed = 0; seed < count; ++seed) {
    results.push_back(std::async(std::launch::async, [&, seed, book = bookOf(seed)] {
      start.arrive_and_wait();
      return work(*book, seed, folder / std::to_string(seed));
    }));
  }
  // The second runs count as alone only once every thread is done.
  for (const auto& result : results) result.wait();
  for (int seed = 0; seed < count; ++seed) {
    EXPECT_EQ(results[seed].get(), work(*bookOf(seed), seed, folder / "alone")) << seed;
  }
}

}  // namespace
}  // namespace celvo::test
