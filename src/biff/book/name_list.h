#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "biff/records/lbl.h"

namespace celvo::biff {

/// The defined names of a book, in file order and indexed by their text.
///
/// Tokens hold a name by its position, also in records that are kept raw, so a position that a token may hold is
/// *pinned*: those of a loaded file, and all up to the last one given to the compiler. A removed name at a pinned
/// position is saved as a hidden placeholder that evaluates to #REF!; any other is dropped. Positions that are not
/// pinned are valid until the next `add` or `compact`.
class NameList {
 public:
  /// Appends a name and returns its position.
  size_t add(Lbl name);

  /// Lets `prepare` run once, just before the list next grows.
  void prepareGrowth(std::function<void()> prepare) { prepare_ = std::move(prepare); }
  void remove(size_t position) noexcept;
  void pin(size_t position) noexcept { pinned_ = std::max(pinned_, position + 1); }

  /// Drops the removed names that need no placeholder, and returns the position that the next name will get.
  size_t compact();

  const Lbl& operator[](size_t position) const { return entries_[position].lbl; }
  /// The positions in use, removed names among them.
  size_t size() const { return entries_.size(); }

  /// For changing a name in any way but its text.
  Lbl& edit(size_t position) noexcept {
    ++revision_;
    return entries_[position].lbl;
  }

  /// Differs after every change, so that what is derived from the list can be kept until then.
  uint64_t revision() const { return revision_; }

  /// Calls `visit(position)` for each name that has not been removed. It may edit and remove names.
  template <class Visit>
  void forEach(Visit visit) const {
    for (size_t position = 0; position < entries_.size(); ++position) {
      if (!entries_[position].removed) visit(position);
    }
  }

  /// The positions of the names that `accepts` takes, in order, among those whose text or built-in code is `text`
  /// in any letter case.
  template <class Accepts>
  std::vector<size_t> find(std::string_view text, Accepts accepts) const {
    std::vector<size_t> found;
    for (const size_t position : candidates(text)) {
      if (!entries_[position].removed && accepts(entries_[position].lbl)) found.push_back(position);
    }
    return found;
  }

  /// The first of these.
  template <class Accepts>
  std::optional<size_t> findFirst(std::string_view text, Accepts accepts) const {
    for (const size_t position : candidates(text)) {
      if (!entries_[position].removed && accepts(entries_[position].lbl)) return position;
    }
    return std::nullopt;
  }

  /// What a token that holds this position prints.
  std::optional<std::string> textAt(size_t position) const;

  void write(XlsWriter& xls) const;

 private:
  struct Entry {
    Lbl lbl;
    bool removed = false;
  };
  using Index = std::unordered_map<std::string, std::vector<size_t>>;

  std::span<const size_t> candidates(std::string_view text) const;
  bool isKept(size_t position) const { return !entries_[position].removed || position < pinned_; }
  std::string placeholderText(size_t position) const;

  std::vector<Entry> entries_;
  Index index_;  ///< may still list removed names
  size_t pinned_ = 0;
  size_t removedSinceCompact_ = 0;
  uint64_t revision_ = 0;
  std::function<void()> prepare_;
};

}  // namespace celvo::biff
