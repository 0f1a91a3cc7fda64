/* print_cells FILE: prints every cell of a workbook of either family. */

#include <celvo/celvo.h>
#include <stdio.h>

/* Takes over the book. After a failure the book has been released and the result is NULL; after a
   success the caller has to release it. A NULL book is passed on as NULL. */
static cvBookA tryToLoad(cvBookA book, const char* filename) {
  if (!book) return NULL;
  cvBookSetLocaleA(book, "UTF-8.comma");
  if (cvBookLoadA(book, filename)) return book;
  fprintf(stderr, "%s: %s\n", filename, cvBookErrorMessageA(book));
  cvBookReleaseA(book);
  return NULL;
}

static void printCell(cvBookA book, cvSheetA sheet, int row, int col) {
  const int type = cvSheetCellTypeA(sheet, row, col);
  const char* text = NULL;
  int year = 0, month = 0, day = 0;
  if (type == CELLTYPE_EMPTY || type == CELLTYPE_BLANK) return;

  printf("  %s\t", cvSheetRowColToAddrA(sheet, row, col, 1, 1));
  /* The order of the tests matters. A formula is printed as its text, but if that cannot be read,
     the cell falls through to its value. Dates come before numbers because a date is a number with
     a date format, and would otherwise print as a bare day count. */
  if (cvSheetIsFormulaA(sheet, row, col) && (text = cvSheetReadFormulaA(sheet, row, col, NULL))) {
    printf("=%s\n", text);
  } else if (cvSheetIsDateA(sheet, row, col)) {
    cvBookDateUnpackA(book, cvSheetReadNumA(sheet, row, col, NULL), &year, &month, &day, NULL, NULL, NULL, NULL);
    printf("%04d-%02d-%02d\n", year, month, day);
  } else if (type == CELLTYPE_NUMBER) {
    printf("%.15g\n", cvSheetReadNumA(sheet, row, col, NULL));
  } else if (type == CELLTYPE_BOOLEAN) {
    printf("%s\n", cvSheetReadBoolA(sheet, row, col, NULL) ? "TRUE" : "FALSE");
  } else if (type == CELLTYPE_ERROR) {
    printf("error %d\n", cvSheetReadErrorA(sheet, row, col));
  } else {
    text = cvSheetReadStrA(sheet, row, col, NULL);
    /* A null text means that the read failed, so the reason is printed in its place. */
    printf("%s\n", text ? text : cvBookErrorMessageA(book));
  }
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  cvBookA book = tryToLoad(cvCreateXMLBookA(), argv[1]);
  /* The first attempt has already released its book and reported its error, so a file that only
     the second family can load still leaves a message on stderr. */
  if (!book) book = tryToLoad(cvCreateBookA(), argv[1]);
  if (!book) return 1;

  for (int index = 0; index < cvBookSheetCountA(book); ++index) {
    /* Sheets of other types have no cells to print. */
    if (cvBookSheetTypeA(book, index) != SHEETTYPE_SHEET) continue;
    cvSheetA sheet = cvBookGetSheetA(book, index);
    if (!sheet) continue;
    printf("%s\n", cvSheetNameA(sheet));
    for (int row = cvSheetFirstRowA(sheet); row < cvSheetLastRowA(sheet); ++row) {
      for (int col = cvSheetFirstColA(sheet); col < cvSheetLastColA(sheet); ++col) printCell(book, sheet, row, col);
    }
  }
  cvBookReleaseA(book);
  return 0;
}
