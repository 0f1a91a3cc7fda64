/*
 * Builds one sample file for each family and keeps both for the whole run, so that tests can load
 * them again and again. The book is made through the public interface, cells first and layout
 * after. The xls file is what the book saves, while the xlsx file is taken apart, given markup by
 * hand and zipped again. A separate helper counts open descriptors, for comparison before and
 * after a test.
 */
#include "machine/small_book.h"

#include <filesystem>

#include "support/office_art.h"
#include "support/packages.h"

namespace celvo::test {
namespace {

void addCells(IBookT<char>& book, ISheetT<char>& sheet) {
  IFormatT<char>* format = book.addFormat();
  format->setFont(book.addFont());
  format->setNumFormat(book.addCustomNumFormat("0.000 \"kilograms each\""));
  // Longer than the buffer that common std::string implementations keep inside the object, so
  // storing it takes an allocation that can be refused.
  sheet.writeStr(0, 0, "a heading that is long enough to be allocated");
  for (int row = 1; row < 4; ++row) {
    sheet.writeStr(row, 0, row == 2 ? "pears" : "apples");
    sheet.writeNum(row, 1, 10 - row, format);
  }
  // The cached result fits the cells: rows 1 to 3 hold 9, 8 and 7, which make 24, and A1 of the
  // second sheet is empty.
  sheet.writeFormulaNum(4, 1, "SUM(B2:B4)+'Second sheet'!A1", 24);
  IRichStringT<char>* rich = book.addRichString();
  rich->addText("plain, and ");
  rich->addText("in a font of its own", rich->addFont());
  sheet.writeRichStr(5, 0, rich);
}

void addLayout(ISheetT<char>& sheet) {
  // Column 4 is left out, so the two widths form separate ranges.
  sheet.setCol(0, 3, 14);
  sheet.setCol(5, 6, 20);
  sheet.setRow(2, 30);
  sheet.setMerge(6, 7, 0, 2);
  sheet.setHorPageBreak(5, true);
  sheet.setNamedRange("Weights_of_the_fruit", 1, 3, 1, 1);
  sheet.setPrintArea(0, 7, 0, 2);
  sheet.setPrintRepeatRows(0, 0);
  sheet.addHyperlink("https://example.org/fruit", 1, 1, 0, 0);
}

/// What the interface cannot make: a shared formula and a form control.
std::string withLoadedMarkup(Parts parts) {
  const std::string sheet = "xl/worksheets/sheet1.xml";
  // Row 10 lies below all rows written so far, which keeps them ascending. A10 holds the formula
  // for the whole range and B10 only its index, so a reader must shift the text by one column:
  // B2*1000000+B3*1000.
  replaceFirst(parts[sheet], "</sheetData>",
               R"(<row r="10"><c r="A10"><f t="shared" ref="A10:B10" si="0">A2*1000000+A3*1000</f><v>1</v></c>)"
               R"(<c r="B10"><f t="shared" si="0"/><v>2</v></c></row></sheetData>)");
  replaceFirst(parts[sheet], "</worksheet>", R"(<controls><control shapeId="9" r:id="rId9"/></controls></worksheet>)");
  addPart(
      parts, "xl/ctrlProps/ctrlProp1.xml", "application/vnd.ms-excel.controlproperties+xml",
      R"(<formControlPr xmlns="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main" objectType="List"/>)");
  // The id must match the r:id of the control above, and the target is relative to the folder of
  // the sheet.
  addRelationship(parts, sheet, "rId9", "ctrlProp", "../ctrlProps/ctrlProp1.xml");
  return zipped(parts);
}

std::string makeFile(Family family) {
  const BookPtr<> book = newBook(family);
  ISheetT<char>& sheet = *book->addSheet("Data");
  book->addSheet("Second sheet");
  book->addSheet("Third");
  addCells(*book, sheet);
  addLayout(sheet);
  const std::string png = pngBytes(20, 10, 40);
  sheet.setPicture(3, 4, book->addPicture2(png.data(), static_cast<unsigned>(png.size())));
  sheet.writeComment(2, 1, "a remark of some length", "somebody", 100, 50);
  // A binary file has no parts to edit, so the filter and the added markup are for xlsx only.
  if (family == Family::xls) return savedBytes(*book);

  sheet.autoFilter()->setRef(0, 3, 0, 1);
  sheet.autoFilter()->column(0)->addFilter("apples");
  sheet.autoFilter()->setSort(1, false);
  return withLoadedMarkup(savedParts(*book));
}

}  // namespace

const std::string& smallBook(Family family) {
  // The first call makes both files, whichever is asked for. The fixtures call this before any
  // shortage begins, so making them is never subject to one.
  static const std::string files[] = {makeFile(Family::xls), makeFile(Family::xlsx)};
  return files[family == Family::xls ? 0 : 1];
}

std::size_t openFileCount() {
  // Listing the folder opens a descriptor that is counted as well, so the number is of use only in
  // comparison with another from here.
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

}  // namespace celvo::test
