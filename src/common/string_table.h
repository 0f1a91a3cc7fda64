#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/mem_pool.h"
#include "common/unicode.h"

namespace celvo {

/// A list of texts stored back to back. The index by content is only built by the first `intern`, so a table that is
/// loaded and read never pays for it.
class StringTable {
 public:
  /// Whether `intern` may answer with an entry.
  enum class Sharing : std::uint8_t { shared, exclusive };

  /// Which of several shared entries with the same text `intern` answers with.
  enum class Duplicate { first, last };

  StringTable() = default;
  explicit StringTable(Duplicate preferred) : preferred_(preferred) {}

  std::uint32_t size() const { return static_cast<std::uint32_t>(entries_.size()); }

  /// The text stays valid as long as the table, also when the table is moved.
  std::string_view operator[](std::uint32_t index) const { return {entries_[index].data, entries_[index].size}; }

  bool isShared(std::uint32_t index) const { return entries_[index].sharing == Sharing::shared; }

  /// Whether the text is valid UTF-8, which a caller then need not check again. Worked out at the first call for an
  /// entry and remembered, so that a text that is read many times is checked once.
  /// Whether the text is known to be valid UTF-8 already, without working it out.
  bool isKnownValidUtf8(std::uint32_t index) const noexcept { return entries_[index].utf8 == Utf8::valid; }
  bool isValidUtf8(std::uint32_t index) const noexcept {
    const Entry& entry = entries_[index];
    if (entry.utf8 == Utf8::unknown) [[unlikely]] {
      entry.utf8 = celvo::isValidUtf8({entry.data, entry.size}) ? Utf8::valid : Utf8::invalid;
    }
    return entry.utf8 == Utf8::valid;
  }

  /// Keeps `intern` from answering with an entry from now on.
  void makeExclusive(std::uint32_t index) { entries_[index].sharing = Sharing::exclusive; }

  /// Appends `text` and returns its position.
  std::uint32_t add(std::string_view text, Sharing sharing = Sharing::shared);

  /// The position of a shared entry that holds `text`, which is appended when there is none.
  std::uint32_t intern(std::string_view text);

 private:
  enum class Utf8 : std::uint8_t { unknown, valid, invalid };

  struct Entry {
    const char* data;
    std::uint32_t size;
    Sharing sharing;
    mutable Utf8 utf8 = Utf8::unknown;
  };

  /// A place of the open-addressed index.
  struct Slot {
    static constexpr std::uint32_t free = UINT32_MAX;

    std::uint32_t index = free;
    std::uint32_t hash = 0;
  };

  void reserveSlots(std::size_t entryCount);

  /// The slot that holds `text`, or the free one, its hash set, where it belongs.
  Slot& slotOf(std::string_view text);

  MemPool pool_;
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
  std::uint32_t indexedCount_ = 0;
  Duplicate preferred_ = Duplicate::first;
};

}  // namespace celvo
