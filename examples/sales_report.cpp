// Writes report.xlsx: a sorted and filtered table with a colour scale, a rule, a drop-down list and a frozen heading.

#include <celvo/celvo.hpp>
#include <cstdio>
#include <initializer_list>

using Book = celvo::IBookT<char>;
using Sheet = celvo::ISheetT<char>;

// A row of the table. `growth` is a fraction, so 0.12 means 12 percent, and `status` has to be one
// of the words in the drop-down list that addRules sets up.
struct Shop {
  const char* city;
  double sales;
  double growth;
  const char* status;
};

const Shop shops[] = {{"Lisbon", 48200, 0.12, "open"}, {"Oslo", 91500, -0.03, "open"},
                      {"Kraków", 36900, 0.21, "open"}, {"Turin", 12400, -0.4, "closed"},
                      {"Ghent", 67300, 0.05, "open"},  {"Porto", 55800, -0.08, "open"}};

/// Returns the last row.
static int writeTable(Book* book, Sheet* sheet) {
  celvo::IFormatT<char>* heading = book->addFormat();
  // Gives the heading a font of its own, so that the next two lines do not change font 0 for the
  // rest of the book.
  heading->setFont(book->addFont(book->font(0)));
  heading->font()->setBold(true);
  heading->font()->setColor(book->colorPack(255, 255, 255));
  heading->setFillPattern(celvo::FILLPATTERN_SOLID);
  heading->setPatternForegroundColor(book->colorPack(31, 56, 100));
  // Copied once the font and fill are set, so that only the alignment differs.
  celvo::IFormatT<char>* centredHeading = book->addFormat(heading);
  centredHeading->setAlignH(celvo::ALIGNH_CENTER);
  celvo::IFormatT<char>* thousands = book->addFormat();
  thousands->setNumFormat(celvo::NUMFORMAT_THOUSANDS);
  thousands->setAlignH(celvo::ALIGNH_RIGHT);
  thousands->setIndent(2);
  // Takes over the right alignment and the indent, then replaces the number format.
  celvo::IFormatT<char>* percent = book->addFormat(thousands);
  // The three parts apply to positive, negative and zero values: 0.12 appears as +12% and -0.03 as
  // -3%.
  percent->setNumFormat(book->addCustomNumFormat("+0%;-0%;0%"));
  celvo::IFormatT<char>* centred = book->addFormat();
  centred->setAlignH(celvo::ALIGNH_CENTER);

  sheet->writeStr(0, 0, "Shop", heading);
  int col = 1;
  for (const char* title : {"Sales", "Growth", "Status"}) sheet->writeStr(0, col++, title, centredHeading);
  // Holds the last row written, which is why the loop increments it before use. Six shops fill
  // rows 1 to 6, and 6 is returned for the rules and the filter.
  int row = 0;
  for (const Shop& shop : shops) {
    sheet->writeStr(++row, 0, shop.city);
    sheet->writeNum(row, 1, shop.sales, thousands);
    sheet->writeNum(row, 2, shop.growth, percent);
    sheet->writeStr(row, 3, shop.status, centred);
  }
  sheet->setCol(0, 3, 13);
  sheet->split(1, 0);
  return row;
}

// `lastRow` is inclusive, and the ranges start at row 1 to leave out the heading.
static void addRules(Book* book, Sheet* sheet, int lastRow) {
  celvo::IConditionalFormattingT<char>* sales = sheet->addConditionalFormatting();
  sales->addRange(1, lastRow, 1, 1);
  // The ends of the scale come from the data: the lowest sales, 12400, turn white, the highest,
  // 91500, green, and the rest a shade between.
  sales->add2ColorScaleRule(book->colorPack(255, 255, 255), book->colorPack(99, 190, 123), celvo::CFVOTYPE_MIN, 0,
                            celvo::CFVOTYPE_MAX, 0);

  celvo::IConditionalFormatT<char>* alarm = book->addConditionalFormat();
  alarm->font()->setColor(book->colorPack(192, 0, 0));
  celvo::IConditionalFormattingT<char>* growth = sheet->addConditionalFormatting();
  growth->addRange(1, lastRow, 2, 2);
  // Growth below zero turns red: -0.03, -0.4 and -0.08 in this table.
  growth->addOpNumRule(celvo::CFORMATOPERATOR_LESSTHAN, alarm, 0, 0);

  // The inner quotes are part of the formula, which makes it a literal list and not a reference to
  // cells.
  sheet->addDataValidation(celvo::DATAVALIDATIONTYPE_LIST, celvo::DATAVALIDATIONOPERATOR_BETWEEN, 1, lastRow, 3, 3,
                           "\"open,closed\"", nullptr);
}

int main() {
  Book* book = cvCreateXMLBookCA();
  book->setLocale("UTF-8.comma");
  book->setRgbMode(true);
  Sheet* sheet = book->addSheet("Sales");
  const int lastRow = writeTable(book, sheet);
  addRules(book, sheet, lastRow);

  celvo::IAutoFilterT<char>* filter = sheet->autoFilter();
  // Unlike the rules, the filter range includes row 0, as its heading.
  filter->setRef(0, lastRow, 0, 3);
  filter->column(3)->addFilter("open");
  filter->setSort(1, /*descending=*/true);
  // Carries out the settings above, so it has to come after them and before the save. The closed
  // shop in Turin is hidden, and Oslo with 91500 comes first.
  sheet->applyFilter();

  const bool saved = book->save("report.xlsx");
  std::printf("report.xlsx: %s\n", book->errorMessage());
  book->release();
  return saved ? 0 : 1;
}
