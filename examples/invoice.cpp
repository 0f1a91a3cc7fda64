// Writes invoice.xlsx: fonts, fills, number formats, formulas, a picture and a page setup. Reads logo.png.

#include <celvo/celvo.hpp>
#include <cstdio>
#include <string>

using Book = celvo::IBookT<char>;
using Sheet = celvo::ISheetT<char>;
using Format = celvo::IFormatT<char>;

struct Item {
  const char* description;
  int quantity;
  double price;
};

const Item items[] = {{"Trail map, waterproof", 12, 8.5},
                      {"Compass", 4, 24.9},
                      {"Two-person tent", 2, 219},
                      {"Guided tour, per day", 3, 140}};

// Each call makes a new font and a new format, so the caller can go on changing the result without
// touching other cells.
static Format* addTextFormat(Book* book, int size, celvo::Color color) {
  celvo::IFontT<char>* font = book->addFont(book->font(0));
  font->setSize(size);
  font->setBold(true);
  font->setColor(color);
  Format* format = book->addFormat();
  format->setFont(font);
  return format;
}

static void writeLetterhead(Book* book, Sheet* sheet, celvo::Color navy) {
  sheet->setRow(0, 52);
  sheet->writeStr(0, 0, "Invoice 2026-031", addTextFormat(book, 24, navy));
  sheet->setPicture2(0, 3, book->addPicture("logo.png"), 64, 64, 52, 2);
  sheet->writeStr(2, 0, "Alpine Club Zürich");
  sheet->writeStr(3, 0, "Bergstraße 12, 8001 Zürich");
  Format* date = book->addFormat();
  date->setNumFormat(book->addCustomNumFormat("d mmmm yyyy"));
  // The date is stored as a number, and only the number format makes it appear as a date.
  sheet->writeNum(3, 3, book->datePack(2026, 3, 14), date);
}

static void writeHeadings(Book* book, Sheet* sheet, int row, celvo::Color navy) {
  Format* left = addTextFormat(book, 11, book->colorPack(255, 255, 255));
  left->setFillPattern(celvo::FILLPATTERN_SOLID);
  left->setPatternForegroundColor(navy);
  // Copies `left` after its font and fill are complete, so that the two differ in alignment only.
  // A change made to `left` below this line would not belong to the copied settings.
  Format* right = book->addFormat(left);
  right->setAlignH(celvo::ALIGNH_RIGHT);
  int col = 0;
  for (const char* heading : {"Item", "Quantity", "Price", "Amount"}) {
    sheet->writeStr(row, col, heading, col == 0 ? left : right);
    ++col;
  }
}

// Writes the items from `row` on, then leaves one row empty and writes the total. `money` starts
// as a copy of `ruled`, so the line under the item runs across all four columns.
static void writeItems(Book* book, Sheet* sheet, int row, celvo::Color navy) {
  Format* ruled = book->addFormat();
  ruled->setBorderBottom(celvo::BORDERSTYLE_THIN);
  ruled->setBorderBottomColor(book->colorPack(210, 215, 225));
  Format* money = book->addFormat(ruled);
  money->setNumFormat(book->addCustomNumFormat("#,##0.00 \"€\""));

  // Has to be taken before the loop moves `row` on, since it is the start of the sum.
  const std::string firstAmount = sheet->rowColToAddr(row, 3, true, true);
  double sum = 0;
  for (const Item& item : items) {
    // Cell addresses count from 1 and `row` from 0: the item in row 6 gets the formula B7*C7.
    const std::string number = std::to_string(row + 1);
    sheet->writeStr(row, 0, item.description, ruled);
    sheet->writeNum(row, 1, item.quantity, ruled);
    sheet->writeNum(row, 2, item.price, money);
    // The result is stored along with the formula, so that a program that does not calculate can
    // still show it: 12 maps at 8.5 give 102.
    sheet->writeFormulaNum(row, 3, ("B" + number + "*C" + number).c_str(), item.quantity * item.price, money);
    sum += item.quantity * item.price;
    ++row;
  }
  Format* total = addTextFormat(book, 12, navy);
  total->setNumFormat(money->numFormat());
  total->setAlignH(celvo::ALIGNH_RIGHT);
  sheet->writeStr(row + 1, 2, "Total", total);
  // After the loop `row` is one past the last item, which equals that item's number in an address.
  // Four items from row 6 on leave it at 10, so the formula is SUM(D7:D10), with the stored value
  // 1059.6, and stands in D12.
  sheet->writeFormulaNum(row + 1, 3, ("SUM(" + firstAmount + ":D" + std::to_string(row) + ")").c_str(), sum, total);
}

int main() {
  Book* book = cvCreateXMLBookCA();
  book->setLocale("UTF-8.comma");
  // Switched on before the first colorPack call, as all colours here are packed from red, green
  // and blue.
  book->setRgbMode(true);
  const celvo::Color navy = book->colorPack(31, 56, 100);

  Sheet* sheet = book->addSheet("Invoice");
  sheet->setCol(0, 0, 34);
  sheet->setCol(1, 2, 11);
  sheet->setCol(3, 3, 16);
  sheet->setDisplayGridlines(false);
  sheet->setPaper(celvo::PAPER_A4);
  writeLetterhead(book, sheet, navy);
  // The headings take row 5 and the items start in row 6; the two numbers have to move together.
  writeHeadings(book, sheet, 5, navy);
  writeItems(book, sheet, 6, navy);

  // writeLetterhead does not look at what addPicture returns. The count of pictures tells here
  // whether the logo reached the sheet, and without it nothing is saved.
  const bool saved = sheet->pictureSize() == 1 && book->save("invoice.xlsx");
  std::printf("invoice.xlsx: %s\n", saved ? "written" : "failed");
  book->release();
  return saved ? 0 : 1;
}
