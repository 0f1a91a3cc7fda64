// A save that fails, however and wherever it fails, leaves the book as it was: the next save writes what one before
// it wrote, and the book keeps its kind whatever the name of the file that it could not write.

#include <filesystem>
#include <functional>

#include "machine/restrictions.h"
#include "machine/scarce_memory.h"
#include "support/files.h"
#include "support/packages.h"
#include "xlsx/package/content_types.h"

namespace celvo::test {
namespace {

namespace fs = std::filesystem;
namespace content_type = xlsx::content_type;

/// What a book is before the save: its package or its template flag say so.
enum class Kind { plain, templated, macro };

template <class Ch>
std::basic_string<Ch> textOf(const std::string& text) {
  return std::basic_string<Ch>(text.begin(), text.end());
}

template <class Ch>
BookPtr<Ch> startingBook(Family family, Kind kind) {
  if (kind == Kind::macro) {
    Parts parts = packageWithSheet(
        R"(<sheetData><row r="1"><c r="A1"><f>6+1</f><v>7</v></c></row></sheetData>)"
        R"(<conditionalFormatting sqref="A1:A9"><cfRule type="expression" priority="9"><formula>A1&gt;1</formula>)"
        R"(</cfRule><cfRule type="expression" priority="99"><formula>A1&gt;5</formula></cfRule></conditionalFormatting>)");
    replaceFirst(parts.at("[Content_Types].xml"), content_type::workbook, content_type::macroWorkbook);
    addPart(
        parts, "xl/calcChain.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml",
        R"(<calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="A1" i="1"/></calcChain>)");
    addRelationship(parts, "xl/workbook.xml", "rId2", "calcChain", "calcChain.xml");
    BookPtr<Ch> book = loadedBook<Ch>(family, zipped(parts));
    IConditionalFormattingT<Ch>* added = book->getSheet(0)->addConditionalFormatting();
    added->addRange(1, 2, 1, 2);
    added->addRule(CFORMATTYPE_EXPRESSION, book->addConditionalFormat(), textOf<Ch>("B2>0").c_str());
    return book;
  }
  BookPtr<Ch> book = newBook<Ch>(family);
  ISheetT<Ch>* sheet = book->addSheet(textOf<Ch>("Sheet1").c_str());
  sheet->writeStr(0, 0, textOf<Ch>("text").c_str());
  sheet->writeStr(1, 0, textOf<Ch>("text").c_str());
  sheet->setMerge(2, 3, 0, 1);
  book->setTemplate(kind == Kind::templated);
  return book;
}

/// Every entry of a package; the bytes of a binary file.
template <class Ch>
Parts saved(IBookT<Ch>& book, Family family) {
  return family == Family::xls ? Parts{{"(file)", savedBytes(book)}} : savedParts(book);
}

/// A way for a save to fail. `target` makes what stands in the way in the folder and gives the path to save to;
/// `during` runs the save while the failure lasts.
struct Failure {
  const char* name;
  std::function<std::string(const TempDir& folder, const std::string& fileName)> target;
  std::function<bool(const std::function<bool()>& save)> during = [](const auto& save) { return save(); };
};

std::vector<Failure> failures() {
  return {
      {"missing folder", [](const TempDir& folder, const std::string& name) { return folder / ("missing/" + name); }},
      {"folder in the way",
       [](const TempDir& folder, const std::string& name) {
         fs::create_directory(folder / name);
         return folder / name;
       }},
      {"file where a folder should be",
       [](const TempDir& folder, const std::string& name) {
         writeFile(folder / "file", "not a folder");
         return folder / ("file/" + name);
       }},
      {"read-only folder",
       [](const TempDir& folder, const std::string& name) {
         fs::permissions(folder / ".", fs::perms::all);
         fs::create_directory(folder / "locked");
         fs::permissions(folder / "locked", fs::perms(0555));
         return folder / ("locked/" + name);
       },
       [](const auto& save) {
         const OrdinaryUser user;
         return save();
       }},
      {"full disk", [](const TempDir& folder, const std::string& name) { return folder / name; },
       [](const auto& save) {
         const SmallDisk disk(700);
         return save();
       }},
  };
}

/// The content type of the workbook part in a saved package.
std::string mainContentType(const Parts& package) {
  const std::string& types = package.at("[Content_Types].xml");
  const std::string marker = "PartName=\"/xl/workbook.xml\" ContentType=\"";
  const size_t start = types.find(marker);
  if (start == std::string::npos) return "(none)";
  return types.substr(start + marker.size(), types.find('"', start + marker.size()) - start - marker.size());
}

/// What a good save under `fileName` makes the workbook part.
std::string_view contentTypeOf(const std::string& fileName) {
  if (fileName.ends_with(".xltx")) return content_type::workbookTemplate;
  if (fileName.ends_with(".xlsm")) return content_type::macroWorkbook;
  if (fileName.ends_with(".xltm")) return content_type::macroTemplate;
  return content_type::workbook;
}

struct Case {
  Family family;
  Kind kind;
  std::string fileName;
  bool useTempFile;
};

std::string describe(const Case& saving) {
  constexpr const char* kinds[] = {"plain", "template", "macro"};
  return extensionOf(saving.family) + " book, " + kinds[static_cast<int>(saving.kind)] + ", saved as " +
         saving.fileName + (saving.useTempFile ? " through temporary files" : "");
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const bool useTempFile : {false, true}) {
    for (const Kind kind : {Kind::plain, Kind::templated}) {
      for (const char* name : {"x.xls", "x.xlt"}) all.push_back({Family::xls, kind, name, useTempFile});
    }
    for (const Kind kind : {Kind::plain, Kind::templated, Kind::macro}) {
      for (const char* name : {"x.xlsx", "x.xltx", "x.xlsm", "x.xltm"}) {
        all.push_back({Family::xlsx, kind, name, useTempFile});
      }
    }
  }
  return all;
}

/// Saves to `target` while `during` makes the save fail, and checks the book against a twin that was saved to memory;
/// then checks that a good save takes the kind from the file's name.
template <class Ch>
void checkFailedSave(const Case& saving, const TempDir& folder, const std::string& target,
                     const std::function<bool(const std::function<bool()>&)>& during) {
  const Parts before = saved(*startingBook<Ch>(saving.family, saving.kind), saving.family);
  const BookPtr<Ch> book = startingBook<Ch>(saving.family, saving.kind);
  const bool wasTemplate = book->isTemplate();
  const std::basic_string<Ch> name = textOf<Ch>(target);

  if (during([&] { return book->save(name.c_str(), saving.useTempFile); })) return;
  EXPECT_STRNE(book->errorMessage(), "ok");
  EXPECT_EQ(book->isTemplate(), wasTemplate);
  EXPECT_EQ(changedEntries(before, saved(*book, saving.family)), std::vector<std::string>{});

  const std::string path = folder / ("saved-" + saving.fileName);
  ASSERT_TRUE(book->save(textOf<Ch>(path).c_str(), saving.useTempFile)) << book->errorMessage();
  if (saving.family == Family::xlsx) {
    EXPECT_EQ(mainContentType(unzipped(readFile(path))), contentTypeOf(saving.fileName));
    EXPECT_EQ(book->isTemplate(), saving.fileName.ends_with(".xltx"));
  } else {
    EXPECT_EQ(book->isTemplate(), wasTemplate);
  }
}

template <class Ch>
void checkEveryFailure() {
  for (const Case& saving : cases()) {
    for (const Failure& failure : failures()) {
      SCOPED_TRACE(describe(saving) + ", " + failure.name);
      const TempDir folder;
      checkFailedSave<Ch>(saving, folder, failure.target(folder, saving.fileName), failure.during);
    }
  }
}

TEST(FailedSave, LeavesTheBookAsItWasNarrow) { checkEveryFailure<char>(); }

TEST(FailedSave, LeavesTheBookAsItWasWide) { checkEveryFailure<wchar_t>(); }

/// Each allocation of the save fails in turn, until the save needs no more than it is granted.
template <class Ch>
void checkEveryShortage(const Case& saving) {
  for (const bool lasts : {false, true}) {
    std::size_t granted = 0;
    do {
      SCOPED_TRACE(describe(saving) + ", " + std::to_string(granted) +
                   (lasts ? " allocations, then none" : " allocations, then one fails"));
      const TempDir folder;
      const Shortage shortage{granted++, lasts};
      checkFailedSave<Ch>(saving, folder, folder / saving.fileName,
                          [&](const std::function<bool()>& save) { return under(shortage, save); });
      if (testing::Test::HasFailure()) return;
    } while (ScarceMemory::hasRefused());
  }
}

TEST(FailedSave, ForWantOfMemoryLeavesTheBookAsItWas) {
  for (const bool useTempFile : {false, true}) {
    checkEveryShortage<char>({Family::xls, Kind::templated, "x.xls", useTempFile});
    checkEveryShortage<char>({Family::xlsx, Kind::macro, "x.xltx", useTempFile});
    checkEveryShortage<wchar_t>({Family::xlsx, Kind::templated, "x.xlsm", useTempFile});
  }
}

}  // namespace
}  // namespace celvo::test
