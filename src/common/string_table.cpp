/*
 * Keeps texts in a pool and finds a shared one again by content through an open-addressed hash
 * index. `add` only appends and leaves the index behind; `intern` grows the slots, enters the
 * entries past `indexedCount_`, and only then searches. Slots keep each hash, so growing them
 * reads no text again.
 */
#include "common/string_table.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace celvo {

std::uint32_t StringTable::add(std::string_view text, Sharing sharing) {
  char* copy = pool_.allocA(text.size());
  std::copy(text.begin(), text.end(), copy);
  entries_.push_back({copy ? copy : "", static_cast<std::uint32_t>(text.size()), sharing});
  return size() - 1;
}

std::uint32_t StringTable::intern(std::string_view text) {
  // At least one slot must stay free, or the probing in `slotOf` would not end.
  reserveSlots(entries_.size() + 1);
  for (; indexedCount_ < size(); ++indexedCount_) {
    if (!isShared(indexedCount_)) continue;
    Slot& slot = slotOf((*this)[indexedCount_]);
    if (slot.index == Slot::free || preferred_ == Duplicate::last) slot.index = indexedCount_;
  }
  Slot& slot = slotOf(text);
  if (slot.index == Slot::free) {
    slot.index = add(text);
    ++indexedCount_;
  }
  return slot.index;
}

void StringTable::reserveSlots(std::size_t entryCount) {
  // At most two thirds full: 10 entries need 16 slots, 11 need 17 and get 32.
  const std::size_t needed = entryCount + entryCount / 2 + 1;
  if (slots_.size() >= needed) return;
  std::vector<Slot> larger(std::bit_ceil(needed));
  const std::size_t mask = larger.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.index == Slot::free) continue;
    std::size_t place = slot.hash & mask;
    while (larger[place].index != Slot::free) place = (place + 1) & mask;
    larger[place] = slot;
  }
  slots_ = std::move(larger);
}

StringTable::Slot& StringTable::slotOf(std::string_view text) {
  const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>()(text));
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    Slot& slot = slots_[place];
    if (slot.index == Slot::free) slot.hash = hash;
    // An entry made exclusive keeps its slot and is stepped over, so texts placed beyond it are
    // still found.
    if (slot.index == Slot::free || (slot.hash == hash && isShared(slot.index) && (*this)[slot.index] == text))
      return slot;
  }
}

}  // namespace celvo
