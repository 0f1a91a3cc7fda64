#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace celvo {

/// The rows of a sheet by their number, from 0. A row is found in constant time and added at the same cost in any
/// order, and memory follows the rows that exist. Adding or erasing a row may move the others.
template <class Row>
class RowTable {
 public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  /// Null for a row that does not exist, whatever the number.
  const Row* find(int number) const {
    if (number < 0 || pageOf(number) >= pages_.size()) return nullptr;
    const Page& page = pages_[pageOf(number)];
    return page.present & bitOf(number) ? &page.rows[page.placeOf(number)] : nullptr;
  }
  Row* find(int number) { return const_cast<Row*>(std::as_const(*this).find(number)); }

  /// The row `number`, which must lie inside the sheet; a default one is added when it is missing.
  Row& obtain(int number) {
    if (Row* row = find(number)) return *row;
    return tryAdd(number).first;
  }

  /// The same, with whether the row was added; an added row is `Row(arguments...)`.
  template <class... Arguments>
  std::pair<Row&, bool> tryAdd(int number, Arguments&&... arguments) {
    if (pageOf(number) >= pages_.size()) pages_.resize(pageOf(number) + 1);
    Page& page = pages_[pageOf(number)];
    // Rows mostly arrive in order, each behind those of its page.
    const std::size_t place = page.present < bitOf(number) ? page.rows.size() : page.placeOf(number);
    if (page.present & bitOf(number)) return {page.rows[place], false};
    // A page is as full as the one before it.
    if (page.rows.empty() && pageOf(number) > 0) page.rows.reserve(pages_[pageOf(number) - 1].rows.size());
    Row& row = *page.rows.emplace(page.rows.begin() + static_cast<std::ptrdiff_t>(place),
                                  std::forward<Arguments>(arguments)...);
    page.present |= bitOf(number);
    ++size_;
    return {row, true};
  }

  void erase(int number) {
    if (!find(number)) return;
    Page& page = pages_[pageOf(number)];
    page.rows.erase(page.rows.begin() + page.placeOf(number));
    page.present &= ~bitOf(number);
    --size_;
  }

  /// The number of the first row from `number` on.
  std::optional<int> next(int number) const {
    number = std::max(number, 0);
    std::uint64_t wanted = ~(bitOf(number) - 1);
    for (std::size_t page = pageOf(number); page < pages_.size(); ++page, wanted = allRows) {
      if (const std::uint64_t rows = pages_[page].present & wanted) return firstOf(page) + std::countr_zero(rows);
    }
    return std::nullopt;
  }

  /// The number of the last row up to `number`.
  std::optional<int> previous(int number) const {
    number = std::min(number, firstOf(pages_.size()) - 1);
    if (number < 0) return std::nullopt;
    std::uint64_t wanted = bitOf(number) | (bitOf(number) - 1);
    for (std::size_t page = pageOf(number) + 1; page-- > 0; wanted = allRows) {
      if (const std::uint64_t rows = pages_[page].present & wanted) {
        return firstOf(page) + pageRows - 1 - std::countl_zero(rows);
      }
    }
    return std::nullopt;
  }

  /// Calls `visit(number, row)` for the rows from `first` to `last` in ascending order; `visit` may erase its row.
  template <class Visit>
  void forEach(int first, int last, Visit visit) {
    for (auto number = next(first); number && *number <= last; number = next(*number + 1)) {
      visit(*number, *find(*number));
    }
  }
  template <class Visit>
  void forEach(int first, int last, Visit visit) const {
    const_cast<RowTable*>(this)->forEach(first, last, [&](int number, const Row& row) { visit(number, row); });
  }
  template <class Visit>
  void forEach(Visit visit) {
    forEach(0, firstOf(pages_.size()), visit);
  }
  template <class Visit>
  void forEach(Visit visit) const {
    forEach(0, firstOf(pages_.size()), visit);
  }

  /// Gives each row the number `newNumberOf(number)`, an optional int that keeps the rows' order, and erases the rows
  /// that get none. If an allocation fails, nothing has changed. Rows before `firstChanged` keep their numbers and
  /// cost no time, and no other row moves before it.
  template <class NewNumberOf>
  void renumber(NewNumberOf newNumberOf, int firstChanged = 0) {
    const std::size_t kept = std::min(pageOf(firstChanged), pages_.size());
    const auto forEachMove = [&](auto visit) {
      forEach(firstOf(kept), firstOf(pages_.size()), [&](int number, Row& row) {
        if (const std::optional<int> target = newNumberOf(number)) visit(pageOf(*target) - kept, bitOf(*target), row);
      });
    };
    std::vector<Page> pages;
    forEachMove([&](std::size_t page, std::uint64_t bit, const Row&) {
      pages.resize(page + 1);
      pages.back().present |= bit;
    });
    for (Page& page : pages) page.rows.reserve(std::popcount(page.present));
    pages_.resize(std::max(pages_.size(), kept + pages.size()));

    forEachMove([&](std::size_t page, std::uint64_t, Row& row) { pages[page].rows.push_back(std::move(row)); });
    for (std::size_t page = kept; page < pages_.size(); ++page) size_ -= pages_[page].rows.size();
    for (const Page& page : pages) size_ += page.rows.size();
    pages_.erase(std::move(pages.begin(), pages.end(), pages_.begin() + kept), pages_.end());
  }

 private:
  static constexpr int pageRows = 64;
  static constexpr std::uint64_t allRows = ~std::uint64_t{0};

  static std::size_t pageOf(int number) { return static_cast<std::size_t>(number) / pageRows; }
  static int firstOf(std::size_t page) { return static_cast<int>(page) * pageRows; }
  static std::uint64_t bitOf(int number) { return std::uint64_t{1} << static_cast<unsigned>(number) % pageRows; }

  /// Holds, in order, those of 64 neighbouring rows that exist.
  struct Page {
    std::uint64_t present = 0;
    std::vector<Row> rows;

    int placeOf(int number) const {
      return present == allRows ? number % pageRows : countOnes(present & (bitOf(number) - 1));
    }
  };

  /// `std::popcount`, which for a processor without the instruction (the baseline x86-64) is a call into the runtime.
  static int countOnes(std::uint64_t bits) {
#if defined(__x86_64__) && !defined(__POPCNT__)
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((bits * 0x0101010101010101) >> 56);
#else
    return std::popcount(bits);
#endif
  }

  std::vector<Page> pages_;
  std::size_t size_ = 0;
};

}  // namespace celvo
