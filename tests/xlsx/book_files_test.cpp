// Creating, loading and saving XML books.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/str_util.h"
#include "support/files.h"
#include "support/packages.h"
#include "xlsx/package/content_types.h"
#include "xlsx/package/zip_reader.h"

namespace celvo::test {
namespace {

namespace content_type = xlsx::content_type;

// These names have no leading slash, as they are keys of `Parts`. Paths in the content types and
// in the entries of `ZipReader` start with one.
const std::string contentTypes = "[Content_Types].xml";
const std::string workbook = "xl/workbook.xml";
const std::string workbookRels = "xl/_rels/workbook.xml.rels";
const std::string sheet1 = "xl/worksheets/sheet1.xml";

// A test starts with a book of one sheet, "Sheet1", and with a directory of its own, so a listing
// of that directory shows any file that an operation leaves behind.
class XmlBookFiles : public XlsxTest {
 protected:
  // Uses the same file name each time, so a new package replaces the one before and the directory
  // still holds a single file.
  std::string fileOf(const std::string& package) const {
    writeFile(dir / "in.xlsx", package);
    return dir / "in.xlsx";
  }
  // With -1 all sheets are loaded; an index from 0 on asks for that sheet alone.
  bool loadRaw(const std::string& package, int sheetIndex = -1) {
    return book->loadRaw(package.data(), static_cast<unsigned>(package.size()), sheetIndex);
  }
  // Tries a save to memory only for its outcome: "saved", or the message of the failure.
  std::string saveFailure() { return book->saveRaw(nullptr, nullptr) ? "saved" : message(); }

  TempDir dir;
};

TEST_F(XmlBookFiles, ABookWithoutSheetsIsNotSavedAndOneSheetMakesSixPartsInPathOrder) {
  const std::string noSheet = "a workbook must contain at least one visible worksheet";
  // Replaces the fixture's book, which already has a sheet.
  book = newBook(Family::xlsx);
  EXPECT_EQ(saveFailure(), noSheet);
  for (const bool useTempFile : {false, true}) {
    EXPECT_FALSE(book->save((dir / "a.xlsx").c_str(), useTempFile));
    EXPECT_EQ(message(), noSheet);
  }
  // Neither way of saving may leave a file, finished or temporary, when the save is refused.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{});

  book->addSheet("Sheet1");
  const std::string package = savedBytes(*book);
  const xlsx::ZipReader zip = xlsx::ZipReader::fromMemory(package);
  std::string paths;
  // Joining the paths into one string checks their number and their order together. "[" comes
  // before "_" and "_" before "x" in ASCII, which puts the content types first.
  for (const auto& entry : zip.entries()) paths += entry.path + " ";
  EXPECT_EQ(paths,
            "/[Content_Types].xml /_rels/.rels /xl/_rels/workbook.xml.rels /xl/styles.xml /xl/workbook.xml "
            "/xl/worksheets/sheet1.xml ");
  EXPECT_TRUE(contains(unzipped(package)[workbook], R"(<calcPr calcId="125725" fullCalcOnLoad="1"/>)"));
}

// Saves and loads through a file, with and without a temporary file, and through memory, comparing
// the unpacked parts each time. The "C" locale with an é in the file name shows that the name does
// not depend on the locale. Each round saves the book as the previous load left it, so a loss in
// loading shows up too.
TEST_F(XmlBookFiles, EveryRouteWritesAndReadsTheSameParts) {
  sheet->writeStr(3, 2, "text");
  const Parts expected = savedParts(*book);
  const std::string file = dir / "né.xlsx";
  ASSERT_TRUE(book->setLocale("C"));
  for (const bool useTempFile : {false, true}) {
    ASSERT_TRUE(book->save(file.c_str(), useTempFile)) << message();
    EXPECT_EQ(unzipped(readFile(file)), expected);
    ASSERT_TRUE(book->load(file.c_str(), useTempFile ? (dir / "temp").c_str() : nullptr)) << message();
    EXPECT_EQ(savedParts(*book), expected);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"né.xlsx"});
  }

  const char* data = nullptr;
  unsigned size = 0;
  // The bytes go back into the very book that handed them out, and nothing here copies them in
  // between. The load must therefore still be able to read them while it replaces the book's
  // contents.
  ASSERT_TRUE(book->saveRaw(&data, &size));
  ASSERT_TRUE(book->loadRaw(data, size));
  EXPECT_EQ(savedParts(*book), expected);
}

TEST_F(XmlBookFiles, WideFileNamesAreUtf8InEveryLocale) {
  const BookPtr<wchar_t> wide = newBook<wchar_t>(Family::xlsx);
  ASSERT_TRUE(wide->setLocale("C"));
  ASSERT_TRUE(wide->addSheet(L"Sheet1"));
  // The name is made of wide characters, but the listing below expects "né.xlsx" in UTF-8. The
  // temporary name given to the load must not show up there.
  const std::wstring name = std::filesystem::path(dir / "n").wstring() + L"\u00E9.xlsx";
  ASSERT_TRUE(wide->save(name.c_str(), false)) << wide->errorMessage();
  EXPECT_TRUE(wide->load(name.c_str(), (name + L".tmp").c_str())) << wide->errorMessage();
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"né.xlsx"});
}

// Reads the flag straight from the bytes of the saved archive, since the unpacked parts do not
// show it.
TEST_F(XmlBookFiles, OnlyEntryNamesThatAreUtf8AreMarkedSo) {
  const auto isMarked = [](const std::string& name) {
    // In a ZIP local header the flags are at offset 6 and the name starts at offset 30. The high
    // byte of the flags is at offset 7, and 30 - 7 = 23. The UTF-8 mark is bit 11, 0x0800, which
    // is 0x08 in that byte.
    constexpr size_t fromHighFlagsToName = 23;
    constexpr char utf8Flag = 0x08;
    Parts parts = packageWithSheet();
    parts[name] = "<a/>";
    const std::string package = savedBytes(*loadedParts(parts));
    // The first match is taken, and local headers come before the central directory, where the
    // name appears again. If the name were not found, `at` would throw instead of reading a wrong
    // byte.
    return (package.at(package.find(name) - fromHighFlagsToName) & utf8Flag) != 0;
  };
  EXPECT_TRUE(isMarked("né.xml"));
  // 0x82 can only continue a character in UTF-8, so on its own it makes the name invalid, and the
  // mark would be untrue.
  EXPECT_FALSE(isMarked("n\x82.xml"));
}

// The case of the extension does not matter, and ".zip" gets the same type as ".xlsm". One book is
// saved under all the names in turn, so the final ".xlsx" also shows that the type of an earlier
// save does not stick.
TEST_F(XmlBookFiles, TheExtensionDecidesTheMainContentType) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"a.XLSM", content_type::macroWorkbook},    {"a.zip", content_type::macroWorkbook},
      {"a.xltx", content_type::workbookTemplate}, {"a.xltm", content_type::macroTemplate},
      {"a.xlsx", content_type::workbook},
  };
  for (const auto& [name, type] : cases) {
    ASSERT_TRUE(book->save((dir / name).c_str()));
    EXPECT_TRUE(contains(unzipped(readFile(dir / name))[contentTypes], type));
  }
}

// Tells apart what a load and a save keep and what they drop. Kept parts must match byte for byte,
// which is why the drawing has odd spacing and single quotes that writing the XML anew would
// probably change.
TEST_F(XmlBookFiles, UntouchedPartsComeBackAsTheyWereButTheCalculationChainGoes) {
  Parts parts = packageWithSheet();
  addPart(parts, "xl/drawings/drawing1.xml", content_type::drawing,
          "<wsDr  xmlns='http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing' />");
  // The length is given because the data starts with a zero byte, at which a plain literal would
  // end.
  addPart(parts, "macros/größe.bin", "application/x-any", std::string("\0\1\2", 3));
  addPart(parts, "origin.sigs", "application/x-origin", "");
  // This relationship is what saves the empty "origin.sigs"; "unused.bin" is just as empty, but
  // nothing leads to it, and it is dropped.
  addRelationship(parts, "", "rId2", "origin", "origin.sigs");
  addPart(parts, "unused.bin", "application/x-any", "");
  // Stored without `addPart`, so the content types do not mention it.
  parts["no-type.dat"] = "junk";
  // Neither the path nor the content type marks this as the calculation chain; only the
  // relationship's type and the root element do.
  addPart(parts, "chain/c.xml", "application/x-chain", "<calcChain/>");
  addRelationship(parts, workbook, "rId2", "calcChain", "../chain/c.xml");

  Parts saved = savedParts(*loadedParts(parts));
  for (const char* name : {"xl/drawings/drawing1.xml", "macros/größe.bin", "origin.sigs"}) {
    EXPECT_EQ(saved.at(name), parts.at(name));
  }
  for (const char* name : {"unused.bin", "no-type.dat", "chain/c.xml"}) EXPECT_FALSE(saved.contains(name)) << name;
  // The chain must also vanish from the content types and the relationships, or the saved package
  // would name a part that it does not have.
  EXPECT_FALSE(contains(saved[contentTypes] + saved[workbookRels], "c.xml"));
}

// New parts take their folder from the workbook part, here "b/", and not from the usual "xl/".
TEST_F(XmlBookFiles, AWorkbookOutsideTheUsualFolderGetsItsNewPartsBesideIt) {
  Parts usual = packageWithSheet();
  Parts parts = {{contentTypes, usual[contentTypes]}};
  addPart(parts, "b/main.xml", content_type::workbook, usual[workbook]);
  addPart(parts, "first sheet.xml", content_type::xml, usual[sheet1]);
  // Resolving this target takes several steps: "./" is dropped, "../" leads out of "b", "%20" is a
  // space, and the match with "first sheet.xml" must ignore case.
  addRelationship(parts, "b/main.xml", "rId1", "worksheet", "./../First%20Sheet.xml");
  book = loadedParts(parts);
  ASSERT_TRUE(book->getSheet(0));
  book->addSheet("New")->writeStr(0, 0, "text");

  ASSERT_TRUE(book->save((dir / "a.xltx").c_str()));
  Parts saved = unzipped(readFile(dir / "a.xltx"));
  for (const char* name : {"b/styles.xml", "b/sharedStrings.xml", "b/worksheets/sheet1.xml"}) {
    EXPECT_TRUE(saved.contains(name)) << name;
  }
  // The type for a template must land on the workbook's real path, wherever that is.
  EXPECT_TRUE(
      contains(saved[contentTypes], "/b/main.xml\" ContentType=\"" + std::string(content_type::workbookTemplate)));
  EXPECT_EQ(utf8(reloaded(*book)->getSheet(1)->readStr(0, 0)), "text");
}

// Two kinds of state behave differently here. The strict flavour belongs to the loaded file:
// sheets added later use its namespaces, and it ends with the next load. The RGB mode belongs to
// the book and survives loads, even failed ones.
TEST_F(XmlBookFiles, TheFlavourFollowsTheFileAndTheSettingsOutliveIt) {
  book->setRgbMode(true);
  const std::string strict = fileOf(zipped(inStrictFlavour(packageWithSheet())));
  ASSERT_TRUE(book->loadInfo(strict.c_str()));
  ASSERT_TRUE(book->load(strict.c_str()));
  ASSERT_TRUE(book->addSheet("Ünï"));
  EXPECT_TRUE(book->rgbMode());
  Parts saved = savedParts(*book);
  EXPECT_TRUE(contains(saved[workbook], "Ünï"));
  EXPECT_TRUE(contains(saved["xl/worksheets/sheet2.xml"], "purl.oclc.org"));

  // A failed load empties the book but leaves it ready for new sheets. The workbook saved below
  // then has no strict namespace left.
  EXPECT_FALSE(book->load((dir / "missing").c_str()));
  EXPECT_EQ(book->sheetCount(), 0);
  EXPECT_TRUE(book->rgbMode());
  ASSERT_TRUE(book->addSheet("Sheet1"));
  EXPECT_FALSE(contains(savedParts(*book)[workbook], "purl.oclc.org"));
}

TEST_F(XmlBookFiles, BadPackagesAreRefusedWithTheirCause) {
  const auto changed = [](auto change) {
    Parts parts = packageWithSheet();
    change(parts);
    return zipped(parts);
  };
  std::string wrongChecksum = changed([](Parts& parts) { parts["z.xml"] = "<z/>"; });
  // Changes one byte of the stored content and keeps its length, so the archive's structure still
  // holds and only the checksum is wrong.
  replaceFirst(wrongChecksum, "<z/>", "<y/>");
  // Relationships that are absent and relationships with the wrong content type give different
  // messages. The appended 30 << 20 = 31,457,280 spaces leave the workbook well-formed, so its
  // size alone is the cause. The last text is longer than the 22 bytes of the smallest ZIP end
  // record, so its length alone does not rule out an archive.
  const std::pair<std::string, std::string> cases[] = {
      {changed([](Parts& parts) { parts.erase(contentTypes); }), "load error: workbook content types are not found"},
      {changed([](Parts& parts) { parts[workbook].clear(); }), "workbook main xml file is not found"},
      {changed([](Parts& parts) { parts.erase(workbookRels); }), "workbook relationships not found"},
      {changed([](Parts& parts) { addPart(parts, workbookRels, "text/plain", "x"); }),
       "load error: workbook relationships are not found"},
      {changed([](Parts& parts) { addPart(parts, "t.xml", content_type::theme, "<other/>"); }), "Element not found"},
      {changed([](Parts& parts) { parts[workbook].append(30 << 20, ' '); }), "incorrect file size in archive"},
      {changed([](Parts& parts) { parts[sheet1].clear(); }), "data is empty"},
      {wrongChecksum, "damaged zip archive: the checksum of an entry is wrong"},
      {"no archive, but long enough for one", "It is not a xlsx file. Use the cvCreateBook() for a xls file."},
  };
  for (const auto& [package, expected] : cases) {
    // The cause must be the same with and without a temporary file. After each failure the book
    // must accept a sheet, and only the input may be left in the directory.
    for (const std::string& tempFile : {std::string(), dir / "temp"}) {
      EXPECT_FALSE(book->load(fileOf(package).c_str(), tempFile.empty() ? nullptr : tempFile.c_str()));
      EXPECT_EQ(message(), expected);
      EXPECT_TRUE(book->addSheet("Usable"));
      EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.xlsx"});
    }
  }
}

TEST_F(XmlBookFiles, AnEmptySheetPartFailsTheLoadFromMemoryToo) {
  book->addSheet("Second");
  Parts parts = savedParts(*book);
  const std::string sound = zipped(parts);
  parts["xl/worksheets/sheet2.xml"].clear();
  // A second form of the same defect: the part has a space in its name and the general XML type.
  // The content types spell the space as it is, the relationship as "%20".
  Parts asXml = parts;
  asXml.erase("xl/worksheets/sheet2.xml");
  asXml["xl/worksheets/sheet 2.xml"] = "";
  replaceFirst(asXml[contentTypes], "/xl/worksheets/sheet2.xml\" ContentType=\"" + std::string(content_type::worksheet),
               "/xl/worksheets/sheet 2.xml\" ContentType=\"" + std::string(content_type::xml));
  replaceFirst(asXml[workbookRels], "sheet2.xml", "sheet%202.xml");
  for (const Parts& each : {parts, asXml}) {
    // Loads a sound book first, so that the count of 0 below shows that the failed load removed
    // its two sheets.
    ASSERT_TRUE(loadRaw(sound)) << message();
    EXPECT_FALSE(loadRaw(zipped(each)));
    EXPECT_EQ(message(), "data is empty");
    EXPECT_EQ(book->sheetCount(), 0);
  }
  // Loading only the first sheet succeeds, because the empty second one is not needed.
  ASSERT_TRUE(loadRaw(zipped(parts), 0)) << message();
  EXPECT_EQ(utf8(book->getSheet(0)->name()), "Sheet1");
}

/// The targets of the workbook's relationships that lead to no part of the package.
std::vector<std::string> missingTargets(const Parts& parts) {
  std::vector<std::string> missing;
  const std::string& relationships = parts.at(workbookRels);
  const std::string attribute = "Target=\"";
  // `at` is moved past the attribute inside the loop, so the next search starts in its value and
  // does not find the same place again.
  for (size_t at = relationships.find(attribute); at != std::string::npos; at = relationships.find(attribute, at)) {
    at += attribute.size();
    const std::string target = relationships.substr(at, relationships.find('"', at) - at);
    // A target with a leading slash counts from the package's root, any other from the workbook's
    // folder: "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml". A ".." is not resolved,
    // so such a target would be reported as missing.
    std::string path = target.starts_with('/') ? target.substr(1) : "xl/" + target;
    StrUtil::replace(path, "%20", " ");
    if (!parts.contains(path)) missing.push_back(target);
  }
  return missing;
}

TEST_F(XmlBookFiles, ASheetWhosePartIsMissingFailsTheLoadOnEveryRouteUnlessTheLoadLeavesItOut) {
  book->addSheet("Second");
  const Parts sound = savedParts(*book);
  // `kind` is the end of the relationship's type and `target` its new target. An empty target
  // stands for the other defect, where the id in the workbook has no relationship. Messages show
  // the target as it is written, with "%20" kept.
  const struct {
    std::string kind;
    std::string target;
    std::string expected;
  } cases[] = {
      {"worksheet", "worksheets/sheet2.xml", "sheet part /xl/worksheets/sheet2.xml is not found"},
      {"worksheet", "/xl/worksheets/sheet%202.xml", "sheet part /xl/worksheets/sheet%202.xml is not found"},
      {"chartsheet", "chartsheets/sheet1.xml", "sheet part /xl/chartsheets/sheet1.xml is not found"},
      {"dialogsheet", "dialogsheets/sheet1.xml", "sheet part /xl/dialogsheets/sheet1.xml is not found"},
      {"xlMacrosheet", "macrosheets/sheet1.xml", "sheet part /xl/macrosheets/sheet1.xml is not found"},
      // The workbook names a relationship that its relationships part lacks.
      {"worksheet", "", "sheet relationship rId9 is not found"},
  };
  for (const auto& [kind, target, expected] : cases) {
    // The workbook, its relationships and the content types name the second sheet's part, which the package lacks.
    Parts parts = sound;
    if (target.empty()) {
      // rId3 is the second sheet's id in the saved workbook. The sheet's part stays in the package
      // here; only the way to it is broken.
      replaceFirst(parts[workbook], R"(r:id="rId3")", R"(r:id="rId9")");
    } else {
      parts.erase("xl/worksheets/sheet2.xml");
      // The long search text ties the replacement to the second sheet's relationship, so that the
      // first sheet's stays as it is.
      replaceFirst(parts[workbookRels], "relationships/worksheet\" Target=\"worksheets/sheet2.xml\"",
                   "relationships/" + kind + "\" Target=\"" + target + "\"");
      const std::string path = target.starts_with('/') ? target : "/xl/" + target;
      replaceFirst(parts[contentTypes], "\"/xl/worksheets/sheet2.xml\"", "\"" + path + "\"");
    }
    const std::string package = zipped(parts);
    for (const std::string& tempFile : {std::string(), dir / "temp"}) {
      const char* temp = tempFile.empty() ? nullptr : tempFile.c_str();
      EXPECT_FALSE(book->load(fileOf(package).c_str(), temp));
      EXPECT_EQ(message(), expected);
      EXPECT_EQ(book->sheetCount(), 0);
      // Index 1 is the broken sheet, so asking for it alone must fail with the same cause as
      // loading everything.
      EXPECT_FALSE(book->loadSheet(fileOf(package).c_str(), 1, temp));
      EXPECT_EQ(message(), expected);
      EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.xlsx"});
    }
    EXPECT_FALSE(loadRaw(package));
    EXPECT_EQ(message(), expected);
    EXPECT_FALSE(loadRaw(package, 1));
    EXPECT_EQ(message(), expected);

    // A load of the other sheet alone has all that it needs, and its save names no part that it lacks.
    ASSERT_TRUE(loadRaw(package, 0)) << message();
    ASSERT_EQ(book->sheetCount(), 1);
    ASSERT_TRUE(book->getSheet(0));
    const Parts saved = savedParts(*book);
    EXPECT_EQ(missingTargets(saved), std::vector<std::string>{}) << expected;
    if (!target.empty()) {
      // The quotes make this a search for the whole attribute value, so a longer path that merely
      // contains this one does not count.
      EXPECT_FALSE(contains(saved.at(contentTypes), '"' + (target.starts_with('/') ? target : "/xl/" + target) + '"'));
    }
  }
}

// Goes through several states in which a book lacks what a save needs. In each the save must give
// its cause, and a file that is already there must stay as it was.
TEST_F(XmlBookFiles, AnIncompleteBookIsNotSaved) {
  const std::string noRelationships = "workbook relationships are not found";
  const std::string file = fileOf(savedBytes(*book));
  const std::string original = readFile(file);
  // `loadInfo` brings the names of the sheets but not the sheets, so `getSheetName` works while
  // `getSheet`, `addSheet` and `save` fail.
  ASSERT_TRUE(book->loadInfo(file.c_str()));
  EXPECT_EQ(utf8(book->getSheetName(0)), "Sheet1");
  EXPECT_FALSE(book->getSheet(0));
  EXPECT_EQ(message(), "sheet not found");
  EXPECT_FALSE(book->addSheet("New"));
  EXPECT_EQ(message(), "makeSheetPath error: " + noRelationships);
  EXPECT_FALSE(book->save(file.c_str()));
  EXPECT_EQ(message(), noRelationships);
  // The save was aimed at the file the information came from; its bytes must be untouched.
  EXPECT_EQ(readFile(file), original);

  EXPECT_FALSE(loadRaw(original, 5));
  EXPECT_EQ(message(), "index is out of range");
  EXPECT_EQ(saveFailure(), noRelationships);
  // Unlike the RGB mode, the date system is part of the contents, so even a failed load resets it.
  book->setDate1904(true);
  EXPECT_FALSE(loadRaw(zipped({{"a", "b"}})));
  EXPECT_FALSE(book->isDate1904());
  EXPECT_EQ(saveFailure(), "workbook content types are not found");
  // After data that is no archive the book is merely empty: it cannot be saved yet, but it takes a
  // new sheet, and then the save succeeds.
  EXPECT_FALSE(loadRaw("junk"));
  EXPECT_EQ(saveFailure(), noRelationships);
  ASSERT_TRUE(book->addSheet("New"));
  EXPECT_EQ(saveFailure(), "saved");
}

TEST_F(XmlBookFiles, OneSheetIsLoadedWithoutReadingTheOthers) {
  book->addSheet("Second");
  book->addSheet("Third");
  Parts parts = savedParts(*book);
  // Reading this part as XML would fail, so a load that succeeds has not parsed it.
  parts[sheet1] = "not even XML";
  // Both indexes point to the third sheet. Only one sheet is loaded, so 2 would be out of range,
  // and the save must write 0.
  replaceFirst(parts[workbook], R"(activeTab="0")", R"(firstSheet="2" activeTab="2")");
  // "a" refers to a sheet that is left out and must disappear. "b" is local to sheet 1, which
  // becomes sheet 0 once it stands alone, so its `localSheetId` must change as well.
  replaceFirst(parts[workbook], "</sheets>",
               R"(</sheets><definedNames><definedName name="a">Sheet1!A1</definedName>)"
               R"(<definedName name="b" localSheetId="1">Second!A1</definedName></definedNames>)");
  ASSERT_TRUE(loadRaw(zipped(parts), 1)) << message();
  EXPECT_EQ(book->sheetCount(), 1);
  EXPECT_EQ(utf8(book->getSheetName(0)), "Second");

  Parts saved = savedParts(*book);
  EXPECT_FALSE(saved.contains(sheet1));
  EXPECT_TRUE(contains(saved[workbook], R"(firstSheet="0" activeTab="0")"));
  EXPECT_TRUE(contains(saved[workbook], R"(<definedNames><definedName name="b" localSheetId="0">)"));
}

TEST_F(XmlBookFiles, AFailedSaveSaysSoAndLeavesTheBookUsable) {
  // On Linux `/dev/full` can be opened, but writing to it fails for lack of space. This gives an
  // error in writing, apart from the error in opening that the missing directory gives.
  std::filesystem::create_symlink("/dev/full", dir / "full.xlsx");
  for (const bool useTempFile : {false, true}) {
    EXPECT_FALSE(book->save((dir / "missing/a.xlsx").c_str(), useTempFile));
    EXPECT_EQ(message(), "can't open file for writing");
    EXPECT_FALSE(book->save((dir / "full.xlsx").c_str(), useTempFile));
    EXPECT_EQ(message(), "can't write to zip stream");
  }
  // No temporary file stays behind, and the link itself is neither removed nor replaced.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"full.xlsx"});
  EXPECT_EQ(reloaded(*book)->sheetCount(), 1);
  // The save and load just before went well, yet the book still has the message of its last
  // failure.
  EXPECT_EQ(message(), "can't write to zip stream");
}

}  // namespace
}  // namespace celvo::test
