// with_xlsxwriter FILE ROWS regular|irregular

#include <xlsxwriter.h>

#include <vector>

#include "workload.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const Workload workload(argv[2], argv[3]);
  lxw_workbook* book = workbook_new(argv[1]);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Data");
  std::vector<lxw_format*> formats;
  // Irregular data get 200 formats and regular data none; the vector then stays empty, and the
  // cells are written with a null format.
  for (int i = 0; i < workload.formatCount(); ++i) {
    format_set_num_format(formats.emplace_back(workbook_add_format(book)), Workload::formatCode(i).c_str());
  }
  std::string room;
  for (int row = 0, cell = 0; row < workload.rows; ++row) {
    for (lxw_col_t col = 0; col < Workload::cols; ++col, ++cell) {
      // The running cell number picks the format in turn, so cell 205 uses format 5 of 200.
      lxw_format* format = formats.empty() ? nullptr : formats[cell % formats.size()];
      if (col % 2 == 0) {
        worksheet_write_number(sheet, row, col, workload.number(cell), format);
      } else {
        worksheet_write_string(sheet, row, col, workload.text(cell, room), format);
      }
    }
  }
  // This call writes the file and frees the book with its sheet and formats. Its error code, 0 for
  // success, becomes the exit status.
  return workbook_close(book);
}
