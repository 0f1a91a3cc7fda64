// A formula, written and read in both reference styles by both families.

#include "harness.h"

using namespace celvo::test;

void fuzz(std::string_view input) {
  // The copy gives c_str() its terminating zero; a zero byte inside the input ends the formula
  // early.
  const std::string text(input);
  for (const Family family : {Family::xls, Family::xlsx}) {
    const BookPtr<> book = newBook(family);
    celvo::ISheetT<char>* sheet = book->addSheet("Data");
    book->addSheet("My Sheet");
    sheet->setNamedRange("Rate", 0, 1, 0, 1);
    for (const int row : {0, 1}) {
      sheet->writeFormula(row, 2, text.c_str());
      sheet->readFormula(row, 2);
      // The style outlasts the pass: row 0 is written as A1 and reread as R1C1, then row 1 is
      // written as R1C1 and reread as A1.
      book->setRefR1C1(row == 0);
      sheet->readFormula(row, 2);
    }
    sheet->insertRow(0, 0);
    sheet->copyCell(1, 2, 5, 0);
    sheet->setName("New Name");
    if (family == Family::xls || input.size() % 16 == 0) saveAndReload(*book, family);
  }
}
