// Saves that the disk refuses, and what a save does to the file that it replaces.

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "machine/restrictions.h"
#include "machine/small_book.h"
#include "support/files.h"
#include "support/packages.h"

namespace celvo::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Counts the open files before the book is loaded and again after the test, so a descriptor that a
// load or a failed save leaves open fails the test.
class Disk : public FamilyTest {
 protected:
  // Runs after the member initializers, so filesOpen was taken before this load.
  Disk() { book = loadedBook(family(), smallBook(family())); }
  void TearDown() override { EXPECT_EQ(openFileCount(), filesOpen); }

  bool saveWithin(rlim_t room, bool useTempFile) {
    // Lives until the save has returned its result, so the checks that follow in the caller run
    // after its destruction.
    const SmallDisk disk(room);
    return book->save(target.c_str(), useTempFile);
  }

  // Compares with what the book would save now, so call it before any further edit. A binary file
  // must match byte for byte, a package only in its unzipped parts.
  bool holdsTheBook(const std::string& path) const {
    const std::string bytes = readFile(path);
    return isXls() ? bytes == savedBytes(*book) : unzipped(bytes) == savedParts(*book);
  }

  /// Saves with ever more room until that succeeds: in strides first, then over the last bytes one by one.
  template <class Check>
  void saveUntilItFits(bool useTempFile, Check checkAfterFailure) {
    // Measures the full size in another folder, because the checks compare the exact entries of
    // the test's own folder.
    const TempDir elsewhere;
    ASSERT_TRUE(book->save((elsewhere / "size").c_str()));
    const rlim_t size = fs::file_size(elsewhere / "size");
    constexpr rlim_t stride = 61;
    // A stride is taken only if it ends below size. With a size of 1000 the room goes 0, 61 and so
    // on to 976, then 977 to 999 one by one, and the save with room for 1000 comes after the loop.
    for (rlim_t room = 0; room < size; room += room + stride < size ? stride : 1) {
      ASSERT_FALSE(saveWithin(room, useTempFile)) << room;
      ASSERT_NE(message(), "ok");
      checkAfterFailure();
      // The check uses EXPECT, which does not stop the loop. This stops it at the first bad room
      // and names that room.
      ASSERT_FALSE(HasFailure()) << "with room for " << room << " bytes";
    }
    ASSERT_TRUE(saveWithin(size, useTempFile)) << message();
    // The loop relies on each save of the unchanged book having the same size as the measured one.
    EXPECT_EQ(readFile(target).size(), size);
    EXPECT_TRUE(holdsTheBook(target));
  }

  const TempDir folder;
  const std::string target = folder / "book";
  const std::size_t filesOpen = openFileCount();
};
FOR_BOTH_FAMILIES(Disk);

TEST_P(Disk, FullLeavesNoNewFile) {
  for (const bool useTempFile : {false, true}) {
    saveUntilItFits(useTempFile, [&] { EXPECT_EQ(folder.entries(), Names{}); });
    // The last save succeeded and left a file, but the next round must start from an empty folder.
    fs::remove(target);
  }
}

TEST_P(Disk, FullLeavesTheOldFileAsItWas) {
  // The first element names std::pair and so fixes the type for the braced ones. The empty old
  // file must stay as an empty file, not vanish.
  for (const auto& [old, useTempFile] : {std::pair("", false), {"the only copy", false}, {"the only copy", true}}) {
    writeFile(target, old);
    // Before C++20 a lambda cannot capture a structured binding by its plain name, hence the copy
    // in old = old.
    saveUntilItFits(useTempFile, [&, old = old] {
      EXPECT_EQ(folder.entries(), Names{"book"});
      EXPECT_EQ(readFile(target), old);
    });
  }
}

TEST_P(Disk, DeviceIsWrittenDirectly) {
  EXPECT_FALSE(book->save("/dev/full"));
  EXPECT_NE(message(), "ok");
  EXPECT_TRUE(book->save("/dev/null")) << message();
  // A save that renamed a new file over the path would have left a regular file here.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_P(Disk, WhatIsNotWritableIsRefusedAndTheBookSavesElsewhere) {
  const TempDir locked;
  writeFile(target, "protected");
  fs::permissions(target, fs::perms(0444));
  fs::permissions(folder / ".", fs::perms::all);
  fs::permissions(locked / ".", fs::perms(0555));

  // Root is not held back by permission bits, so the saves run under this user. The modes are set
  // before, while the process may still change them.
  const OrdinaryUser user;
  for (const std::string& path : {target, locked / "book", folder / "missing/book", folder / ".", std::string()}) {
    for (const bool useTempFile : {false, true}) {
      EXPECT_FALSE(book->save(path.c_str(), useTempFile)) << path;
      EXPECT_EQ(message(), "can't open file for writing");
    }
  }
  EXPECT_EQ(readFile(target), "protected");
  EXPECT_EQ(folder.entries(), Names{"book"});
  ASSERT_TRUE(book->save((folder / "other").c_str()));
  EXPECT_TRUE(holdsTheBook(folder / "other"));
}

TEST_P(Disk, FileInAFolderThatAllowsNoNewOneIsReplacedAsSafely) {
  writeFile(target, "the only copy");
  fs::permissions(target, fs::perms(0666));
  fs::permissions(folder / ".", fs::perms(0555));
  {
    const OrdinaryUser user;
    saveUntilItFits(false, [&] { EXPECT_EQ(readFile(target), "the only copy"); });
  }
  // Deleting entries needs write permission on their folder, so this must come before the folder
  // is cleaned up.
  fs::permissions(folder / ".", fs::perms::owner_all);
}

TEST_P(Disk, ReplacedFileKeepsItsOwnerAndPermissions) {
  writeFile(target, "old");
  // Only root may give a file away. Any other user keeps its own id, for which the chown below is
  // allowed and changes nothing.
  const uid_t owner = geteuid() == 0 ? nobody : geteuid();
  ASSERT_EQ(chown(target.c_str(), owner, getegid()), 0);
  fs::permissions(target, fs::perms(0640));
  ASSERT_TRUE(book->save(target.c_str()));

  struct stat status {};
  stat(target.c_str(), &status);
  EXPECT_EQ(status.st_uid, owner);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  EXPECT_EQ(folder.entries(), Names{"book"});
}

TEST_P(Disk, LinksStayLinks) {
  // The link is relative and dangling at first: the failed save must not leave "real" behind, the
  // first full one creates it and the second replaces its content.
  fs::create_symlink("real", target);
  EXPECT_FALSE(saveWithin(100, false));
  EXPECT_EQ(folder.entries(), Names{"book"});
  ASSERT_TRUE(book->save(target.c_str()));
  ASSERT_TRUE(book->save(target.c_str()));
  EXPECT_TRUE(fs::is_symlink(target));

  fs::create_hard_link(folder / "real", folder / "twin");
  // One old file is shorter than the book and one longer, so a tail that was not cut off would
  // show. Reading through "twin" proves that the save kept the same inode.
  for (const std::size_t oldSize : {10, 100'000}) {
    writeFile(target, std::string(oldSize, 'x'));
    ASSERT_TRUE(book->save(target.c_str()));
    EXPECT_LT(fs::file_size(target), 100'000u);
    EXPECT_TRUE(holdsTheBook(folder / "twin"));
  }
  EXPECT_EQ(folder.entries(), (Names{"book", "real", "twin"}));
}

TEST_P(Disk, CallerReadsThroughTheDescriptorOfAFileThatItCreated) {
  const int descriptor = open(target.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_TRUE(book->save(target.c_str()));
  // The path under /proc leads to the file that was opened, even if the name now belongs to
  // another. Had the save swapped the file, this would read the old, empty one.
  EXPECT_TRUE(holdsTheBook("/proc/self/fd/" + std::to_string(descriptor)));
  close(descriptor);
}

TEST(DiskOfALoad, FullLeavesNoTemporaryFile) {
  const TempDir folder;
  writeFile(folder / "book", smallBook(Family::xlsx));
  const BookPtr<> book = newBook(Family::xlsx);
  const auto loadWithin = [&](rlim_t room) {
    const SmallDisk disk(room);
    return book->load((folder / "book").c_str(), (folder / "temporary").c_str());
  };
  // The package itself is only read here, so the small room can only hurt the temporary file. The
  // same book object must then load with enough room.
  EXPECT_FALSE(loadWithin(100));
  EXPECT_STRNE(book->errorMessage(), "ok");
  EXPECT_EQ(folder.entries(), Names{"book"});
  EXPECT_TRUE(loadWithin(100'000));
}

}  // namespace
}  // namespace celvo::test
