/*
 * Keeps the tab order, names, visibility and window state of a book's sheets consistent with each
 * other. `entries_` owns the entries in tab order, and two tables point to them, by lower-case
 * name and by sheet address. Entries are allocated singly, so reordering leaves those pointers
 * valid and only the stored indexes need renumbering. Loading first reads the records, then
 * attaches the sheets in the same order; `settleWindows` brings window positions into range.
 */
#include "biff/book/sheet_directory.h"

#include <utility>

#include "biff/sheet/sheet.h"
#include "common/excel_util.h"
#include "common/reserve.h"
#include "common/text_limits.h"
#include "common/unicode.h"

namespace celvo::biff {
namespace {

constexpr uint8_t stateMask = 0x03;

/// Records hold a sheet's position in 16 bits.
constexpr size_t maxSheets = UINT16_MAX;

/// Every sheet is saved with a view for each window, so a file must not choose their number freely.
constexpr size_t maxWindows = 32;

bool isHidden(SheetState state) { return state == SHEETSTATE_HIDDEN || state == SHEETSTATE_VERYHIDDEN; }

}  // namespace

// `sheet` is null from the reading of the record until `attach`, and `index` repeats the place in
// `entries_` to spare a search.
struct SheetDirectory::Entry {
  BoundSheet8 record;
  std::string key;  ///< The name in lower case.
  std::unique_ptr<Sheet> sheet;
  int index = 0;
};

SheetDirectory::SheetDirectory(Message& message) : message_(message) {}

SheetDirectory::~SheetDirectory() = default;

void SheetDirectory::checkComplete() const {
  if (loadedCount() != sheetCount()) throw cverror("integrity error: _boundSheets.size() != _sheets.size()");
}

SheetDirectory::Entry& SheetDirectory::entry(int index) const {
  return *entries_[checkedIndex(index, entries_.size())];
}

// The bound is the number of attached sheets, not of entries, so an entry that still waits for its
// sheet is not dereferenced.
Sheet& SheetDirectory::sheet(int index) const { return *entries_[checkedIndex(index, entryOfSheet_.size())]->sheet; }

std::string_view SheetDirectory::sheetName(int index) const { return entry(index).record.stName; }

int SheetDirectory::indexOf(const Sheet& sheet) const {
  const auto found = entryOfSheet_.find(&sheet);
  return found == entryOfSheet_.end() ? 0 : found->second->index;
}

std::optional<int> SheetDirectory::findSheet(std::string_view name) const {
  // A file may repeat a name and the table has no tab order, so the lowest index is picked.
  std::optional<int> first;
  for (auto [each, end] = entriesOfKey_.equal_range(toLower(name)); each != end; ++each) {
    if (!first || each->second->index < *first) first = each->second->index;
  }
  return first;
}

std::string SheetDirectory::checkedName(std::string_view name, std::optional<int> owner) const {
  // Cutting comes before the comparison, so two long names that differ only in the part cut off
  // count as the same.
  const std::string_view cut = cutSheetName(name);
  const bool isOwn = owner && sicmp(cut, sheetName(*owner));
  if (!isOwn && findSheet(cut)) throw cverror(messages::sheetNameTaken);
  ExcelUtil::checkSheetName(cut);
  if (cut.size() < name.size()) message_.set(messages::sheetNameCut);
  return std::string(cut);
}

void SheetDirectory::rename(int index, std::string_view name) {
  Entry& renamed = entry(index);
  std::string checked = checkedName(name, index);
  std::string key = toLower(checked);
  // The new key goes in first because this can throw, and then nothing has changed yet. If only
  // the letter case differs, the table briefly holds two equal pairs for this entry and
  // `forgetName` removes one. It searches by the old key, so `key` is replaced after it.
  entriesOfKey_.emplace(key, &renamed);
  forgetName(renamed);
  renamed.key = std::move(key);
  renamed.record.stName = std::move(checked);
}

void SheetDirectory::forgetName(const Entry& entry) noexcept {
  const auto [first, end] = entriesOfKey_.equal_range(entry.key);
  // Matching the entry as well as the key spares a namesake.
  const auto own = std::find_if(first, end, [&](const auto& known) { return known.second == &entry; });
  if (own != end) entriesOfKey_.erase(own);
}

SheetState SheetDirectory::state(int index) const { return SheetState{entry(index).record.hsState & stateMask}; }

std::optional<int> SheetDirectory::nextVisible(int start) const {
  // Tries `start` itself first and wraps round: with 3 sheets and start 2 the order is 2, 0, 1.
  // Without sheets the result is empty.
  for (int step = 0; step < loadedCount(); ++step) {
    const int index = (start + step) % loadedCount();
    if (state(index) == SHEETSTATE_VISIBLE) return index;
  }
  return std::nullopt;
}

// The search begins one further on and reaches `index` last, so it returns `index` only if no
// other sheet is visible. A hidden sheet gives false.
bool SheetDirectory::isLastVisible(int index) const { return nextVisible(index + 1) == index; }

void SheetDirectory::setState(int index, SheetState newState) {
  if (newState != SHEETSTATE_VISIBLE && !isHidden(newState)) throw cverror(messages::hiddenOutOfRange);
  if (isHidden(newState) && isLastVisible(index)) throw cverror(messages::lastVisibleSheet);
  entry(index).record.hsState = static_cast<uint8_t>(newState);
  for (Window1& window : windows_) window.itabFirst = static_cast<uint16_t>(nextVisible(0).value_or(window.itabFirst));
  const auto showsHidden = [&](const Window1& window) {
    // The range test comes first because `state` accepts only existing positions.
    return window.itabCur < loadedCount() && isHidden(state(window.itabCur));
  };
  if (std::ranges::any_of(windows_, showsHidden)) {
    const int active = std::min(activeSheet(), loadedCount() - 1);
    // Hiding the active sheet moves on to the next visible one to the right, wrapping at the end:
    // from the last tab to the first visible.
    setActiveSheet(nextVisible(active).value_or(active));
  }
}

// Sets the same tab in all windows and leaves just that sheet selected. Visibility is not checked
// here but in `activate`.
void SheetDirectory::setActiveSheet(int index) {
  const auto tab = static_cast<uint16_t>(checkedIndex(index, entryOfSheet_.size()));
  for (Window1& window : windows_) window.itabCur = tab;
  for (int each = 0; each < loadedCount(); ++each) sheet(each).setSelected(each == index);
}

void SheetDirectory::activate(int index) {
  if (isHidden(state(checkedIndex(index, entryOfSheet_.size())))) throw cverror(messages::hiddenActive);
  setActiveSheet(index);
}

void SheetDirectory::reselect() noexcept {
  // Works by position: after the last of five tabs was active and removed, 4 becomes 3, and the
  // search for a visible sheet starts there.
  const int active = std::min(activeSheet(), loadedCount() - 1);
  setActiveSheet(nextVisible(active).value_or(active));
}

Sheet& SheetDirectory::insert(int index, std::string name, std::unique_ptr<Sheet> sheet, std::optional<int> like) {
  BoundSheet8 record{.dt = like ? entry(*like).record.dt : uint8_t{0}, .stName = std::move(name)};
  // The slot is made with a null entry before the entry exists, so a failure in `insertEntry` can
  // be undone by erasing it, and nothing after that has to allocate for the tables.
  const auto slot = entryOfSheet_.emplace(sheet.get(), nullptr).first;
  try {
    slot->second = &insertEntry(index, std::move(record));
  } catch (...) {
    entryOfSheet_.erase(slot);
    throw;
  }
  // Must precede `setActiveSheet`, which touches every attached sheet, this one included.
  slot->second->sheet = std::move(sheet);
  rrTabId_.renumber(entries_.size());
  if (std::ranges::any_of(windows_, [&](const Window1& window) { return window.itabCur >= index; })) {
    // Keeps the same sheet active: with tab 2 active, inserting at 1 makes it 3, while inserting
    // at 3 leaves it at 2.
    setActiveSheet(std::min(activeSheet() + (activeSheet() >= index), sheetCount() - 1));
  }
  return *slot->second->sheet;
}

SheetDirectory::Entry& SheetDirectory::insertEntry(int index, BoundSheet8 record) {
  if (entries_.size() >= maxSheets) throw cverror("too many sheets");
  auto added = std::make_unique<Entry>();
  added->key = toLower(record.stName);
  added->record = std::move(record);
  // Reserving before the name is registered keeps the later insertion from failing and leaving a
  // pointer to a destroyed entry in the table.
  reserveOneMore(entries_);
  entriesOfKey_.emplace(added->key, added.get());
  entries_.insert(entries_.begin() + index, std::move(added));
  renumberFrom(index);
  return entry(index);
}

void SheetDirectory::move(int from, int to) noexcept {
  const auto at = [&](int index) { return entries_.begin() + index; };
  if (from < to) {
    // Moving 1 to 3 turns A B C D into A C D B; the other branch, moving 3 to 1, gives A D B C.
    // Tabs outside that range keep their index.
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else {
    std::rotate(at(to), at(from), at(from + 1));
  }
  renumberFrom(std::min(from, to));
  reselect();
}

void SheetDirectory::remove(int index) noexcept {
  // Both tables are cleared of the entry while it still exists, since its key and sheet address
  // are needed to find the pairs.
  forgetName(entry(index));
  entryOfSheet_.erase(entry(index).sheet.get());
  entries_.erase(entries_.begin() + index);
  renumberFrom(index);
  rrTabId_.renumber(entries_.size());
  for (Window1& window : windows_)
    window.itabFirst = std::min(window.itabFirst, static_cast<uint16_t>(sheetCount() - 1));
  reselect();
}

void SheetDirectory::renumberFrom(int index) noexcept {
  for (; index < sheetCount(); ++index) entry(index).index = index;
}

bool SheetDirectory::read(const Record& record, const CodePage* biff5) {
  switch (record.id) {
    case RecordId::BoundSheet8: {
      BoundSheet8 boundSheet;
      boundSheet.read(record, biff5);
      insertEntry(sheetCount(), std::move(boundSheet));
      return true;
    }
    case RecordId::Window1:
      readWindow(record);
      return true;
    case RecordId::RRTabId:
      rrTabId_.read(record);
      return true;
    default:
      return false;
  }
}

void SheetDirectory::readWindow(const Record& record) {
  // The first record fills the window that is already there, and later ones add a window each.
  // From the limit on, a further record overwrites the last window.
  if (std::exchange(windowRead_, true) && windows_.size() < maxWindows) windows_.emplace_back();
  windows_.back().read(record);
}

void SheetDirectory::keepOnly(int index) {
  // A copy, because clearing the list destroys the entry. `entryOfSheet_` is left as it is, so
  // this belongs before the first `attach`.
  BoundSheet8 kept = entry(index).record;
  // Clearing the state bits makes the only sheet left visible.
  kept.hsState &= static_cast<uint8_t>(~stateMask);
  entriesOfKey_.clear();
  entries_.clear();
  insertEntry(0, std::move(kept));
  for (Window1& window : windows_) {
    window.itabCur = window.itabFirst = 0;
    window.ctabSel = 1;
  }
  rrTabId_.renumber(1);
}

void SheetDirectory::attach(std::unique_ptr<Sheet> sheet) {
  // The count of attached sheets is the index of the first entry without one, so sheets must
  // arrive in the order of their records.
  Entry& first = entry(loadedCount());
  entryOfSheet_.emplace(sheet.get(), &first);
  first.sheet = std::move(sheet);
}

void SheetDirectory::settleWindows() noexcept {
  // Without sheets the last position would wrap round to 65535.
  if (sheetCount() == 0) return;
  const auto last = static_cast<uint16_t>(sheetCount() - 1);
  bool activeMoved = false;
  for (Window1& window : windows_) {
    window.itabFirst = std::min(window.itabFirst, last);
    activeMoved |= window.itabCur > last;
    window.itabCur = std::min(window.itabCur, last);
  }
  // Selection is touched only if an active tab was out of range, and only once all sheets are
  // attached, as `setActiveSheet` works on the sheets themselves.
  if (activeMoved && loadedCount() == sheetCount()) reselect();
}

void SheetDirectory::writeWindows(XlsWriter& xls) const {
  for (const Window1& window : windows_) window.write(xls);
}

std::vector<uint32_t> SheetDirectory::write(XlsWriter& xls) const {
  std::vector<uint32_t> offsetFields;
  // The results are in tab order, so element i belongs to sheet i.
  for (const auto& each : entries_) offsetFields.push_back(each->record.write(xls));
  return offsetFields;
}

}  // namespace celvo::biff
