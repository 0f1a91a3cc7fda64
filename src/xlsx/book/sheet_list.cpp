/*
 * Keeps the tab order of a workbook as a vector of entries, each tying a `sheet` element to its
 * name, its part and the caller's handle. A load runs in steps: clear, readEntries, perhaps
 * keepOnly, and attachParts once the package holds the parts; until then the entries have no part.
 * Rename and delete first work out what changes in defined names and references, then change the
 * entry, then apply the rest. Tab positions are plain numbers, so inserting, moving and deleting
 * renumber the worksheets from the first place that changed and tell the defined names.
 */
#include "xlsx/book/sheet_list.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/excel_util.h"
#include "common/text_limits.h"
#include "common/undo.h"
#include "xlsx/book/book.h"
#include "xlsx/book/related_parts.h"
#include "xlsx/book/sheet_references.h"
#include "xlsx/package/next_number.h"
#include "xlsx/package/package_errors.h"
#include "xlsx/sheet/sheet.h"

namespace celvo::xlsx {
namespace {

/// The 12 of "worksheets/sheet12.xml"; 0 when there is no number, or none that fits an int.
uint32_t numSuffix(std::string_view target) {
  const std::string_view rest = target.substr(makePrefix(target).size());
  int number = 0;
  std::from_chars(rest.data(), rest.data() + rest.size(), number);
  return static_cast<uint32_t>(number);
}

uint32_t sheetIdOf(ooxml::Element entry) { return entry.get<uint32_t>("sheetId", 0); }

uint32_t largestOf(const std::multiset<uint32_t>& numbers) { return numbers.empty() ? 0 : *numbers.rbegin(); }

template <class Multiset, class Key>
void eraseOne(Multiset& values, const Key& key) {
  // Erasing by key would remove every equal value; a damaged file can repeat a name or an id, and
  // each listed sheet needs its own count.
  if (const auto found = values.find(key); found != values.end()) values.erase(found);
}

}  // namespace

SheetList::SheetList(Book& book) : book_(book) {}

// Defined here because the header only declares SheetReferences, which the unique_ptr must see
// whole to destroy.
SheetList::~SheetList() = default;

Sheet& SheetList::sheet(int index) const {
  Sheet* found = book_.isComplete() ? findSheet(index) : nullptr;
  if (!found) throw cverror(messages::noSheetPart);
  return *found;
}

SheetType SheetList::sheetType(int index) const {
  const Entry& entry = at(index);
  if (!book_.isComplete()) throw cverror(messages::noWorkbookRelationships);
  if (!entry.part) throw cverror(messages::noSheetPart);
  if (entry.sheet) return SHEETTYPE_SHEET;
  return dynamic_cast<const XMLChartSheet*>(entry.part) ? SHEETTYPE_CHART : SHEETTYPE_UNKNOWN;
}

std::string SheetList::sheetPath(int index) const {
  const std::string_view id = at(index).element.get("r:id");
  return makeFullPath(book_.workbookPart().path(), book_.workbookRels().target(id));
}

bool SheetList::holds(const XFile& part) const {
  return std::ranges::find(entries_, &part, &Entry::part) != entries_.end();
}

void SheetList::rename(int index, std::string_view name) {
  // A copy, since `name()` views the entry that changes below. Passing it to the check lets a
  // sheet change its letter case alone, "data" to "Data".
  const std::string oldName(this->name(index));
  const std::string_view newName = checkedNewName(name, oldName);
  // Both names are listed until the rename can no longer fail, and the undo takes the new one
  // back.
  const auto added = names_.emplace(newName);
  Undo undo([&] { names_.erase(added); });
  const DefinedNames::Changes changes = book_.definedNames().renameSheet(oldName, newName);
  SheetReferences references = SheetReferences::renaming(oldName, newName);
  collectReferences(references);
  Entry& renamed = entries_[static_cast<size_t>(index)];
  std::string newText(newName);
  renamed.element.setXstring("name", newText);
  renamed.name.swap(newText);
  undo.dismiss();
  eraseOne(names_, oldName);
  book_.definedNames().apply(changes);
  references.apply();
  if (newName != name) book_.context().message().set(messages::sheetNameCut);
}

void SheetList::checkInsertionPoint(int index) const { checkedIndex(index, entries_.size() + 1); }

void SheetList::insertSheet(int index, std::string_view name, std::optional<int> source, MakeHandle makeHandle) {
  checkInsertionPoint(index);
  const std::string_view newName = checkedNewName(name);
  const Sheet* original = source ? &sheet(*source) : nullptr;
  const std::string path = makeSheetPath();
  DefinedNames& names = book_.definedNames();
  const auto twins = source ? names.copySheet(*source, this->name(*source), newName) : DefinedNames::Changes();

  NewParts newParts(book_.package());
  Sheet& added = newParts.add(original ? std::make_unique<Sheet>(*original) : std::make_unique<Sheet>(book_), path,
                              content_type::worksheet);
  // The source may be selected, and two selected tabs would form a group in which an edit reaches
  // both sheets.
  added.setSelected(false);
  std::shared_ptr<void> handle = makeHandle(added);
  if (original) copyRelationships(book_, *original, added, newParts);
  const std::string id = book_.package().relate(book_.workbookPart(), "worksheet", added);
  // From here a failure must also drop the relationship, or the workbook would refer to a sheet
  // that was never listed.
  Undo undo([&] { book_.workbookRels().delRelation(id); });
  insertEntry(index, newName, id, added);
  undo.dismiss();
  newParts.commit();

  entries_[static_cast<size_t>(index)].handle = std::move(handle);
  updateSheetIndexes(index);
  // The tabs from `index` on have moved by one, so the names learn of that before the twins are
  // bound to `index`.
  names.sheetInserted(index);
  names.sheetCopied(index, twins);
  if (count() == 1) {
    setActiveSheet(0);
  } else if (const int active = activeSheet(); index <= active && active < count() - 1) {
    // The active tab is a position, so it has to follow its sheet: with four sheets and tab 2
    // active, inserting at 1 makes it 3. A stated tab past the old end is left alone.
    setActiveSheet(active + 1);
  }
  if (newName != name) book_.context().message().set(messages::sheetNameCut);
}

void SheetList::moveSheet(int srcIndex, int dstIndex) {
  // Turns the place in front of which the sheet goes into the place where it ends: sheet 0 put in
  // front of sheet 3 ends at 2.
  const int newIndex = ExcelUtil::indexAfterMove(srcIndex, dstIndex, count());
  const auto position = [&](int index) { return entries_.begin() + index; };
  if (newIndex < srcIndex) {
    at(srcIndex).element.moveBefore(at(newIndex).element);
    std::rotate(position(newIndex), position(srcIndex), position(srcIndex + 1));
  } else {
    // The passed elements step in front of the moved one in turn: for A B C D with A going to 2,
    // this gives B A C D and then B C A D. The entries are rotated only afterwards, as `at` relies
    // on the old places here.
    for (int passed = srcIndex + 1; passed <= newIndex; ++passed) at(passed).element.moveBefore(at(srcIndex).element);
    std::rotate(position(srcIndex), position(srcIndex + 1), position(newIndex + 1));
  }
  updateSheetIndexes(std::min(srcIndex, newIndex));
  book_.definedNames().sheetMoved(srcIndex, newIndex);
  calcActiveSheet();
}

void SheetList::delSheet(int index) {
  const Entry& entry = at(index);
  if (count() == 1) throw cverror(messages::lastSheet);
  // Other readers show a hidden sheet of a book that has no visible one.
  if (state(index) == SHEETSTATE_VISIBLE && visibleSheetCount() < 2) throw cverror(messages::lastVisibleSheet);
  Relationships& relationships = book_.workbookRels();
  const XFile* part = entry.part;
  if (!part) throw cverror(messages::noSheetPart);
  // A damaged file can name as a sheet what the book needs for something else.
  const auto* raw = dynamic_cast<const BinaryFile*>(part);
  // Parts of other kinds, and images in the list of pictures, stay in the package; only the entry
  // and the relationship go.
  const bool ownsPart = entry.sheet || (raw && !book_.pictures().picIndex(*raw));
  // `entry` refers into the vector and is no longer valid after removeEntry, so what is needed
  // later is copied out first.
  const bool isWorksheet = entry.sheet != nullptr;
  const std::string id(entry.element.get("r:id"));
  std::vector<std::string> order;
  for (const Entry& each : entries_) order.push_back(each.name);
  std::vector<bool> deleted(order.size());
  deleted[static_cast<size_t>(index)] = true;
  DefinedNames& names = book_.definedNames();
  const DefinedNames::Changes changes = names.deleteSheets(order, deleted);
  SheetReferences references = SheetReferences::deleting(std::move(order), std::move(deleted));
  collectReferences(references, entry.sheet);

  removeEntry(index);
  names.apply(changes);
  names.sheetDeleted(index);
  // Before the parts of the sheet go, some of which may be among those that change.
  references.apply();
  // The part number is read from the relationship's target, so this must come before the
  // relationship is dropped.
  if (isWorksheet) eraseOne(partNumbers_, numSuffix(relationships.target(id)));
  relationships.delRelation(id);
  if (ownsPart) book_.package().remove(*part);
  updateSheetIndexes(index);
  if (activeSheet() >= count()) setActiveSheet(count() - 1);
  calcActiveSheet();
  clampViews();
}

void SheetList::clear() noexcept {
  leftOut_.reset();
  leftOutIds_.clear();
  entries_.clear();
  names_.clear();
  sheetIds_.clear();
  partNumbers_.clear();
}

// Takes names as they stand, even repeated ones, which is why the sets of used values allow
// repeats. Entries are appended, so a second load needs `clear` first.
void SheetList::readEntries() {
  for (const ooxml::Element element : book_.workbook().child("sheets").children("sheet")) {
    entries_.push_back({element, element.getXstring("name")});
    names_.emplace(entries_.back().name);
    sheetIds_.insert(sheetIdOf(element));
  }
}

void SheetList::keepOnly(int index) {
  checkedIndex(index, entries_.size());
  std::vector<std::string> order;
  std::vector<bool> leftOut;
  for (const Entry& entry : entries_) {
    order.push_back(entry.name);
    // A damaged file may give the kept sheet's name twice: what names it still names the sheet kept.
    leftOut.push_back(!sicmp(entry.name, name(index)));
  }
  DefinedNames& names = book_.definedNames();
  for (int other = 0; other < count(); ++other) {
    if (other != index) names.removeBeginningWith(name(other));
  }
  // What the names left say of the other sheets names no sheet, as after a deletion.
  names.apply(names.deleteSheets(order, leftOut));
  // Goes from the end, so that the indexes still to come stay valid. The Id is noted before the
  // element that holds it goes.
  for (int other = count() - 1; other >= 0; --other) {
    if (other == index) continue;
    names.sheetDeleted(other);
    leftOutIds_.emplace(at(other).element.get("r:id"));
    removeEntry(other);
  }
  // The parts are not attached yet, so the references that they hold wait for attachParts, while
  // the names could be handled at once.
  leftOut_ = std::make_unique<SheetReferences>(SheetReferences::deleting(std::move(order), std::move(leftOut)));
  at(0).element.unset("state");
  for (const ooxml::Element view : book_.workbook().child("bookViews").children("workbookView")) {
    view.set("activeTab", 0);
  }
  clampViews();
}

void SheetList::attachParts(std::span<const std::string> leftOut) {
  std::set<const XFile*> attached;
  for (int index = 0; index < count(); ++index) {
    XFile* part = loadedPart(index);
    // Two entries can lead to one part in a damaged file. Only the first gets it and the other
    // counts as having none, so deleting one cannot pull the part from under the other.
    if (!attached.insert(part).second) continue;
    Entry& entry = entries_[static_cast<size_t>(index)];
    entry.part = part;
    entry.sheet = dynamic_cast<Sheet*>(part);
  }
  // Runs before forgetParts, so the numbers of worksheets that were not loaded stay taken.
  for (const Relationship relationship : book_.workbookRels().ofKind("worksheet")) {
    partNumbers_.insert(numSuffix(relationship.target()));
  }
  forgetParts(leftOut);
  updateSheetIndexes(0);
  if (leftOut_) {
    collectReferences(*leftOut_);
    leftOut_->apply();
    leftOut_.reset();
  }
  bringViewsOntoSheets();
}

/// A sheet whose part the package lacks could be neither had nor deleted, and a save would name the part still; so
/// the load fails, as it does for a part of no bytes. An entry without a relationship Id has no part.
XFile* SheetList::loadedPart(int index) const {
  const ooxml::Element element = at(index).element;
  if (!element.has("r:id")) return nullptr;
  const std::string id(element.get("r:id"));
  if (!book_.workbookRels().has(id)) throw cverror("sheet relationship " + id + " is not found");
  XFile* part = book_.package().related(book_.workbookPart(), id);
  if (!part) throw cverror("sheet part " + sheetPath(index) + " is not found");
  return part;
}

/// A load of one sheet reads none of the other worksheets, so the relationships to them would lead nowhere.
void SheetList::forgetParts(std::span<const std::string> leftOut) {
  if (leftOut.empty() && leftOutIds_.empty()) return;
  const std::set<std::string_view, CaseInsensitiveLess> paths(leftOut.begin(), leftOut.end());
  const auto isLeftOut = [&](std::string_view path) {
    // A relationship may write "sheet%201.xml" for a part listed as "sheet 1.xml", so both
    // spellings are tried.
    return paths.contains(path) || paths.contains(percentDecoded(path));
  };
  Relationships& relationships = book_.workbookRels();
  ContentTypes& types = book_.package().contentTypes();
  for (const Relationship relationship : relationships.all()) {
    if (relationship.isExternal() || book_.package().resolve(book_.workbookPart(), relationship.target())) continue;
    const std::string target = makeFullPath(book_.workbookPart().path(), relationship.target());
    if (!leftOutIds_.contains(std::string(relationship.id())) && !isLeftOut(target)) continue;
    types.delOverride(target);
    relationships.remove(relationship);
  }
  for (const std::string& path : leftOut) types.delOverride(path);
  leftOutIds_.clear();
}

void SheetList::collectReferences(SheetReferences& references, const Sheet* except) const {
  for (const Entry& entry : entries_) {
    if (entry.sheet && entry.sheet != except) references.collect(*entry.sheet);
  }
  references.collect(book_.package());
}

const SheetList::Entry& SheetList::at(int index) const { return entries_[checkedIndex(index, entries_.size())]; }

std::string_view SheetList::checkedNewName(std::string_view name, std::string_view ownName) const {
  // Cutting comes first, so that a long name is compared in the form it will be stored in. The
  // result is a view, so the caller's text must outlive it.
  name = cutSheetName(name);
  if (hasName(name) && !sicmp(name, ownName)) throw cverror(messages::sheetNameTaken);
  ExcelUtil::checkSheetName(name);
  return name;
}

uint32_t SheetList::makeSheetId() const {
  return nextNumber(largestOf(sheetIds_), std::numeric_limits<uint32_t>::max(),
                    [&](uint32_t id) { return sheetIds_.contains(id); });
}

std::string SheetList::makeSheetPath() const {
  if (!book_.isComplete()) throw cverror(std::string("makeSheetPath error: ") + messages::noWorkbookRelationships);
  const auto pathOf = [&](uint32_t number) {
    return std::string(book_.workbookDir()) + "/worksheets/sheet" + std::to_string(number) + ".xml";
  };
  // A number can be free among the worksheets while some other part sits at that path, so the
  // package is asked as well.
  return pathOf(nextNumber(largestOf(partNumbers_), std::numeric_limits<int>::max(), [&](uint32_t number) {
    return partNumbers_.contains(number) || book_.package().isTaken(pathOf(number));
  }));
}

void SheetList::insertEntry(int index, std::string_view name, std::string_view relationshipId, Sheet& sheet) {
  // Whatever can fail comes first, and is taken back with the element.
  const uint32_t sheetId = makeSheetId();
  // These sets of one element allocate now; `merge` later moves their nodes over without
  // allocating, so it cannot run out of memory halfway.
  decltype(names_) newName{std::string(name)};
  decltype(sheetIds_) newId{sheetId};
  decltype(partNumbers_) newNumber{numSuffix(sheet.path())};
  const ooxml::Element element = book_.workbook().ensure("sheets").add("sheet");
  Undo undo([&] { element.remove(); });
  element.setXstring("name", name).set("sheetId", sheetId).set("r:id", relationshipId);
  if (index < count()) element.moveBefore(at(index).element);
  entries_.insert(entries_.begin() + index, Entry{element, std::string(name), &sheet, &sheet});
  undo.dismiss();

  names_.merge(newName);
  sheetIds_.merge(newId);
  partNumbers_.merge(newNumber);
}

// Leaves `partNumbers_` alone: delSheet frees the number itself, and during keepOnly none has been
// read yet. `element` is a copy, so it can still be removed after the entry is erased.
void SheetList::removeEntry(int index) {
  const ooxml::Element element = at(index).element;
  eraseOne(names_, name(index));
  eraseOne(sheetIds_, sheetIdOf(element));
  entries_.erase(entries_.begin() + index);
  element.remove();
}

void SheetList::updateSheetIndexes(int from) const {
  for (int index = from; index < count(); ++index) {
    if (Sheet* worksheet = findSheet(index)) worksheet->setIndex(index);
  }
}

}  // namespace celvo::xlsx
