// A sequence of exported functions with wild arguments, on one book of each family; handles may cross between the two.

#include <celvo/celvo.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <tuple>

#include "harness.h"
#include "support/exercise.h"
#include "support/sample_book.h"

using namespace celvo::test;

namespace {

template <class... Handles>
using Pools = std::tuple<std::vector<Handles>...>;

// True for pointers to classes, as the handles are. Pointers such as int* and const char* are told
// apart by this, and any() treats them as outputs or texts.
template <class T>
constexpr bool isHandle = std::is_pointer_v<T>&& std::is_class_v<std::remove_pointer_t<T>>;

class Caller {
 public:
  // Prepares both books before the first call. One value in four starts from the samples and the
  // others from new books; each book then gets a sheet if it has none, and a picture. The handles
  // are collected last, because loadSamples replaces the books.
  explicit Caller(std::string_view input) : input_(reinterpret_cast<const uint8_t*>(input.data()), input.size()) {
    if (input_.ConsumeIntegralInRange(0, 3) == 0) loadSamples();
    for (const BookPtr<>& book : books_) {
      if (book->sheetCount() == 0) book->addSheet("Sheet1");
      book->addPicture2(samplePng().data(), static_cast<unsigned>(samplePng().size()));
    }
    findSheets();
  }

  void run();

 private:
  // Wraps one exported function as a template argument, so that functions with different
  // parameters all fit into one table of plain pointers.
  template <auto function>
  static void call(Caller& caller) {
    caller.callWithWildArguments(function);
  }

  // The first argument is a real handle from its pool, never null, so the call is skipped while
  // that pool is empty. The other arguments may be null or out of range.
  template <class Result, class Handle, class... Arguments>
  void callWithWildArguments(Result (*function)(Handle, Arguments...)) {
    if (pool<Handle>().empty()) return;
    // The braces guarantee evaluation from left to right, so the same input bytes lead to the same
    // arguments on each run.
    const std::tuple arguments{pick(pool<Handle>()), any<Arguments>()...};
    if constexpr (isHandle<Result>) {
      // A returned handle joins its pool, and later calls can use it. Null results are left out.
      if (Result handle = std::apply(function, arguments)) pool<Result>().push_back(handle);
    } else {
      std::apply(function, arguments);
    }
  }

  void loadSamples() {
    // Static, so the samples are built once per process and not for each input.
    static const std::string binary = savedBytes(*sampleBook(Family::xls));
    static const std::string package = zipped(samplePackage());
    books_[0] = loadedBook(Family::xls, binary);
    books_[1] = loadedBook(Family::xlsx, package);
  }

  /// A deleted sheet takes the handles of what it owned with it.
  void findSheets() {
    // Empties all the pools, but only books and sheets are filled in again. Handles of other kinds
    // come back as later calls return them.
    handles_ = {};
    for (const BookPtr<>& book : books_) {
      pool<cvBookA>().push_back(book.get());
      for (int i = 0; i < book->sheetCount(); ++i) pool<cvSheetA>().push_back(book->getSheet(i));
    }
  }

  template <class Handle>
  std::vector<Handle>& pool() {
    return std::get<std::vector<Handle>>(handles_);
  }

  // The list must not be empty, since the size minus one would wrap round.
  template <class List>
  auto pick(const List& list) {
    return *std::next(std::begin(list), input_.ConsumeIntegralInRange<std::size_t>(0, std::size(list) - 1));
  }

  // The values 0 to 11 are used as they are, and 12 stands for a choice from the edges.
  int anyInt() {
    static constexpr int edges[] = {-1, -2, 255, 256, 16384, 65536, 1048576, INT_MAX, INT_MIN, 16383, 65535, 1048575};
    const int small = input_.ConsumeIntegralInRange(0, 12);
    return small < 12 ? small : pick(edges);
  }

  const char* anyText() {
    static constexpr const char* texts[] = {nullptr, "", "Sheet1", "A1:B2", "SUM(A1,Rate)", "Rate", "é😀\x01", "1.5"};
    if (input_.ConsumeBool()) return pick(texts);
    // The text is kept until the Caller ends, so a pointer remains valid after the call. A deque
    // does not move its elements when it grows at the end; a vector would, and short strings would
    // change their address.
    return texts_.emplace_back(input_.ConsumeRandomLengthString(300)).c_str();
  }

  template <class T>
  T any() {
    static constexpr double numbers[] = {0, 1, -1, 0.5, 20, 409.6, 1e9, -1e300, NAN, INFINITY};
    if constexpr (std::is_same_v<T, int>) {
      return anyInt();
    } else if constexpr (std::is_same_v<T, double>) {
      return pick(numbers);
    } else if constexpr (std::is_same_v<T, const char*>) {
      return anyText();
    } else if constexpr (isHandle<T>) {
      // An empty pool gives null without using up any input.
      return pool<T>().empty() || input_.ConsumeBool() ? nullptr : pick(pool<T>());
    } else {
      // What remains are output pointers. There is one static variable for each type, so two
      // outputs of the same type in one call share it.
      static std::remove_pointer_t<T> output;
      return input_.ConsumeBool() ? &output : nullptr;
    }
  }

  FuzzedDataProvider input_;
  // Index 0 is the .xls book and index 1 the .xlsx book; loadSamples and run rely on this order.
  BookPtr<> books_[2] = {newBook(Family::xls), newBook(Family::xlsx)};
  Pools<cvBookA, cvSheetA, cvFormatA, cvFontA, cvRichStringA, cvAutoFilterA, cvFilterColumnA, cvConditionalFormatA,
        cvConditionalFormattingA, cvFormControlA>
      handles_;
  std::deque<std::string> texts_;
};

void Caller::run() {
  // The input picks a function by its position, so adding to or reordering the list changes what a
  // stored input does.
  static constexpr void (*functions[])(Caller&) = {
#include "function_list.inc"
  };
  while (input_.remaining_bytes() > 0) {
    const int sheetsBefore = books_[0]->sheetCount() + books_[1]->sheetCount();
    pick(functions)(*this);
    // Fewer sheets than before means that one was deleted, and the pools may hold handles that no
    // longer point to anything.
    if (books_[0]->sheetCount() + books_[1]->sheetCount() < sheetsBefore) findSheets();
  }
  // Reads, saves and reloads both books after the last call, so that damage done earlier gets a
  // chance to show.
  for (const BookPtr<>& book : books_) describe(*book, 50);
  saveAndReload(*books_[0], Family::xls);
  saveAndReload(*books_[1], Family::xlsx);
}

}  // namespace

void fuzz(std::string_view input) { Caller(input).run(); }
