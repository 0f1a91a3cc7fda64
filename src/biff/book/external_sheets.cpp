/*
 * Stores the supporting-book blocks and the XTI entries, each of which pairs a block's index with
 * a first and a last sheet. Blocks keep their raw bytes from reading to writing, while sheet
 * changes rewrite the entries that name this book. makeXti looks entries up through an index that
 * it extends on demand; changing the key of an entry empties that index, and the next lookup
 * builds it again.
 */
#include "biff/book/external_sheets.h"

#include <algorithm>
#include <utility>

#include "common/error.h"

namespace celvo::biff {
namespace {

using formula::SheetSpan;

constexpr uint16_t selfReference = 0x0401;  // stands where another book has the length of its path
// Three fields of two bytes: the book, the first sheet and the last sheet.
constexpr size_t xtiSize = 6;
constexpr size_t maxEntries = 0xFFFF;
constexpr int deletedSheet = -1;
constexpr uint16_t noBook = 0xFFFF;  // a book has fewer blocks

// The records that readSupBook keeps with their block; the first one of another kind ends it.
bool followsSupBook(RecordId id) {
  return id == RecordId::ExternName || id == RecordId::Xct || id == RecordId::Crn || id == RecordId::Continue;
}

}  // namespace

// The marker stands behind a two-byte field, in the layout that ownBook writes. The size test
// keeps the read inside a short body.
bool ExternalSheets::SupBookBlock::isOwnBook() const {
  return body.size() >= 4 && loadLittleEndian<uint16_t>(&body[2]) == selfReference;
}

// Book 1 with sheets 2 to 3 gives 0x100020003. The casts to uint16_t stop a negative sheet from
// extending its sign over the other fields: -1 takes up just 0xFFFF.
uint64_t ExternalSheets::XTI::key() const {
  return uint64_t{iSupBook} << 32 | uint64_t{static_cast<uint16_t>(itabFirst)} << 16 | static_cast<uint16_t>(itabLast);
}

void ExternalSheets::readSupBook(const Record& record) {
  XlsReader& xls = *record.reader;
  SupBookBlock& block = supBooks_.emplace_back(SupBookBlock{toBytes(record.data), {}});
  while (followsSupBook(xls.peekId())) block.records.emplace_back(xls.next());
  while (const auto list = xls.nextIf(RecordId::ExternSheet)) readExternSheet(*list);
}

void ExternalSheets::readExternSheet(const Record& record) {
  if (record.size() < sizeof(uint16_t)) throw cverror("error in record ExternSheet");
  Cursor in = record.continuedOr("error in XTI");
  std::vector<XTI> list;
  // A count beyond the entries that follow claims entries that nobody wrote; only those that are there are kept.
  for (size_t cXTI = in.u16(); cXTI > 0 && in.checkContinue(); --cXTI) {
    // With at most 0xFFFF entries the last position is 0xFFFE, which leaves ixti 0xFFFF free to
    // mean no entry.
    in.require(rgXTI_.size() + list.size() < maxEntries);
    // Braces evaluate from left to right, so the three reads follow the order of the fields.
    list.push_back(XTI{in.u16(), in.i16(), in.i16()});
  }
  // Some writers emit several lists. Their tokens count the entries of a later list before those of an earlier one.
  rgXTI_.insert(rgXTI_.begin(), list.begin(), list.end());
  // Set for an empty list too, so that write puts it out again.
  hasExternSheet_ = true;
}

void ExternalSheets::write(XlsWriter& xls) const {
  for (const SupBookBlock& block : supBooks_) {
    xls.write(RecordId::SupBook, block.body);
    writeAll(xls, block.records);
  }
  if (!hasExternSheet_) return;
  xls.record(RecordId::ExternSheet).u16(static_cast<uint16_t>(rgXTI_.size()));
  for (const XTI& xti : rgXTI_) xls.keepTogether(xtiSize).u16(xti.iSupBook).i16(xti.itabFirst).i16(xti.itabLast);
}

uint16_t ExternalSheets::makeXti(SheetSpan sheets) {
  // Runs before the index is extended, because the callback may change keys through
  // forgetMissingBooks. It is emptied first, so a nested makeXti does not run it twice.
  if (prepare_) std::exchange(prepare_, nullptr)();
  // try_emplace keeps the first position when several entries share a key.
  for (; indexed_ < rgXTI_.size(); ++indexed_) firstWithKey_.try_emplace(rgXTI_[indexed_].key(), indexed_);
  const XTI wanted{ownBook(), static_cast<int16_t>(sheets.first), static_cast<int16_t>(sheets.last)};
  if (const auto found = firstWithKey_.find(wanted.key()); found != firstWithKey_.end()) return found->second;
  if (rgXTI_.size() >= maxEntries) throw cverror("too many references to sheets");
  rgXTI_.push_back(wanted);
  hasExternSheet_ = true;
  return static_cast<uint16_t>(rgXTI_.size() - 1);
}

// The span is returned as stored: it may be negative, or reversed if it was read that way.
std::optional<SheetSpan> ExternalSheets::ownSheets(uint16_t ixti) const {
  if (ixti >= rgXTI_.size() || !namesOwnBook(rgXTI_[ixti])) return std::nullopt;
  return SheetSpan{rgXTI_[ixti].itabFirst, rgXTI_[ixti].itabLast};
}

bool ExternalSheets::namesOwnBook(const XTI& xti) const {
  return xti.iSupBook < supBooks_.size() && supBooks_[xti.iSupBook].isOwnBook();
}

// When no block is found, `position` equals the old count, which is the index of the block just
// appended.
uint16_t ExternalSheets::ownBook() {
  const auto position = std::ranges::find_if(supBooks_, &SupBookBlock::isOwnBook) - supBooks_.begin();
  if (position == std::ssize(supBooks_)) {
    SupBookBlock block;
    ByteWriter(block.body).u16(0).u16(selfReference);
    supBooks_.push_back(std::move(block));
  }
  return static_cast<uint16_t>(position);
}

void ExternalSheets::forgetMissingBooks() noexcept {
  for (XTI& xti : rgXTI_) {
    // With one block, an entry for book 1 would otherwise come to mean this book once ownBook
    // appends a block at index 1.
    if (xti.iSupBook >= supBooks_.size()) xti.iSupBook = noBook;
  }
  indexed_ = 0;
  firstWithKey_.clear();
}

// `change` receives the span in ascending order, and the result is stored in that order, so an
// entry 3 to 1 is put right on the way. Entries with a negative sheet are skipped: a deleted sheet
// stays deleted. The index survives if no key changes.
template <class Change>
void ExternalSheets::renumber(Change change) {
  for (XTI& xti : rgXTI_) {
    if (!namesOwnBook(xti) || xti.itabFirst < 0 || xti.itabLast < 0) continue;
    const uint64_t before = xti.key();
    const SheetSpan sheets =
        change(SheetSpan{std::min(xti.itabFirst, xti.itabLast), std::max(xti.itabFirst, xti.itabLast)});
    xti.itabFirst = static_cast<int16_t>(std::min(sheets.first, sheets.last));
    xti.itabLast = static_cast<int16_t>(std::max(sheets.first, sheets.last));
    if (xti.key() != before) indexed_ = 0;
  }
  if (indexed_ == 0) firstWithKey_.clear();
}

// Inserting at 2 widens the span 1 to 3 to 1 to 4; inserting at 1 shifts it to 2 to 4.
void ExternalSheets::sheetInserted(int sheet) noexcept {
  const auto moved = [sheet](int position) { return position >= sheet ? position + 1 : position; };
  renumber([&](SheetSpan sheets) { return SheetSpan{moved(sheets.first), moved(sheets.last)}; });
}

void ExternalSheets::sheetRemoved(int sheet) noexcept {
  renumber([sheet](SheetSpan sheets) {
    if (sheets == SheetSpan{sheet, sheet}) return SheetSpan{deletedSheet, deletedSheet};
    // Removing any one sheet of the span 1 to 3 leaves 1 to 2, whether it was an end or the
    // middle. Removing sheet 0 shifts the span to 0 to 2.
    return SheetSpan{sheets.first > sheet ? sheets.first - 1 : sheets.first,
                     sheets.last >= sheet ? sheets.last - 1 : sheets.last};
  });
}

// Each end follows its own sheet. If the ends change places, renumber puts them back in ascending
// order.
void ExternalSheets::sheetsMoved(std::span<const int> newPositionOf) noexcept {
  const auto moved = [&](int position) {
    return position < std::ssize(newPositionOf) ? newPositionOf[static_cast<size_t>(position)] : position;
  };
  renumber([&](SheetSpan sheets) { return SheetSpan{moved(sheets.first), moved(sheets.last)}; });
}

}  // namespace celvo::biff
