// with_freexl FILE

#include <freexl.h>

#include "workload.h"

int main(int argc, char** argv) {
  const void* book = nullptr;
  unsigned rows = 0;
  unsigned short cols = 0;
  // The argument count is tested first, so that argv[1] is used only if it exists.
  if (argc != 2 || freexl_open(argv[1], &book) != FREEXL_OK) return 1;
  freexl_select_active_worksheet(book, 0);
  freexl_worksheet_dimensions(book, &rows, &cols);
  Digest digest;
  for (unsigned row = 0; row < rows; ++row) {
    for (unsigned short col = 0; col < cols; ++col) {
      FreeXL_CellValue cell;
      freexl_get_cell_value(book, row, col, &cell);
      // Integers and doubles go into the same sum, and both kinds of text into the same serial
      // count, so that the digest does not depend on how the file stores a value.
      if (cell.type == FREEXL_CELL_INT) digest.add(cell.value.int_value);
      if (cell.type == FREEXL_CELL_DOUBLE) digest.add(cell.value.double_value);
      if (cell.type == FREEXL_CELL_TEXT || cell.type == FREEXL_CELL_SST_TEXT) digest.add(cell.value.text_value);
    }
  }
  digest.print();
  return freexl_close(book);
}
