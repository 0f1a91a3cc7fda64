/* read_window FILE.xlsx FIRST LAST: prints some rows of the first sheet, in little memory however large the file is. */

#include <celvo/celvo.h>
#include <stdio.h>
#include <stdlib.h>

static int printRows(cvBookA book, const char* filename, int rowFirst, int rowLast) {
  if (!cvBookLoadPartiallyA(book, filename, 0, rowFirst, rowLast)) {
    fprintf(stderr, "%s: %s\n", filename, cvBookErrorMessageA(book));
    return EXIT_FAILURE;
  }
  cvSheetA sheet = cvBookGetSheetA(book, 0);
  for (int row = rowFirst; sheet && row < cvSheetLastRowA(sheet); ++row) {
    for (int col = 0; col < cvSheetLastColA(sheet); ++col) {
      const char* text = cvSheetReadStrA(sheet, row, col, NULL);
      printf("%s\t", text ? text : "");
    }
    printf("\n");
  }
  return EXIT_SUCCESS;
}

int main(int argc, char** argv) {
  cvBookA book = argc == 4 ? cvCreateXMLBookA() : NULL;
  if (!book) return EXIT_FAILURE;
  cvBookSetLocaleA(book, "UTF-8.comma");
  const int status = printRows(book, argv[1], atoi(argv[2]), atoi(argv[3]));
  cvBookReleaseA(book);
  return status;
}
