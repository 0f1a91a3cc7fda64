// The workload through the exported functions; compiled once for each form.
//
//   with_celvo_A write FILE ROWS regular|irregular
//   with_celvo_A read FILE [FIRST_ROW LAST_ROW]

#include <celvo/celvo.h>

#include <vector>

#include "workload.h"

#define JOIN(name, form) name##form
// The extra level makes the preprocessor expand FORM before JOIN pastes it. With FORM defined as
// A, CV(Book) becomes cvBookA; pasting directly would give cvBookFORM.
#define EXPAND_AND_JOIN(name, form) JOIN(name, form)
#define CV(name) EXPAND_AND_JOIN(cv##name, FORM)

namespace {

using Book = CV(Book);
using Ch = std::conditional_t<std::is_same_v<Book, cvBookA>, char, wchar_t>;

// Converts each char on its own, so for the wchar_t form the text has to be ASCII, the path
// included.
std::basic_string<Ch> fromAscii(std::string_view text) { return {text.begin(), text.end()}; }

bool write(Book book, const Ch* path, const Workload& workload) {
  const auto sheet = CV(BookAddSheet)(book, fromAscii("Data").c_str(), nullptr);
  std::vector<CV(Format)> formats;
  for (int i = 0; i < workload.formatCount(); ++i) {
    const int id = CV(BookAddCustomNumFormat)(book, fromAscii(Workload::formatCode(i)).c_str());
    CV(FormatSetNumFormat)(formats.emplace_back(CV(BookAddFormat)(book, nullptr)), id);
  }
  // One buffer serves all the texts. The pointer from Workload::text points into it and holds only
  // until the next call.
  std::basic_string<Ch> room;
  for (int row = 0, cell = 0; row < workload.rows; ++row) {
    for (int col = 0; col < Workload::cols; ++col, ++cell) {
      // The formats take turns: with 200 of them, cell 205 gets format 5. Regular data have none,
      // and the test for that also prevents a remainder by zero.
      const auto format = formats.empty() ? nullptr : formats[cell % formats.size()];
      const bool written = col % 2 == 0 ? CV(SheetWriteNum)(sheet, row, col, workload.number(cell), format)
                                        : CV(SheetWriteStr)(sheet, row, col, workload.text(cell, room), format);
      if (!written) return false;
    }
  }
  return CV(BookSave)(book, path);
}

// A negative rowFirst stands for the whole file, otherwise only the given rows of sheet 0 are
// loaded. The digest is printed only after a successful load.
bool read(Book book, const Ch* path, int rowFirst, int rowLast) {
  if (!(rowFirst < 0 ? CV(BookLoad)(book, path) : CV(BookLoadPartially)(book, path, 0, rowFirst, rowLast)))
    return false;
  const auto sheet = CV(BookGetSheet)(book, 0);
  Digest digest;
  for (int row = CV(SheetFirstRow)(sheet), rowEnd = CV(SheetLastRow)(sheet); row < rowEnd; ++row) {
    for (int col = 0; col < Workload::cols; ++col) {
      const int type = CV(SheetCellType)(sheet, row, col);
      if (type == CELLTYPE_NUMBER) digest.add(CV(SheetReadNum)(sheet, row, col, nullptr));
      if (type == CELLTYPE_STRING) digest.add(CV(SheetReadStr)(sheet, row, col, nullptr));
    }
  }
  digest.print();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) return 2;
  const std::string_view path = argv[2];
  const Book book = path.ends_with(".xls") ? CV(CreateBook)() : CV(CreateXMLBook)();
  if (std::is_same_v<Ch, char>) CV(BookSetLocale)(book, "UTF-8");
  // Gives -1 when there are no row arguments, which read takes as a request for the whole file.
  const auto bound = [&](int argument) { return argc == 5 ? std::stoi(argv[argument]) : -1; };
  // Writing and reading a range both have five arguments, so the first one has to decide. With
  // three arguments the file is read.
  const bool succeeded = argc == 5 && std::string_view(argv[1]) == "write"
                             ? write(book, fromAscii(path).c_str(), Workload(argv[3], argv[4]))
                             : read(book, fromAscii(path).c_str(), bound(3), bound(4));
  // The message belongs to the book, so it is printed before the release.
  if (!succeeded) std::fprintf(stderr, "%s\n", CV(BookErrorMessage)(book));
  CV(BookRelease)(book);
  return succeeded ? 0 : 1;
}
