/*
 * Stores names in a vector, where the index is the position that tokens hold, with a second index
 * from lower-case text to positions. Removal only marks an entry, so positions stay put until
 * `compact` closes the gaps beyond the pinned range.
 */
#include "biff/book/name_list.h"

#include <celvo/enums.h>

#include <utility>

#include "common/reserve.h"
#include "common/unicode.h"
#include "formula/ptg.h"

namespace celvo::biff {
namespace {

std::string keyOf(std::string_view text) { return toLower(builtInText(text)); }

Lbl placeholder(std::string_view text) {
  constexpr uint8_t refError[] = {formula::idOf(formula::Ptg::err), ERRORTYPE_REF};
  Lbl name;
  name.setHidden(true);
  name.name.setString(text);
  name.formula = formula::NameParsedFormula(refError);
  return name;
}

}  // namespace

size_t NameList::add(Lbl name) {
  // The callback is cleared before it runs, so an `add` from inside it does not start it again. It
  // comes before compaction, which then respects what it pins.
  if (prepare_) std::exchange(prepare_, nullptr)();
  // With 10 entries this compacts at 6 removals, not at 5.
  if (removedSinceCompact_ * 2 > entries_.size()) compact();
  std::vector<size_t>& namesakes = index_[keyOf(name.name.text())];
  while (!namesakes.empty() && entries_[namesakes.back()].removed) namesakes.pop_back();
  // With room reserved, the `push_back` below cannot fail and leave a stored name missing from the
  // index.
  reserveOneMore(namesakes);
  entries_.push_back({std::move(name)});
  namesakes.push_back(entries_.size() - 1);
  ++revision_;
  return entries_.size() - 1;
}

void NameList::remove(size_t position) noexcept {
  entries_[position] = {{}, true};
  ++removedSinceCompact_;
  ++revision_;
}

size_t NameList::compact() {
  if (removedSinceCompact_ == 0) return entries_.size();
  Index index;
  std::vector<size_t> kept;
  for (size_t position = 0; position < entries_.size(); ++position) {
    // `kept.size()` is the new position. For A, a removed name, B with nothing pinned, B moves
    // from 2 to 1; with two positions pinned it stays at 2.
    if (!entries_[position].removed) index[keyOf(entries_[position].lbl.name.text())].push_back(kept.size());
    if (isKept(position)) kept.push_back(position);
  }
  for (size_t position = 0; position < kept.size(); ++position) {
    // Sources never lie below their targets, so no entry is overwritten before it has moved.
    if (kept[position] != position) entries_[position] = std::move(entries_[kept[position]]);
  }
  entries_.resize(kept.size());
  index_ = std::move(index);
  removedSinceCompact_ = 0;
  ++revision_;
  return entries_.size();
}

std::optional<std::string> NameList::textAt(size_t position) const {
  if (position >= entries_.size()) return std::nullopt;
  return entries_[position].removed ? placeholderText(position) : std::string(entries_[position].lbl.text());
}

void NameList::write(XlsWriter& xls) const {
  for (size_t position = 0; position < entries_.size(); ++position) {
    if (!entries_[position].removed) {
      entries_[position].lbl.write(xls);
    } else if (isKept(position)) {
      placeholder(placeholderText(position)).write(xls);
    }
  }
}

std::span<const size_t> NameList::candidates(std::string_view text) const {
  const auto found = index_.find(keyOf(text));
  return found == index_.end() ? std::span<const size_t>() : found->second;
}

std::string NameList::placeholderText(size_t position) const {
  // Position 4 gives "_removed_5", with underscores added while the index lists that text.
  // Printing and saving both use this, so they agree.
  std::string text = "_removed_" + std::to_string(position + 1);
  while (!candidates(text).empty()) text += '_';
  return text;
}

}  // namespace celvo::biff
