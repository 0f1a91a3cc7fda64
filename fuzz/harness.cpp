/*
 * Drives a workbook through load, read, edit and save for the fuzz targets, and builds the package
 * that they vary. loadReadAndSave() loads the input and hands the book to saveAndReload() before
 * and after a few edits. Input that does not load is dropped quietly, while a save that fails or
 * reads back differently is thrown, and left uncaught it ends the run as a crash.
 */
#include "harness.h"

#include <stdexcept>

#include "support/exercise.h"
#include "support/sample_book.h"

namespace celvo::test {
namespace {

constexpr long cellLimit = 200;

}  // namespace

void saveAndReload(IBookT<char>& book, Family family) {
  const char* data = nullptr;
  unsigned size = 0;
  constexpr int biff8 = 0x600;
  const bool isSavable = book.sheetCount() > 0 && (family == Family::xlsx || book.biffVersion() == biff8);
  if (book.saveRaw(&data, &size)) {
    const BookPtr<> saved = loadedBook(family, {data, size});
    describe(*saved, cellLimit);
    const testing::AssertionResult same = sameLines(cellsAt(*saved, book, cellLimit), cellsAt(book, book, cellLimit));
    if (!same) throw std::runtime_error(std::string("the saved file reads otherwise: ") + same.message());
  } else if (isSavable) {
    throw std::runtime_error(book.errorMessage());
  }
}

void loadReadAndSave(Family family, std::string_view bytes) {
  constexpr std::size_t editCount = 3;
  const BookPtr<> book = newBook(family);
  const auto size = static_cast<unsigned>(bytes.size());
  // One size in eight also takes the partial route, here sheet 0 with rows 1 to 3; the full load
  // below then replaces that content in the same book.
  if (size % 8 == 0 && book->loadRaw(bytes.data(), size, 0, 1, 3)) describe(*book, cellLimit);
  if (!book->loadRaw(bytes.data(), size)) return;
  describe(*book, cellLimit);
  saveAndReload(*book, family);

  for (std::size_t i = 0; i < editCount; ++i) {
    // The choice depends on the input's size alone, so a failing input repeats the same edits: 70
    // bytes give 10, 21 and 32, each modulo the number of edits.
    const Edit& edit = sampleEdits()[(bytes.size() / 7 + i * 11) % sampleEdits().size()];
    // Sheet 0 is fetched anew for each edit, because an edit gets the whole book and may leave an
    // earlier handle invalid.
    if (ISheetT<char>* sheet = book->getSheet(0)) edit.apply(*book, *sheet);
  }
  saveAndReload(*book, family);
}

const Parts& samplePackage() {
  // Built once, on the first call, and shared afterwards. Inputs choose a part by its position, so
  // adding or removing one here can change what existing inputs mean.
  static const Parts parts = [] {
    const std::string sheet = "xl/worksheets/sheet1.xml";
    const std::string main = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const std::string office = "application/vnd.openxmlformats-officedocument.";
    const BookPtr<> book = sampleBook(Family::xlsx);
    book->delSheet(1);
    Parts all = savedParts(*book);
    addPart(all, "xl/comments1.xml", office + "spreadsheetml.comments+xml",
            "<comments" + main +
                R"(><commentList><comment ref="A1"><text><t>Hi</t></text></comment></commentList></comments>)");
    addPart(all, "xl/tables/table1.xml", office + "spreadsheetml.table+xml",
            "<table" + main + R"( id="1" name="T" displayName="T" ref="A1:B3"/>)");
    addPart(all, "xl/ctrlProps/ctrlProp1.xml", "application/vnd.ms-excel.controlproperties+xml",
            R"(<formControlPr xmlns="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main" objectType="List">)"
            R"(<itemLst><item val="a"/></itemLst></formControlPr>)");
    addPart(all, "xl/theme/theme1.xml", office + "theme+xml",
            R"(<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"/>)");
    // Targets are relative to the folder of the part that owns the relationship: "../" leads from
    // xl/worksheets to xl, while the workbook below already lies in xl.
    addRelationship(all, sheet, "rId91", "comments", "../comments1.xml");
    addRelationship(all, sheet, "rId92", "table", "../tables/table1.xml");
    addRelationship(all, sheet, "rId93", "ctrlProp", "../ctrlProps/ctrlProp1.xml");
    addRelationship(all, "xl/workbook.xml", "rId94", "theme", "theme/theme1.xml");
    // These ids must match the relationships added above, rId93 for the control and rId92 for the
    // table.
    replaceFirst(all[sheet], "</worksheet>",
                 R"(<controls><control shapeId="1" r:id="rId93" name="List"/></controls>)"
                 R"(<tableParts><tablePart r:id="rId92"/></tableParts></worksheet>)");
    return all;
  }();
  return parts;
}

}  // namespace celvo::test
