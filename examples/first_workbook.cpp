// Writes a small formatted workbook as .xlsx and as .xls, loads both again and prints what it reads.

#include <celvo/celvo.hpp>
#include <cstdio>

using Book = celvo::IBookT<char>;

struct Planet {
  const char* name;
  double radius;
  bool hasRings;
};

const Planet planets[] = {{"Earth", 6371, false}, {"Mars", 3389.5, false}, {"Saturn", 58232, true}};

static bool write(Book* book, const char* filename) {
  // The new font starts from font 0, and bold is set on the new one, so that the plain cells keep
  // their look.
  celvo::IFontT<char>* bold = book->addFont(book->font(0));
  bold->setBold(true);
  celvo::IFormatT<char>* heading = book->addFormat();
  heading->setFont(bold);
  heading->setBorderBottom(celvo::BORDERSTYLE_THIN);
  celvo::IFormatT<char>* kilometres = book->addFormat();
  // A custom number format is first added to the book, and the format then refers to it by the
  // number returned.
  kilometres->setNumFormat(book->addCustomNumFormat("#,##0.0 \"km\""));

  celvo::ISheetT<char>* sheet = book->addSheet("Planets");
  sheet->writeStr(0, 0, "Planet", heading);
  sheet->writeStr(0, 1, "Radius", heading);
  sheet->writeStr(0, 2, "Rings", heading);
  // Rows count from 0, and row 0 holds the headings. After the loop, `row` is the first free row,
  // 4 for three planets.
  int row = 1;
  for (const Planet& planet : planets) {
    sheet->writeStr(row, 0, planet.name);
    sheet->writeNum(row, 1, planet.radius, kilometres);
    sheet->writeBool(row, 2, planet.hasRings);
    ++row;
  }
  sheet->writeStr(row, 0, "Largest");
  // Formulas count rows from 1, so B2:B4 are the radii in rows 1 to 3. The range is fixed text and
  // has to change with the number of planets.
  sheet->writeFormula(row, 1, "MAX(B2:B4)", kilometres);
  sheet->setCol(0, 2, 14);
  return book->save(filename);
}

// The formula test comes first, so that a formula is shown as its text and not as its result. The
// equals sign and 11 characters give the same width of 12 as the other kinds. An empty cell prints
// nothing.
static void printCell(celvo::ISheetT<char>* sheet, int row, int col) {
  if (sheet->isFormula(row, col)) {
    std::printf("=%-11s", sheet->readFormula(row, col));
  } else if (sheet->cellType(row, col) == celvo::CELLTYPE_NUMBER) {
    std::printf("%-12g", sheet->readNum(row, col));
  } else if (sheet->cellType(row, col) == celvo::CELLTYPE_BOOLEAN) {
    std::printf("%-12s", sheet->readBool(row, col) ? "yes" : "no");
  } else if (sheet->cellType(row, col) == celvo::CELLTYPE_STRING) {
    std::printf("%-12s", sheet->readStr(row, col));
  }
}

static bool read(Book* book, const char* filename) {
  if (!book->load(filename)) return false;
  celvo::ISheetT<char>* sheet = book->getSheet(0);
  std::printf("\n%s, sheet %s\n", filename, sheet->name());
  // lastRow and lastCol lie one past the used range, hence the strict comparisons.
  for (int row = sheet->firstRow(); row < sheet->lastRow(); ++row) {
    for (int col = sheet->firstCol(); col < sheet->lastCol(); ++col) printCell(sheet, row, col);
    std::printf("\n");
  }
  return true;
}

// Takes over the book and releases it in either case, after the error message has been read from
// it. The file is loaded into the same book that wrote it.
static bool writeAndRead(Book* book, const char* filename) {
  book->setLocale("UTF-8.comma");
  const bool succeeded = write(book, filename) && read(book, filename);
  if (!succeeded) std::fprintf(stderr, "%s: %s\n", filename, book->errorMessage());
  book->release();
  return succeeded;
}

int main() {
  // The .xls file is written only if the .xlsx round succeeded.
  return writeAndRead(cvCreateXMLBookCA(), "planets.xlsx") && writeAndRead(cvCreateBookCA(), "planets.xls") ? 0 : 1;
}
