// growth [DIVISOR]: prints how the time of each kind of work, with the save and the load after it, grows when there is
// four times as much of it, and what empty sheets cost. The divisor makes the work smaller.

#include <malloc.h>

#include <algorithm>
#include <celvo/celvo.hpp>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using Book = celvo::IBookT<char>;
using Sheet = celvo::ISheetT<char>;
using NewBook = Book* (*)();

// Which of the two file formats a kind of work is timed in. For the format left out, main passes a
// null NewBook, and printGrowth prints a placeholder instead of a time.
enum class Families { both, xml, binary };

// One kind of work, done in `steps` calls on one book and its first sheet, with `step` counting
// from 0. The `steps` argument is the length of the current run, which is up to four times the
// field of that name, so a step that acts at the end must compare with the argument.
struct Work {
  const char* name;
  int steps;
  void (*step)(Book& book, Sheet& sheet, int step, int steps);
  Families families = Families::both;
};

std::string numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

// The multiplication and remainder scatter the numbers, so that the rows do not come out in order:
// row 1 starts with 7919 and row 2 with 5831, which is 15838 % 10007.
void writeRow(Sheet& sheet, int row) {
  for (int col = 0; col < 10; ++col) sheet.writeNum(row, col, row * 7919 % 10007 + col);
}

void placePicture(Book& book, Sheet& sheet, int step, int) {
  // The length has to be given because the literal contains zero bytes; without it the string
  // would stop after 8 of its 24 bytes.
  std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x08", 24);
  // The step number makes the bytes of each picture different, so that no two pictures of a run
  // are the same.
  png += std::to_string(step);
  sheet.setPicture(step, 1, book.addPicture2(png.data(), static_cast<unsigned>(png.size())));
}

// The data go to rows 1 to `steps`, and row 0 stays free as the heading of the filter range. All
// calls but the last return early, so the sort runs once, over the complete table.
void sortAtTheEnd(Book&, Sheet& sheet, int step, int steps) {
  writeRow(sheet, step + 1);
  if (step + 1 < steps) return;
  sheet.autoFilter()->setRef(0, steps, 0, 9);
  sheet.autoFilter()->setSort(0, false);
  sheet.applyFilter();
}

// Where a step looks something up, it asks for entry `step / 2`, which an earlier step has added:
// step 10 looks for entry 5. The lookup thus lands in the middle of a list that keeps growing, and
// a linear search would show as a growth well above four.
const Work works[] = {
    {"cells", 15000, [](Book&, Sheet& sheet, int step, int) { writeRow(sheet, step); }},
    {"rows bottom-up", 15000, [](Book&, Sheet& sheet, int step, int steps) { writeRow(sheet, steps - step); }},
    {"row heights", 15000, [](Book&, Sheet& sheet, int step, int) { sheet.setRow(step, 10 + step % 50); }},
    {"formats", 1000,
     [](Book& book, Sheet& sheet, int step, int) {
       auto* format = book.addFormat();
       format->setRotation(step % 90);
       for (int col = 0; col < 10; ++col) sheet.writeNum(step, col, step, format);
     }},
    {"formulas", 15000,
     [](Book&, Sheet& sheet, int step, int) {
       // The range grows with the step: step 4 writes SUM(A1:A5)*2 into B5.
       sheet.writeFormula(step, 1, (numbered("SUM(A1:A", step + 1) + ")*2").c_str());
       sheet.readFormula(step, 1);
     }},
    {"merged ranges", 15000,
     [](Book&, Sheet& sheet, int step, int) {
       sheet.setMerge(step, step, 0, 3);
       sheet.getMerge(step / 2, 2, nullptr, nullptr, nullptr, nullptr);
     }},
    {"hyperlinks", 15000,
     [](Book&, Sheet& sheet, int step, int) {
       sheet.addHyperlink(numbered("https://example.com/", step).c_str(), step, step, 0, 0);
       sheet.hyperlink(step / 2, nullptr, nullptr, nullptr, nullptr);
     }},
    {"defined names", 15000,
     [](Book&, Sheet& sheet, int step, int) {
       sheet.setNamedRange(numbered("name_", step).c_str(), step, step, 0, 3);
       sheet.getNamedRange(numbered("name_", step / 2).c_str(), nullptr, nullptr, nullptr, nullptr);
     }},
    {"comments", 5000,
     [](Book&, Sheet& sheet, int step, int) {
       sheet.writeComment(step, 1, "A remark", "Ann", 120, 60);
       sheet.readComment(step / 2, 1);
     },
     Families::binary},
    {"pictures", 2500, placePicture},
    {"sheets", 500,
     [](Book& book, Sheet&, int step, int) { book.addSheet(numbered("Sheet ", step).c_str())->writeNum(0, 0, step); }},
    {"sorting", 25000, sortAtTheEnd, Families::xml},
    {"auto-fit", 15000,
     [](Book&, Sheet& sheet, int step, int steps) {
       writeRow(sheet, step);
       if (step + 1 == steps) sheet.setAutoFitArea(0, 0, steps, 9);
     }},
};

// Covers the whole life of a book: creation, the steps, a save to memory, a load of those bytes
// into the same book, and the release. std::clock counts processor time, so waiting does not
// count.
double secondsOf(const Work& work, NewBook newBook, int steps) {
  const std::clock_t start = std::clock();
  Book* book = newBook();
  Sheet* sheet = book->addSheet("Data");
  for (int step = 0; step < steps; ++step) work.step(*book, *sheet, step, steps);
  const char* data = nullptr;
  unsigned size = 0;
  // The load runs only if the save succeeded, and the error text is taken while the book still
  // exists.
  if (!book->saveRaw(&data, &size) || !book->loadRaw(data, size)) throw std::runtime_error(book->errorMessage());
  book->release();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// A ratio near 4 means that the time grows in line with the work, and one near 16 that it grows
// with the square.
void printGrowth(const Work& work, NewBook newBook, int steps) {
  if (!newBook) {
    std::printf("  not supported  |");
    return;
  }
  // Other activity on the machine can only lengthen a run, so the shortest of three is the least
  // disturbed.
  const auto best = [&](int count) {
    return std::min(
        {secondsOf(work, newBook, count), secondsOf(work, newBook, count), secondsOf(work, newBook, count)});
  };
  const double larger = best(4 * steps);
  std::printf(" %4.1f x, %5.3f s |", larger / best(steps), larger);
}

// Skips word by word to the label and reads the number after it, which the kernel gives in KiB.
// Without the label the loop ends with the file, and the result is 0.
long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  long value = 0;
  while (status >> word && word != "RssAnon:") continue;
  status >> value;
  return value;
}

// Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so both
// are needed.
long allocatedKiB() { return static_cast<long>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; }

void printCostOfEmptySheets(NewBook newBook, int count) {
  // Returns free heap memory to the system first. Otherwise the new book could fill pages left by
  // an earlier one, and the resident growth would look too small.
  malloc_trim(0);
  const long resident = residentKiB();
  const long allocated = allocatedKiB();
  Book* book = newBook();
  for (int i = 0; i < count; ++i) book->addSheet(numbered("Sheet ", i).c_str());
  std::printf(" %ld KiB resident, %ld KiB allocated |", residentKiB() - resident, allocatedKiB() - allocated);
  book->release();
}

}  // namespace

int main(int argc, char** argv) {
  const int divisor = argc > 1 ? std::stoi(argv[1]) : 1;
  std::printf("| a book with | .xlsx | .xls |\n|---|---|---|\n");
  // The row for one sheet shows what the book itself costs, against which the row for 1000 can be
  // read.
  for (const int count : {1, 1000}) {
    std::printf("| %d empty sheets |", count);
    for (const NewBook newBook : {cvCreateXMLBookCA, cvCreateBookCA}) printCostOfEmptySheets(newBook, count);
    std::printf("\n");
  }
  std::printf("\n| four times the | .xlsx | .xls |\n|---|---|---|\n");
  for (const Work& work : works) {
    std::printf("| %-14s |", work.name);
    printGrowth(work, work.families == Families::binary ? nullptr : cvCreateXMLBookCA, work.steps / divisor);
    printGrowth(work, work.families == Families::xml ? nullptr : cvCreateBookCA, work.steps / divisor);
    std::printf("\n");
  }
}
