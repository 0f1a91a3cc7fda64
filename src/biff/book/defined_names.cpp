/*
 * Keeps a book's defined names and external-sheet entries in step with each other, with the sheets
 * and with the formula tokens that index both lists. Tokens hold a name's number, one more than
 * its position, and an entry's position (ixti) as it is, so the code below either leaves positions
 * alone or rewrites operands in place. Sheet changes go to the external-sheet entries first and
 * then to the scopes of the names. Before either list grows, a callback set with
 * settleBeforeGrowth runs once, so that dangling operands are neutralised before a new entry can
 * take their position.
 */
#include "biff/book/defined_names.h"

#include <algorithm>
#include <utility>

#include "formula/tokens.h"

namespace celvo::biff {

using formula::Ptg;
using formula::SheetSpan;
using formula::SheetTarget;

// A loaded name is pinned as soon as it is added, because formulas in the file may already hold
// its number. useName and callCopies pin for the same reason.
void DefinedNames::readLbl(const Record& record, const CodePage* biff5) {
  Lbl name;
  name.read(record, biff5);
  lbls_.pin(lbls_.add(std::move(name)));
}

void DefinedNames::write(XlsWriter& xls) const {
  externalSheets_.write(xls);
  lbls_.write(xls);
}

// Dropping `settle_` also disarms a pending callback, since the function that settleBeforeGrowth
// hands to the lists holds only a weak pointer to it.
void DefinedNames::clear() {
  externalSheets_ = {};
  lbls_ = {};
  listing_.reset();
  settle_.reset();
}

// `itab` is one more than the sheet position, so 3 means position 2 and becomes 4 when that sheet
// moves to position 3. Names of book scope belong to no sheet and are passed over.
template <class NewPosition>
void DefinedNames::renumberScopes(NewPosition newPosition) {
  lbls_.forEach([&](size_t position) {
    uint16_t& itab = lbls_.edit(position).itab;
    if (itab != Lbl::bookScope) itab = Lbl::itabOf(newPosition(itab - 1));
  });
}

void DefinedNames::sheetInserted(int sheet) noexcept {
  externalSheets_.sheetInserted(sheet);
  // An insertion at 2 moves scope 2 to 3 and leaves scope 1 alone.
  renumberScopes([sheet](int scope) { return scope >= sheet ? scope + 1 : scope; });
}

void DefinedNames::sheetRemoved(int sheet) noexcept {
  externalSheets_.sheetRemoved(sheet);
  // The names of the removed sheet must go before the renumbering. Afterwards the next sheet has
  // taken this position, and its names could not be told from those of the removed one.
  lbls_.forEach([&](size_t position) {
    if (lbls_[position].itab == Lbl::itabOf(sheet)) lbls_.remove(position);
  });
  renumberScopes([sheet](int scope) { return scope > sheet ? scope - 1 : scope; });
}

void DefinedNames::sheetsMoved(std::span<const int> newPositionOf) noexcept {
  externalSheets_.sheetsMoved(newPositionOf);
  // A scope beyond the end of the table keeps its position.
  renumberScopes(
      [&](int scope) { return scope < std::ssize(newPositionOf) ? newPositionOf[static_cast<size_t>(scope)] : scope; });
}

DefinedNames::NameCopies DefinedNames::copyScopedNames(int source, int copy) {
  settle();  // before the copies take the formulas
  NameCopies copies{.originals = {}, .firstCopy = lbls_.compact()};
  // All originals are collected before the first copy is made, because a name may call one that
  // stands later in the list, and callCopies needs the full list to find it. The copies are then
  // added in the same order, which makes `firstCopy + i` hold.
  lbls_.forEach([&](size_t position) {
    if (lbls_[position].itab == Lbl::itabOf(source)) copies.originals.push_back(position);
  });
  for (const size_t position : copies.originals) {
    Lbl name = lbls_[position];
    name.itab = Lbl::itabOf(copy);
    const Bytes tokens = retarget(name.formula.rgce(), source, copy, copies);
    name.formula = formula::NameParsedFormula(tokens, name.formula.rgcb());
    lbls_.add(std::move(name));
  }
  return copies;
}

// With originals {4, 7} and firstCopy 10, a PtgName holding 8 means position 7, the second
// original, so it becomes 12, the number of position 11. Number 0 wraps to the largest size_t,
// which matches no original. The walk ends where tokenSize gives 0.
bool DefinedNames::callCopies(std::span<uint8_t> tokens, const NameCopies& copies) {
  bool changed = false;
  for (size_t at = 0, size = 0; (size = formula::tokenSize(ByteView(tokens).subspan(at))) != 0; at += size) {
    if (formula::ptgOf(tokens[at]) != Ptg::name) continue;
    uint8_t* const operand = tokens.data() + at + 1;
    const auto original = std::ranges::find(copies.originals, size_t{loadLittleEndian<uint32_t>(operand)} - 1);
    if (original == copies.originals.end()) continue;
    const size_t position = copies.firstCopy + static_cast<size_t>(original - copies.originals.begin());
    lbls_.pin(position);
    storeLittleEndian(operand, static_cast<uint32_t>(position + 1));
    changed = true;
  }
  return changed;
}

bool DefinedNames::forgetMissingEntries(std::span<uint8_t> tokens) const {
  constexpr uint32_t noName = 0;
  constexpr uint16_t noEntry = 0xFFFF;  // the list holds fewer entries
  bool changed = false;
  for (size_t at = 0, size = 0; (size = formula::tokenSize(ByteView(tokens).subspan(at))) != 0; at += size) {
    const Ptg ptg = formula::ptgOf(tokens[at]);
    uint8_t* const operand = tokens.data() + at + 1;
    // With five names, number 5 is still the last one and 6 becomes 0.
    if (ptg == Ptg::name && loadLittleEndian<uint32_t>(operand) > lbls_.size()) {
      storeLittleEndian(operand, noName);
      changed = true;
    } else if (formula::hasXti(ptg) && loadLittleEndian<uint16_t>(operand) >= externalSheets_.size()) {
      // An operand that is 0xFFFF already does not count as a change, so a second pass over the
      // same tokens returns false.
      changed = changed || loadLittleEndian<uint16_t>(operand) != noEntry;
      storeLittleEndian(operand, noEntry);
    }
  }
  return changed;
}

void DefinedNames::forgetMissingEntries() {
  externalSheets_.forgetMissingBooks();
  lbls_.forEach([&](size_t position) {
    const ByteView tokens = lbls_[position].formula.rgce();
    // The work is done on a copy, so that `edit` is called just for the names whose tokens really
    // change.
    Bytes changed = toBytes(tokens);
    if (!forgetMissingEntries(changed)) return;
    Lbl& name = lbls_.edit(position);
    name.formula = formula::NameParsedFormula(changed, name.formula.rgcb());
  });
}

// Both lists get the same callback, and whichever grows first uses it up. The shared function is
// emptied before it is called, so growth caused by the callback itself does not start it again. A
// later call replaces `settle_`, which turns the earlier callbacks into no-ops.
void DefinedNames::settleBeforeGrowth(std::function<void()> settle) {
  settle_ = std::make_shared<std::function<void()>>(std::move(settle));
  const auto once = [weak = std::weak_ptr(settle_)] {
    if (const auto pending = weak.lock(); pending && *pending) std::exchange(*pending, nullptr)();
  };
  lbls_.prepareGrowth(once);
  externalSheets_.prepareGrowth(once);
}

void DefinedNames::settle() {
  if (settle_ && *settle_) std::exchange(*settle_, nullptr)();
}

// Works on its own copy of the tokens: calls of sibling names first, then sheet references. With
// source 1 and copy 3, a reference to sheet 1 alone gets the entry for sheet 3, while a span such
// as 1 to 2 stays as it is. PtgNameX is left out because its ixti goes with a name, not with a
// cell reference.
Bytes DefinedNames::retarget(ByteView rgce, int source, int copy, const NameCopies& copies) {
  Bytes tokens = toBytes(rgce);
  callCopies(tokens, copies);
  for (size_t at = 0, size = 0; (size = formula::tokenSize(ByteView(tokens).subspan(at))) != 0; at += size) {
    const Ptg ptg = formula::ptgOf(tokens[at]);
    uint8_t* const operand = tokens.data() + at + 1;
    if (formula::hasXti(ptg) && ptg != Ptg::nameX &&
        externalSheets_.ownSheets(loadLittleEndian<uint16_t>(operand)) == SheetSpan{source, source}) {
      storeLittleEndian(operand, makeXti({copy, copy}));
    }
  }
  return tokens;
}

bool DefinedNames::belongsTo(const Lbl& name, int sheet) const {
  const ByteView tokens = name.formula.rgce();
  // The exact sizes prove that the formula is no longer than one token, and make the reads of the
  // type byte and of the ixti behind it valid.
  if (tokens.size() != formula::ref3dSize && tokens.size() != formula::area3dSize) return false;
  if (!formula::hasXti(formula::ptgOf(tokens[0]))) return false;
  const auto sheets = externalSheets_.ownSheets(loadLittleEndian<uint16_t>(&tokens[1]));
  return sheets && sheets->contains(sheet);
}

std::span<const size_t> DefinedNames::rangesOf(int sheet) {
  // The listing is rebuilt when another sheet is asked for or when the revision of the names has
  // moved on.
  if (!listing_ || listing_->sheet != sheet || listing_->revision != lbls_.revision()) {
    Listing listing{sheet, lbls_.revision(), {}};
    lbls_.forEach([&](size_t position) {
      const auto reference = formula::Reference3d::parse(lbls_[position].formula.rgce());
      if (reference && reference->isReferenceClass() && belongsTo(lbls_[position], sheet)) {
        listing.positions.push_back(position);
      }
    });
    listing_ = std::move(listing);
  }
  return listing_->positions;
}

// An ixti past the list, a deleted sheet and a sheet beyond the last one give the default target.
// In a book of three sheets `existing` is 0 to 2, so an entry holding -1 fails the test.
SheetTarget DefinedNames::sheetTarget(uint16_t ixti) const {
  if (ixti >= externalSheets_.size()) return {};
  const auto sheets = externalSheets_.ownSheets(ixti);
  if (!sheets) return {SheetTarget::Kind::otherBook, {}};
  const SheetSpan existing{0, sheetCount() - 1};
  if (!existing.contains(sheets->first) || !existing.contains(sheets->last)) return {};
  return {SheetTarget::Kind::ownSheets, *sheets};
}

std::optional<uint32_t> DefinedNames::useName(std::string_view name, int sheet) {
  // A formula sees the names local to its own sheet, which hide those of the book, and no name local to another.
  const auto inScope = [&](uint16_t itab) {
    return lbls_.findFirst(
        name, [&](const Lbl& lbl) { return lbl.itab == itab && lbl.isContains(name) && belongsTo(lbl, sheet); });
  };
  std::optional<size_t> found = inScope(Lbl::itabOf(sheet));
  if (!found) found = inScope(Lbl::bookScope);
  if (!found) return std::nullopt;
  // The name is pinned before its number goes out, since the caller may store it in a token.
  // Position 4 is returned as 5.
  lbls_.pin(*found);
  return static_cast<uint32_t>(*found + 1);
}

std::optional<std::string> DefinedNames::nameText(uint32_t number) const {
  // Number 0 is what forgetMissingEntries writes for a lost name; without the test, `number - 1`
  // would wrap.
  return number == 0 ? std::nullopt : lbls_.textAt(number - 1);
}

}  // namespace celvo::biff
