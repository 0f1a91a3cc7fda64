// edit_workbook IN.xlsx OUT.xlsx: changes two cells of a workbook, and keeps everything else as it is.

#include <celvo/celvo.hpp>
#include <cstdio>

static bool edit(const char* in, const char* out) {
  celvo::IBookT<char>* book = cvCreateXMLBookCA();  // cvCreateBookCA() for .xls
  book->setLocale("UTF-8.comma");

  celvo::ISheetT<char>* sheet = book->load(in) ? book->getSheet(0) : nullptr;
  const bool saved = sheet && sheet->writeStr(0, 4, "Checked ✓") &&
                     sheet->writeNum(1, 1, sheet->readNum(1, 1) * 1.1) &&  // keeps the cell's format
                     book->save(out);

  if (!saved) std::fprintf(stderr, "%s\n", book->errorMessage());
  book->release();
  return saved;
}

int main(int argc, char** argv) { return argc == 3 && edit(argv[1], argv[2]) ? 0 : 1; }
