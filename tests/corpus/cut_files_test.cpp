// Real workbooks cut short, as a download that stopped or a copy that broke off leaves them.

#include <functional>

#include "corpus/corpus.h"
#include "support/books.h"
#include "support/files.h"
#include "support/records.h"

namespace celvo::test {
namespace {

using Streams = std::map<std::string, std::string>;

// One instance is made for each workbook and test, holding both the raw bytes of the file and its
// streams by path. The tests load shortened copies and measure what is saved from them against
// those streams.
class CutFile : public CorpusTest {
 protected:
  /// Checks that `book`, which has loaded a cut copy of `whole` and said `message`, saves every stream that the
  /// message does not name exactly as `whole` has it, and no stream that it names.
  template <class Ch>
  void expectWholeStreamsKept(IBookT<Ch>& book, const std::string& message, const std::string& label) const {
    const Streams saved = streamsOfFile(savedBytes(book));
    // Counts the original streams that are absent from the save; each of them must be quoted in
    // the message, as 'path' between single quotes.
    size_t lost = 0;
    for (const auto& [path, bytes] : original) {
      const auto kept = saved.find(path);
      if (kept == saved.end()) {
        ++lost;
        EXPECT_NE(message.find('\'' + path + '\''), std::string::npos) << label << ": " << path;
      } else {
        EXPECT_TRUE(kept->second == bytes) << label << ": " << path;
      }
    }
    // Catches a stream that the save invented. With 5 original streams and 1 lost, the save must
    // hold 4; a fifth one under a new path would give 5 + 1 and fail.
    EXPECT_EQ(saved.size() + lost, original.size()) << label;
    EXPECT_TRUE(lost == 0 ? message == "ok" : message.starts_with("warning: stream")) << label << ": " << message;
  }

  /// The file cut by `cut` bytes.
  std::string cutBy(size_t cut) const { return whole.substr(0, whole.size() - cut); }

  // In ascending order, so that the search in the second test settles on the smallest cut that
  // does damage.
  static constexpr size_t cuts[] = {1, 100, 512, 513, 4096, 10000};
  static constexpr size_t headerSize = 512;

  const std::string whole = readFile(GetParam());
  // Built from `whole`, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  const Streams original = streamsOfFile(whole);
};
FOR_EACH_FILE(xls, CutFile);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CutFile);

TEST_P(CutFile, LoadsWithoutTheStreamsThatTheCutTookOrIsRefused) {
  for (const size_t cut : cuts) {
    // More than a header must remain. A file of 4608 bytes is not cut by 4096, since 4096 + 512
    // reaches its size. The check also keeps the subtraction in `cutBy` from wrapping around.
    if (cut + headerSize >= whole.size()) continue;
    const std::string file = cutBy(cut);
    const std::string label = "cut by " + std::to_string(cut);
    const BookPtr<> book = newBook(Family::xls);
    if (book->loadRaw(file.data(), static_cast<unsigned>(file.size()))) {
      expectWholeStreamsKept(*book, book->errorMessage(), label);
    } else {
      // A refusal must give a reason of its own: neither silence, nor "ok", nor a warning, which
      // belongs to a book that did load.
      const std::string message = book->errorMessage();
      EXPECT_TRUE(!message.empty() && message != "ok" && !message.starts_with("warning")) << label << ": " << message;
    }
  }
}

TEST_P(CutFile, EveryRouteTellsOfTheDamage) {
  const auto warns = [&](size_t cut) {
    const std::string file = cutBy(cut);
    const BookPtr<> book = newBook(Family::xls);
    return book->loadRaw(file.data(), static_cast<unsigned>(file.size())) &&
           std::string_view(book->errorMessage()).starts_with("warning");
  };
  // The size is tested before `warns`, which would otherwise cut more than a small file has.
  const auto cut =
      std::ranges::find_if(cuts, [&](size_t each) { return each + headerSize < whole.size() && warns(each); });
  if (cut == std::end(cuts)) GTEST_SKIP() << "no cut leaves damaged streams in a book that loads";
  const TempDir folder;
  const std::string path = folder / "cut.xls";
  writeFile(path, cutBy(*cut));
  const BookPtr<> raw = newBook(Family::xls);
  ASSERT_TRUE(raw->loadRaw(cutBy(*cut).data(), static_cast<unsigned>(whole.size() - *cut)));
  // The warning of the load from memory is the yardstick: the routes below must give the same
  // text, word for word.
  const std::string warning = raw->errorMessage();

  using Load = std::function<bool(IBookT<char>&)>;
  const std::pair<const char*, Load> routes[] = {
      {"load", [&](IBookT<char>& book) { return book.load(path.c_str()); }},
      {"loadSheet", [&](IBookT<char>& book) { return book.loadSheet(path.c_str(), 0); }},
      {"loadPartially", [&](IBookT<char>& book) { return book.loadPartially(path.c_str(), 0, 1, 5); }},
      {"loadWithoutEmptyCells", [&](IBookT<char>& book) { return book.loadWithoutEmptyCells(path.c_str()); }},
      {"loadRaw of a window",
       [&](IBookT<char>& book) {
         const std::string file = cutBy(*cut);
         return book.loadRaw(file.data(), static_cast<unsigned>(file.size()), 0, 1, 5);
       }},
      {"loadInfo", [&](IBookT<char>& book) { return book.loadInfo(path.c_str()); }},
  };
  for (const auto& [name, load] : routes) {
    // A new book for each route, so that no message or sheet of the route before can pass for its
    // result.
    const BookPtr<> book = newBook(Family::xls);
    ASSERT_TRUE(load(*book)) << name << ": " << book->errorMessage();
    EXPECT_EQ(book->errorMessage(), warning) << name;
    // A book of the directory alone has no sheets to save.
    if (name != std::string_view("loadInfo")) expectWholeStreamsKept(*book, warning, name);
  }
  const BookPtr<wchar_t> wide = newBook<wchar_t>(Family::xls);
  ASSERT_TRUE(wide->load(std::wstring(path.begin(), path.end()).c_str())) << wide->errorMessage();
  EXPECT_EQ(wide->errorMessage(), warning);
  expectWholeStreamsKept(*wide, warning, "wide");
}

}  // namespace
}  // namespace celvo::test
