/* Drives both families, in both forms, from plain C through the shared library. */

#include <celvo/celvo.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

/* Unlike assert, this still evaluates the condition when NDEBUG is defined, which matters because
   many conditions here are the calls under test. */
#define CHECK(condition)                                              \
  do {                                                                \
    if (!(condition)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
      exit(EXIT_FAILURE);                                             \
    }                                                                 \
  } while (0)

static void writeNarrow(cvBookA book) {
  /* The locale comes before any text, as the narrow strings below are UTF-8. */
  CHECK(cvBookSetLocaleA(book, "UTF-8.comma"));
  cvSheetA sheet = cvBookAddSheetA(book, "Данные", NULL);
  cvFormatA centred = cvBookAddFormatA(book, NULL);
  cvFormatSetAlignHA(centred, ALIGNH_CENTER);
  CHECK(cvSheetWriteStrA(sheet, 0, 0, "é😀", centred));
  CHECK(cvSheetWriteNumA(sheet, 1, 0, 2.5, NULL));
  /* Any nonzero value counts as true; readWide expects 1. */
  CHECK(cvSheetWriteBoolA(sheet, 2, 0, -5, NULL));
  CHECK(cvSheetWriteFormulaA(sheet, 3, 0, "SUM(A2,1)", NULL));
  CHECK(cvSheetSetNamedRangeA(sheet, "Values", 1, 2, 0, 0, SCOPE_WORKBOOK));
  /* Inserting and then removing row 1 cancels out, so "Values" must still cover rows 1 to 2. */
  CHECK(cvSheetInsertRowAndKeepRangesA(sheet, 1, 1));
  CHECK(cvSheetRemoveRowAndKeepRangesA(sheet, 1, 1));

  /* Flag 2 leaves the row relative, while the negative flag makes the column absolute, hence the
     dollar sign before B only. */
  CHECK(strcmp(cvSheetRowColToAddrA(sheet, 2, 1, 2, -5), "$B3") == 0);
  CHECK(!cvSheetWriteNumA(sheet, -1, 0, 1, NULL));
  CHECK(strncmp(cvBookErrorMessageA(book), "row must be in range", 20) == 0);
}

static void readWide(cvBookW book) {
  cvSheetW sheet = cvBookGetSheetW(book, 0);
  cvFormatW format = NULL;
  /* The outputs start at -1, which no check accepts, so a value left unwritten fails. */
  int rowFirst = -1, rowLast = -1, hidden = -1, rowRelative = -1, colRelative = -1;
  CHECK(wcscmp(cvSheetNameW(sheet), L"Данные") == 0);
  CHECK(wcscmp(cvSheetReadStrW(sheet, 0, 0, &format), L"é😀") == 0);
  CHECK(cvFormatAlignHW(format) == ALIGNH_CENTER);
  CHECK(cvSheetCellTypeW(sheet, 1, 0) == CELLTYPE_NUMBER && cvSheetReadNumW(sheet, 1, 0, NULL) == 2.5);
  CHECK(cvSheetReadBoolW(sheet, 2, 0, NULL) == 1);
  /* Only the first six characters are compared, which leaves the separator after A2 open. */
  CHECK(wcsncmp(cvSheetReadFormulaW(sheet, 3, 0, NULL), L"SUM(A2", 6) == 0);
  CHECK(cvSheetGetNamedRangeW(sheet, L"Values", &rowFirst, &rowLast, NULL, NULL, SCOPE_UNDEFINED, &hidden));
  CHECK(rowFirst == 1 && rowLast == 2 && hidden == 0);
  cvSheetAddrToRowColW(sheet, L"$B3", &rowFirst, NULL, &rowRelative, &colRelative);
  CHECK(rowFirst == 2 && rowRelative == 1 && colRelative == 0);
}

/* The writer must outlive the load, which reads the bytes it handed out. It is released before the
   checks, so the reader has to stand on its own data. */
static void passOn(cvBookA writer, cvBookW reader) {
  const char* data = NULL;
  unsigned size = 0;
  CHECK(writer && reader);
  writeNarrow(writer);
  CHECK(cvBookSaveRawA(writer, &data, &size));
  CHECK(cvBookLoadRawW(reader, data, size));
  cvBookReleaseA(writer);
  readWide(reader);
  cvBookReleaseW(reader);
}

int main(void) {
  passOn(cvCreateBookA(), cvCreateBookW());
  passOn(cvCreateXMLBookA(), cvCreateXMLBookW());
  return EXIT_SUCCESS;
}
