// read_phases FILE [REPEATS]: the CPU time of a load alone, and of reading every cell of the first sheet through
// cellType and readNum or readStr, apart, as medians of REPEATS runs (9 by default) in one process. The reads go over
// the used range of the sheet, as with_celvo does, and each run reads the book that it has just loaded.

#include <celvo/celvo.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace {

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// What the reads have seen, so that none of them can be left out.
struct Seen {
  long long cells = 0;
  double numbers = 0;
  long long textBytes = 0;
};

Seen readAll(cvSheetA sheet) {
  Seen seen;
  const int colFirst = cvSheetFirstColA(sheet);
  const int colLast = cvSheetLastColA(sheet);
  for (int row = cvSheetFirstRowA(sheet), rowEnd = cvSheetLastRowA(sheet); row < rowEnd; ++row) {
    for (int col = colFirst; col < colLast; ++col) {
      const int type = cvSheetCellTypeA(sheet, row, col);
      if (type == CELLTYPE_NUMBER) {
        ++seen.cells;
        seen.numbers += cvSheetReadNumA(sheet, row, col, nullptr);
      } else if (type == CELLTYPE_STRING) {
        ++seen.cells;
        seen.textBytes += static_cast<long long>(std::string_view(cvSheetReadStrA(sheet, row, col, nullptr)).size());
      }
    }
  }
  return seen;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  const std::string_view path = argv[1];
  const int repeats = argc == 3 ? std::stoi(argv[2]) : 9;
  std::vector<double> loads;
  std::vector<double> reads;
  Seen seen;
  for (int run = 0; run < repeats; ++run) {
    const cvBookA book = path.ends_with(".xls") ? cvCreateBookA() : cvCreateXMLBookA();
    cvBookSetLocaleA(book, "UTF-8");
    const double start = cpuSeconds();
    if (!cvBookLoadA(book, argv[1])) {
      std::fprintf(stderr, "%s\n", cvBookErrorMessageA(book));
      return 1;
    }
    const double loaded = cpuSeconds();
    seen = readAll(cvBookGetSheetA(book, 0));
    reads.push_back(cpuSeconds() - loaded);
    loads.push_back(loaded - start);
    cvBookReleaseA(book);
  }
  const double perCell = seen.cells ? median(reads) / static_cast<double>(seen.cells) * 1e9 : 0;
  std::printf("load %.1f ms, reads %.1f ms: %.1f ns a cell (%lld cells, %.17g, %lld text bytes)\n", median(loads) * 1e3,
              median(reads) * 1e3, perCell, seen.cells, seen.numbers, seen.textBytes);
  return 0;
}
