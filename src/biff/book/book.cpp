/*
 * Carries out the changes that touch several parts of a workbook at once, so that the sheet
 * directory, the defined names and the texts that name a sheet stay in step. Defined names learn
 * of an insertion, move or removal by position, while links and consolidation ranges get new text,
 * worked out in full before any of it is put in place. Reference style and calculation mode are
 * read from the last loaded sheet but set on all of them.
 */
#include "biff/book/book.h"

#include "biff/records/dcon_ref.h"
#include "biff/sheet/sheet.h"
#include "common/excel_util.h"

namespace celvo::biff {
namespace {

/// Looking for unused strings visits every cell, so it waits until they have doubled, and grown by at least this.
constexpr size_t minSweepBytes = 256 * 1024;

// Entry i is the new index of the sheet that was at i. Taking out `from` shifts the later ones
// down, and putting it in at `to` shifts up those from there on: 4 sheets with 0 moved to 2 give
// {2, 0, 1, 3}.
std::vector<int> positionsAfterMove(int count, int from, int to) {
  std::vector<int> positions(static_cast<size_t>(count));
  for (int index = 0; index < count; ++index) {
    const int without = index - (index > from);
    positions[static_cast<size_t>(index)] = index == from ? to : without + (without >= to);
  }
  return positions;
}

}  // namespace

// `names_` is built on `sheets_`, which must therefore stay declared before it in the class.
Book::Book(BookContext& context) : context_(context), sheets_(context.message()), names_(sheets_) {}

std::unique_ptr<Book> Book::create(BookContext& context) {
  auto book = std::make_unique<Book>(context);
  // The styles come first, since `updateFontMetrics` does nothing while there are no fonts.
  book->styles_.init();
  book->updateFontMetrics();
  return book;
}

formula::TextStyle Book::formulaStyle() const {
  return {.listSeparator = context_.listSep(), .r1c1 = refR1C1(), .biff5 = biff5Text()};
}

std::unique_ptr<Sheet> Book::makeSheet(const Sheet* source) {
  auto sheet = source ? std::make_unique<Sheet>(*source) : std::make_unique<Sheet>(*this);
  if (source) sheet->setSelected(false);
  sheet->calc().setRefA1(!settings_.r1c1);
  // The new sheet is not in the directory yet, so this is the mode of the last loaded sheet, or
  // the setting if there is none.
  sheet->calc().setCalcMode(calcMode());
  return sheet;
}

void Book::insertSheet(int index, std::string name, std::unique_ptr<Sheet> sheet, const Sheet* source) {
  const int active = sheets_.activeSheet();
  const auto sourceIndex = source ? std::optional(sheets_.indexOf(*source)) : std::nullopt;
  Sheet& inserted = sheets_.insert(index, std::move(name), std::move(sheet), sourceIndex);
  names_.sheetInserted(index);
  if (!source) return;
  try {
    // The source is looked up again because the insertion may have moved it: a source at 2 is at 3
    // after an insertion at 1.
    const DefinedNames::NameCopies copies = names_.copyScopedNames(sheets_.indexOf(*source), index);
    // The walk knows the sizes of BIFF8 tokens only; the formulas of a BIFF5 copy keep their calls.
    if (!copies.originals.empty() && !isBiff5()) {
      inserted.rewriteTokens([&](std::span<uint8_t> tokens) { return names_.callCopies(tokens, copies); });
    }
    inserted.drawing().objects().takeNewIds(msoDrawingGroup_);
  } catch (...) {
    // Nothing can have named the new sheet yet, so it goes as it came, with nothing to work out that could fail.
    removeSheet(index);
    sheets_.setActiveSheet(std::min(active, sheets_.sheetCount() - 1));
    throw;
  }
  // Counted after the last step that the undo covers, so the undo has no picture references to
  // give back.
  inserted.drawing().addPicRefs(msoDrawingGroup_);
}

/// What names sheets by text, worked out before a change of the sheets and put in place, without a failure, after it.
struct Book::SheetTexts {
  // Both lists point into the book and its sheets, so `apply` must run before a sheet or a kept
  // record goes away. It moves the new bodies out and can run only once.
  std::vector<std::pair<Biff*, Bytes>> ranges;
  std::vector<std::pair<Hyperlinks*, std::vector<std::pair<size_t, HLink>>>> links;

  void apply() noexcept {
    for (auto& [record, body] : ranges) record->data = std::move(body);
    for (auto& [hyperlinks, changed] : links) hyperlinks->replace(changed);
  }
};

Book::SheetTexts Book::sheetTexts(std::string_view from, std::optional<std::string_view> to) {
  SheetTexts texts;
  // A deleted sheet's name gives way to "#REF!", which a path to a sheet takes as it stands.
  const std::string_view newName = to.value_or("#REF!");
  const auto collectRanges = [&](KeptRecords& kept) {
    kept.forEach([&](Biff& record) {
      if (record.id != RecordId::DConRef) return;
      if (auto body = renamedDConRef(record.data, from, newName)) texts.ranges.emplace_back(&record, std::move(*body));
    });
  };
  collectRanges(keptRecords_);
  for (int each = 0; each < sheets_.loadedCount(); ++each) {
    Sheet& sheet = sheets_.sheet(each);
    collectRanges(sheet.rawRecords());
    Hyperlinks& links = sheet.hyperlinks();
    texts.links.emplace_back(&links, to ? links.renamedSheet(from, *to) : links.deletedSheet(from));
  }
  return texts;
}

void Book::renameSheet(int index, std::string_view name) {
  const std::string oldName(sheets_.sheetName(index));
  // Whatever fails here or in `rename` leaves the old texts in place; after `rename` only the step
  // that cannot fail remains.
  SheetTexts texts = sheetTexts(oldName, sheets_.checkedName(name, index));
  sheets_.rename(index, name);
  texts.apply();
}

void Book::sheetGone(std::string_view name) { sheetTexts(name, std::nullopt).apply(); }

void Book::moveSheet(int srcIndex, int dstIndex) {
  const int count = sheets_.sheetCount();
  const int target = ExcelUtil::indexAfterMove(srcIndex, dstIndex, count);
  sheets_.checkComplete();
  // The names need the indices from before the move, so they are told before the directory
  // changes.
  names_.sheetsMoved(positionsAfterMove(count, srcIndex, target));
  sheets_.move(srcIndex, target);
}

void Book::delSheet(int index) {
  checkedIndex(index, static_cast<size_t>(sheets_.loadedCount()));
  if (sheets_.loadedCount() == 1) throw cverror(messages::lastSheet);
  // Other readers show a hidden sheet of a book that has no visible one.
  if (sheets_.isLastVisible(index)) throw cverror(messages::lastVisibleSheet);
  // This must precede the removal: the name is read from the directory, and the collected pointers
  // reach into the sheet that goes as well.
  sheetTexts(sheets_.sheetName(index), std::nullopt).apply();
  removeSheet(index);
}

void Book::removeSheet(int index) {
  names_.sheetRemoved(index);
  sheets_.remove(index);
}

SheetType Book::sheetType(int index) const {
  const DocType type = sheets_.sheet(index).docType();
  if (type == DocType::worksheet) return SHEETTYPE_SHEET;
  return type == DocType::chart ? SHEETTYPE_CHART : SHEETTYPE_UNKNOWN;
}

// Null when no sheet is loaded, as after a load of the globals alone, even if the directory lists
// sheets.
const Sheet* Book::lastSheet() const {
  return sheets_.loadedCount() > 0 ? &sheets_.sheet(sheets_.loadedCount() - 1) : nullptr;
}

bool Book::refR1C1() const {
  const Sheet* last = lastSheet();
  return last ? !last->calc().refA1() : settings_.r1c1;
}

void Book::setRefR1C1(bool r1c1) {
  settings_.r1c1 = r1c1;
  for (int index = 0; index < sheets_.loadedCount(); ++index) sheets_.sheet(index).calc().setRefA1(!r1c1);
}

CalcModeType Book::calcMode() const {
  const Sheet* last = lastSheet();
  return last ? last->calc().calcMode() : settings_.calcMode;
}

void Book::setCalcMode(CalcModeType mode) {
  settings_.calcMode = mode;
  for (int index = 0; index < sheets_.loadedCount(); ++index) sheets_.sheet(index).calc().setCalcMode(mode);
}

void Book::updateFontMetrics() {
  if (styles_.fontCount() > 0) autoFit_ = AutoFit(styles_.defaultFont().size());
}

uint32_t Book::addString(std::string_view text) {
  // After a sweep that left 1,000,000 bytes, the next one waits for more than 2,262,144. It runs
  // before the insertion because no cell holds the new string yet, and a sweep would take it for
  // unused.
  if (sst_.byteSize() > 2 * sweptStringBytes_ + minSweepBytes) removeUnusedStrings();
  return sst_.insert(text);
}

void Book::removeUnusedStrings() {
  // Hands out the index in each cell by reference, so that the table can renumber it in place.
  const auto forEachIndex = [&](const std::function<void(uint32_t&)>& visit) {
    for (int index = 0; index < sheets_.loadedCount(); ++index) sheets_.sheet(index).forEachSharedString(visit);
  };
  bool overwritten = false;
  for (int index = 0; index < sheets_.loadedCount(); ++index) overwritten |= sheets_.sheet(index).isSstOverwritten();
  if (overwritten) sst_.removeUnusedStrings(forEachIndex);
  // Noted even when nothing was dropped, so that `addString` does not walk the sheets again at the
  // next string.
  sweptStringBytes_ = sst_.byteSize();
}

}  // namespace celvo::biff
