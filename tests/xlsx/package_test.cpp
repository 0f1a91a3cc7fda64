/*
 * Checks the layer below the workbook: part paths, content types, relationship ids, edits that are
 * given up, and the zip archive itself. Small parts are parsed from strings and saved back to
 * strings, so most tests need no archive. The archive tests write one with the test helpers,
 * overwrite bytes in it where damage is wanted and compare the failure's text. Part names are
 * compared without regard to case throughout.
 */
#include "xlsx/package/package.h"

#include <gtest/gtest.h>

#include "support/failures.h"
#include "support/packages.h"

namespace celvo::xlsx {
namespace {

using test::contains;

// Works for a part type that can be constructed from a memory source; withIds uses it to get ids
// that addRelation would not give out, repeated ones included.
template <class Part>
Part parsed(const std::string& xml) {
  ooxml::MemorySource source(xml);
  return Part(source);
}

std::string textOf(XFile& part) {
  std::string text;
  ooxml::StringSink sink(text);
  part.save(sink);
  return text;
}

/// Each relationship's target is its position.
Relationships withIds(const std::vector<std::string>& ids) {
  std::string xml = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
  int position = 0;
  for (const std::string& id : ids) {
    xml += "<Relationship Id='" + id + "' Type='t' Target='" + std::to_string(position++) + "'/>";
  }
  return parsed<Relationships>(xml + "</Relationships>");
}

TEST(PartPaths, TargetsAreResolvedAgainstTheSourcesFolder) {
  const struct {
    std::string source, target, path;
  } cases[] = {
      {"/xl/workbook.xml", "worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml"},
      {"/xl/workbook.xml", "./a/../styles.xml", "/xl/styles.xml"},
      {"/xl/workbook.xml", "/other/styles.xml", "/other/styles.xml"},
      {"/xl/worksheets/sheet1.xml", "..\\drawings\\drawing1.xml", "/xl/drawings/drawing1.xml"},
      {"/workbook.xml", "../../sheet1.xml", "/sheet1.xml"},
      {"/xl/workbook.xml", "../xl2/a.xml", "/xl2/a.xml"},
      {"/", "xl/workbook.xml", "/xl/workbook.xml"},
  };
  // Each case also runs backwards: the relative path made from the result must lead to it again,
  // and the relationships path must give back its source. The folder xl2 starts like xl but lies
  // outside it, and steps above the root stay at the root.
  for (const auto& [source, target, path] : cases) {
    EXPECT_EQ(makeFullPath(source, target), path);
    EXPECT_EQ(makeFullPath(source, makeRelativePath(source, path)), path);
    EXPECT_EQ(sourceOfRelationships(relationPath(source)), source);
  }
  EXPECT_EQ(makeRelativePath("/xl/worksheets/sheet1.xml", "/xl/drawings/drawing1.xml"), "../drawings/drawing1.xml");
}

TEST(ContentTypes, OverridesWinAndCaseDoesNotCount) {
  auto types = parsed<ContentTypes>(R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
      <Default Extension="PNG" ContentType="earlier"/><Default Extension="png" ContentType="later"/>
      <Override PartName="/A.png" ContentType="own"/></Types>)");
  EXPECT_EQ(types.contentType("/b.Png"), "later");
  EXPECT_EQ(types.contentType("/a.png"), "own");
  EXPECT_EQ(types.contentType("/png"), "");

  // The override is found despite the other case and keeps the spelling it was loaded with. Once
  // it is removed, the default for the extension applies again.
  types.addOverride("/a.PNG", "changed");
  EXPECT_TRUE(contains(textOf(types), R"(<Override PartName="/A.png" ContentType="changed"/></Types>)"));
  types.delOverride("/a.png");
  EXPECT_EQ(types.contentType("/A.png"), "later");
  EXPECT_FALSE(contains(textOf(types), "Override"));
}

// Digits right after "rId" count even with text behind them, so rId12abc leads to rId13, while a
// sign or a number too large for an int does not count. After 2147483647 there is no next number,
// so the first gap is used.
TEST(Relationships, NewIdsContinueAfterTheHighest) {
  const struct {
    std::vector<std::string> ids;
    std::string next;
  } cases[] = {
      {{}, "rId1"},
      {{"rId2", "rId7", "rId5"}, "rId8"},
      {{"rId", "rIdA", "rId-4", "rId99999999999"}, "rId1"},
      {{"Rel5", "rId12abc"}, "rId13"},
      {{"rId1", "rId2147483647", "rId3"}, "rId2"},
  };
  for (const auto& [ids, next] : cases) EXPECT_EQ(withIds(ids).addRelation("image", "a"), next);

  // A removed id is not given out again while the object lives.
  Relationships relationships;
  relationships.delRelation(relationships.addRelation("image", "a"));
  EXPECT_EQ(relationships.addRelation("image", "a"), "rId2");
}

// The targets are positions, so "1" is the second of the two. It is found both before and after
// the removal, which takes the first.
TEST(Relationships, OfTwoWithOneIdTheLastIsFoundAndTheFirstRemoved) {
  Relationships relationships = withIds({"rId3", "rId3"});
  EXPECT_EQ(relationships.target("rId3"), "1");
  relationships.delRelation("rId3");
  EXPECT_EQ(relationships.target("rId3"), "1");
  EXPECT_EQ(relationships.all().size(), 1u);
}

TEST(Relationships, SpacesAreEscapedAndHyperlinksExternal) {
  Relationships relationships;
  const std::string id = relationships.addRelation("hyperlink", "my file.xml");
  EXPECT_TRUE(contains(textOf(relationships), R"(Target="my%20file.xml" TargetMode="External")"));
  // The target comes back as it was passed in until another relationship is removed; from then on
  // the lookup gives the escaped form, so callers should expect either.
  EXPECT_EQ(relationships.target(id), "my file.xml");
  relationships.delRelation(relationships.addRelation("image", "a"));
  EXPECT_EQ(relationships.target(id), "my%20file.xml");
}

TEST(Package, FreePathsFillGapsAndAnUncommittedEditLeavesNothing) {
  Package package;
  ContentTypes& types = package.addFile(std::make_unique<ContentTypes>(), contentTypesPath);
  package.addFile(std::make_unique<BinaryFile>(""), "/IMAGE1.png");
  package.addFile(std::make_unique<BinaryFile>(""), "/image3.png");
  const std::string typesBefore = textOf(types);
  {
    // Nothing commits this edit, so leaving the block takes back the part, its relationships and
    // the content types. IMAGE1 occupies number 1 despite its case, which makes 2 the first gap
    // and, while that is in use, 4 the next.
    NewParts newParts(package);
    const XFile& added = newParts.add(std::make_unique<BinaryFile>(""), package.freePath("/image", "png"), "type");
    package.relate(added, "image", types);
    EXPECT_EQ(added.path(), "/image2.png");
    EXPECT_EQ(types.contentType("/_rels/image2.png.rels"), content_type::relationships);
    EXPECT_EQ(package.freePath("/image", "png"), "/image4.png");
  }
  EXPECT_EQ(package.parts().size(), 3u);
  EXPECT_EQ(textOf(types), typesBefore);
  EXPECT_EQ(package.freePath("/image", "png"), "/image2.png");
}

/// An archive of one entry, with one field of one of its records overwritten.
std::string patchedArchive(std::string_view signature, size_t offset, std::string_view bytes) {
  // The bytes are replaced one for one, so the archive keeps its length and the other records stay
  // where they were. With one entry, the first match of a signature is the record that is meant.
  std::string archive = test::zipped({{"a", std::string(1000, 'x')}});
  return archive.replace(archive.find(signature) + offset, bytes.size(), bytes);
}

TEST(ZipReader, TrustsTheCentralDirectoryAndReportsDamage) {
  using namespace std::string_view_literals;
  // The literals that contain zero bytes need the sv suffix, as a plain string would end at the
  // first of them. Offset 31 of the local record is the entry's first data byte: 30 bytes of
  // header and the one-letter name come before it.
  constexpr std::string_view local = "PK\3\4", central = "PK\1\2", end = "PK\5\6";
  const struct {
    std::string archive, message;
  } cases[] = {
      {patchedArchive(local, 18, "\1\2\3\4\5\6\7\7"), "ok"},
      {patchedArchive(end, 4, "\1\0\1\0\7\0\5"sv), "ok"},
      {"a program in front" + patchedArchive(end, 0, ""), "ok"},
      {patchedArchive(local, 14, "????"), "damaged zip archive: the checksum of an entry is wrong"},
      {patchedArchive(end, 0, "XX"), "The central directory was not found in the archive"},
      {patchedArchive(end, 12, "\2"), "damaged zip archive: the central directory is corrupted"},
      {patchedArchive(local, 31, "\xFF\xFF"), "damaged zip archive: an entry is corrupted"},
      {patchedArchive(central, 24, "\1\0"sv), "damaged zip archive: the checksum of an entry is wrong"},
      {patchedArchive(central, 24, "\0\0\0\xF0"sv), "incorrect file size in archive"},
      {patchedArchive(central, 24, "\xFF\xFF\xFF\xFF"), "incorrect file size in archive"},
      {patchedArchive(central, 20, "\0\0\1\0"sv), "incorrect file size in archive"},
      {patchedArchive(central, 8, "\1"), "encrypted zip entries are not supported"},
  };
  for (const auto& each : cases) {
    // The content is compared inside the call, so a case that expects "ok" must also give back all
    // 1000 letters.
    EXPECT_EQ(test::failureOf([&] { EXPECT_EQ(test::unzipped(each.archive).at("a"), std::string(1000, 'x')); }),
              each.message);
  }
}

TEST(ZipWriter, KeepsTinyEntriesAndNamesInAnyScript) {
  const test::Parts parts = {{"empty", ""}, {"tiny", "abcd"}, {"déjà/表.xml", "abcde"}};
  EXPECT_EQ(test::unzipped(test::zipped(parts)), parts);
  // The four bytes follow directly on the entry's name, so an entry this small is stored as it is
  // and not compressed.
  EXPECT_TRUE(contains(test::zipped(parts), "tinyabcd"));
}

}  // namespace
}  // namespace celvo::xlsx
