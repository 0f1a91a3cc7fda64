// Every allocation of a load, an edit and a save fails in turn. Leaks are for the sanitizer run to find.

#include <celvo/celvo.h>

#include <cstdlib>

#include "machine/calls.h"
#include "machine/scarce_memory.h"
#include "machine/small_book.h"
#include "support/exercise.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/sample_book.h"

namespace celvo::test {
namespace {

using Book = IBookT<char>;
using Names = std::vector<std::string>;

/// Runs `attempt` under a shortage that begins ever later, until it needs no more than it is granted.
template <class Attempt>
void forEachShortage(Attempt attempt) {
  // A passing EXPECT records no part, so growth of this count means that a check has failed in the
  // current test.
  const auto failures = [] {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  };
  // Only failures that come after this point end the loops below, so an earlier one in the same
  // test does not cut them short.
  const int failuresBefore = failures();
  for (const bool lasts : {false, true}) {
    std::size_t granted = 0;
    // The flag read by hasRefused belongs to the latest ScarceMemory, so it still answers after
    // the attempt is over. An attempt that makes three allocations is refused with 0, 1 and 2
    // granted, and the round with 3 refuses nothing and ends the loop.
    do {
      SCOPED_TRACE("after " + std::to_string(granted) + (lasts ? " allocations, all fail" : " allocations, one fails"));
      // No exception may leave the attempt, std::bad_alloc included. The trace above has already
      // taken the number, so the increment here does not make it wrong.
      EXPECT_NO_THROW(attempt(Shortage{granted++, lasts}));
      // One failure is enough: later rounds would mostly repeat it, once for each allocation.
      if (failures() > failuresBefore) return;
    } while (ScarceMemory::hasRefused());
  }
}

// A call may fail only because an allocation was refused, and it must then leave a message that is
// neither empty nor "ok".
void expectFailureMessage(const Book& book) {
  EXPECT_TRUE(ScarceMemory::hasRefused()) << book.errorMessage();
  EXPECT_STRNE(book.errorMessage(), "ok");
  EXPECT_STRNE(book.errorMessage(), "");
}

/// Whether the book is usable after a failed load.
void expectToLoad(Book& book, const std::string& bytes) {
  EXPECT_TRUE(book.loadRaw(bytes.data(), static_cast<unsigned>(bytes.size()))) << book.errorMessage();
}

class Memory : public testing::TestWithParam<Family> {
 protected:
  // Runs when the books of the test body are gone but the folder still exists, so a descriptor
  // that a failed load or save left open shows up as a difference.
  void TearDown() override { EXPECT_EQ(openFileCount(), filesOpen); }

  // Members are initialised in the order of declaration: `bytes` needs `family`, `path` needs
  // `folder`, and the count of open files comes last, when the others are made.
  const Family family = GetParam();
  const std::string& bytes = smallBook(family);
  const TempDir folder;
  const std::string path = folder / "book";
  const std::size_t filesOpen = openFileCount();
};
FOR_BOTH_FAMILIES(Memory);

TEST_P(Memory, FactoryGivesNull) {
  setenv("LC_ALL", "C", 1);  // glibc itself leaks when it finds no memory to load a locale.
  forEachShortage([&](Shortage shortage) {
    const cvBookA book = under(shortage, family == Family::xls ? cvCreateBookA : cvCreateXMLBookA);
    // Null is accepted only if memory was refused. A book is accepted even after a refusal, as the
    // factory may manage without that allocation.
    EXPECT_TRUE(book || ScarceMemory::hasRefused());
    if (book) cvBookReleaseA(book);
  });
}

TEST_P(Memory, ReleaseNeedsNone) {
  BookPtr<> book = sampleBook(family);
  // With none granted and the shortage lasting, the very first request would be refused and noted.
  // Freeing asks for nothing and so leaves no mark.
  under({0, true}, [&] { book.reset(); });
  EXPECT_FALSE(ScarceMemory::hasRefused());
}

class Loading : public Memory {
 protected:
  // `load` runs on a reference without shortage and then on a new book in each round, so a partial
  // route is compared with its own partial result.
  template <class Load>
  void checkRoute(Load load) {
    // Written for the route from memory too, as the check of the folder below expects this one
    // entry.
    writeFile(path, bytes);
    const BookPtr<> reference = newBook(family);
    ASSERT_TRUE(load(*reference));
    const std::string expected = describe(*reference);

    forEachShortage([&](Shortage shortage) {
      const BookPtr<> book = newBook(family);
      // The book has content before the load, so a failure must cope with old and new content
      // together.
      book->addSheet("Earlier");
      if (under(shortage, [&] { return load(*book); })) {
        // A load that reports success must be complete, even if an allocation was refused on the
        // way.
        EXPECT_TRUE(sameLines(describe(*book), expected));
      } else {
        expectFailureMessage(*book);
        // What these calls return does not matter: a book whose load failed must merely bear being
        // read, edited and saved.
        describe(*book);
        book->addSheet("Later");
        book->saveRaw(nullptr, nullptr);
        // Loading again is tried only with 0, 16, 32 and so on granted.
        if (shortage.granted % 16 == 0) expectToLoad(*book, bytes);
      }
      EXPECT_EQ(folder.entries(), Names{"book"});
    });
  }
};
FOR_BOTH_FAMILIES(Loading);

TEST_P(Loading, File) {
  checkRoute([&](Book& book) { return book.load(path.c_str()); });
}

TEST_P(Loading, ThroughATemporaryFile) {
  // It lies in the watched folder, so a temporary file left behind by a failed load is found among
  // the entries.
  const std::string temporary = folder / "temporary";
  checkRoute([&](Book& book) { return book.loadPartially(path.c_str(), 0, 1, 9, temporary.c_str()); });
}

TEST_P(Loading, Memory) {
  checkRoute([&](Book& book) { return book.loadRaw(bytes.data(), static_cast<unsigned>(bytes.size())); });
}

TEST_P(Loading, Information) {
  checkRoute([&](Book& book) { return book.loadInfo(path.c_str()); });
}

/// Indexes, handles and parsed parts are made at their first use.
TEST_P(Memory, ReadingLeavesNothingHalfMade) {
  constexpr long cellLimit = 12;
  const std::string expected = describe(*loadedBook(family, bytes), cellLimit);
  forEachShortage([&](Shortage shortage) {
    // Each round needs a fresh book, loaded before the shortage: one that was already described
    // would have its indexes made and would not ask for them again.
    const BookPtr<> book = loadedBook(family, bytes);
    failureOf([&] { under(shortage, [&] { describe(*book, cellLimit); }); });  // Describing needs memory too.
    EXPECT_TRUE(sameLines(describe(*book, cellLimit), expected));
  });
}

class Saving : public Memory {
 protected:
  /// `savedFile` gives the bytes of the latest `save`.
  template <class Save, class Read>
  void checkRoute(Save save, Read savedFile) {
    const std::string expected = describe(*reloaded(*edited()));
    forEachShortage([&](Shortage shortage) {
      const BookPtr<> book = edited();
      // A failed save must leave these words in the file, so it may not touch the target before
      // the new content is ready.
      writeFile(path, "the only copy");
      if (!under(shortage, [&] { return save(*book); })) {
        expectFailureMessage(*book);
        EXPECT_EQ(readFile(path), "the only copy");
        // The same book is saved again with enough memory, so the failed attempt must not have
        // used up the work that was pending.
        ASSERT_TRUE(save(*book)) << book->errorMessage();
      }
      EXPECT_TRUE(sameLines(describe(*loadedBook(family, savedFile())), expected));
      EXPECT_EQ(folder.entries(), Names{"book"});
    });
  }

 private:
  /// With work left for the save: a string to drop, ranges to write.
  BookPtr<> edited() const {
    Scene scene(family);
    scene.sheet->writeStr(0, 0, "another heading");
    scene.sheet->setMerge(12, 13, 0, 1);
    scene.sheet->writeComment(0, 0, "another remark", "", 50, 50);
    // A member of a local object is not moved by a plain return, hence the explicit move.
    return std::move(scene.book);
  }
};
FOR_BOTH_FAMILIES(Saving);

TEST_P(Saving, File) {
  checkRoute([&](Book& book) { return book.save(path.c_str()); }, [&] { return readFile(path); });
}

TEST_P(Saving, ThroughTemporaryFiles) {
  checkRoute([&](Book& book) { return book.save(path.c_str(), true); }, [&] { return readFile(path); });
}

TEST_P(Saving, Memory) {
  // Both lambdas share these two by reference. The view copies nothing, so it is read while the
  // book that was saved is still alive.
  const char* data = nullptr;
  unsigned size = 0;
  checkRoute([&](Book& book) { return book.saveRaw(&data, &size); }, [&] { return std::string_view(data, size); });
}

/// What the file that a book saves answers, and what the book answers then.
std::string stateOf(Book& book) {
  // Saving comes first, so the second description also shows what the save did to the book itself.
  const std::string saved = describe(*reloaded(book));
  return saved + describe(book);
}

class Editing : public testing::TestWithParam<std::tuple<Family, int>> {};
constexpr int shares = 4;
INSTANTIATE_TEST_SUITE_P(Family, Editing,
                         testing::Combine(testing::Values(Family::xls, Family::xlsx), testing::Range(0, shares)));

TEST_P(Editing, IsWholeOrAbsentAndCanBeRepeated) {
  const Family family = std::get<0>(GetParam());
  const std::string before = stateOf(*Scene(family).book);
  const std::vector<Call> calls = editingCalls(family);
  // Each instance takes every fourth call, starting from its own number: of ten calls, number 1
  // takes 1, 5 and 9.
  for (std::size_t i = std::get<1>(GetParam()); i < calls.size(); i += shares) {
    const Call& call = calls[i];
    SCOPED_TRACE(call.text);
    Scene reference(family);
    EXPECT_TRUE(call.apply(reference)) << reference.book->errorMessage();
    const std::string after = stateOf(*reference.book);

    forEachShortage([&](Shortage shortage) {
      Scene scene(family);
      if (!under(shortage, [&] { return call.apply(scene); })) {
        expectFailureMessage(*scene.book);
        const std::string state = stateOf(*scene.book);
        // A single call must have changed nothing when it fails. A series may have stopped
        // halfway, so only its end state is checked.
        EXPECT_TRUE(call.isSeries ? testing::AssertionSuccess() : sameLines(state, before));
        // The result is not looked at here, because the comparison below shows whether the
        // repetition reached the state of the reference.
        call.apply(scene);
      }
      EXPECT_TRUE(sameLines(stateOf(*scene.book), after)) << "in the end";
    });
  }
}

TEST_P(Memory, EditingGoesOnAfterAFailure) {
  forEachShortage([&](Shortage shortage) {
    const BookPtr<> book = newBook(family);
    ISheetT<char>& sheet = *book->addSheet("Sheet1");
    // The shortage spans all the edits, so those after a single refusal run with memory again, on
    // whatever the failed one left. Saving and reloading must then not throw.
    under(shortage, [&] {
      for (const Edit& edit : sampleEdits()) edit.apply(*book, sheet);
    });
    reloaded(*book);
  });
}

}  // namespace
}  // namespace celvo::test
