/*
 * Keeps the shared strings in parallel tables under one index: the text, its flags and, for an
 * entry that is an object, a pointer to its RichString. Loading appends entries in file order,
 * whereas insert looks for an equal text first. The objects are owned outside these tables, so one
 * that removeUnusedStrings drops lives on and can get a new index from indexOf.
 */
#include "biff/book/sst.h"

#include "common/error.h"
#include "common/reserve.h"
#include "common/unicode.h"

namespace celvo::biff {
namespace {

/// What an entry takes besides its text, with its place in the index by content.
constexpr size_t entryOverhead = 32;

constexpr uint16_t stringsPerBucket = 8;

}  // namespace

void SST::Entries::noteAdded(std::string_view text, uint8_t storedFlags) noexcept {
  flags.push_back(storedFlags);
  byteSize += text.size() + entryOverhead;
}

// Room in flags is made first, so that noteAdded, which is noexcept, cannot fail once the text is
// in the table.
uint32_t SST::Entries::addPlain(std::string_view text, uint8_t storedFlags) {
  reserveOneMore(flags);
  const uint32_t index = texts.add(text);
  noteAdded(text, storedFlags);
  return index;
}

uint32_t SST::Entries::addRich(RichString& string) {
  reserveOneMore(flags);
  // find expects a pointer for each exclusive entry, so it goes in before the text does.
  richStrings[texts.size()] = &string;
  const uint32_t index = texts.add({}, StringTable::Sharing::exclusive);
  noteAdded({}, 0);
  return index;
}

void SST::failIndex() { throw cverror("StrMap: sst is out of range (2)"); }

RichString& SST::own(ExtString content) {
  return *richStrings_.emplace_back(std::make_unique<RichString>(RichString{std::move(content), std::nullopt}));
}

bool SST::isRich(uint32_t index) const {
  const RichString* rich = find(index);
  return rich && rich->content.textSize() > 0;
}

RichString& SST::extString(uint32_t index) {
  if (RichString* rich = find(index)) return *rich;
  RichString& string = own(ExtString(entries_.texts[index], entries_.flags[index]));
  entries_.richStrings[index] = &string;
  entries_.texts.makeExclusive(index);
  string.index = index;
  return string;
}

uint32_t SST::insert(std::string_view text) {
  // UTF-8 never takes fewer bytes than UTF-16 takes units, so a text of up to 65535 bytes needs no
  // count.
  if (text.size() > UINT16_MAX && utf16Length(text) > UINT16_MAX) throw cverror(messages::stringTooLong);
  reserveOneMore(entries_.flags);
  const uint32_t index = entries_.texts.intern(text);
  // An index equal to the number of flags is a new entry; a smaller one was there before and keeps
  // its flags.
  if (index == entries_.flags.size()) entries_.noteAdded(text, highByteFlag);
  ++cstTotal_;
  return index;
}

uint32_t SST::addRichString() {
  RichString& string = own(ExtString());
  string.madeByCaller = true;
  const uint32_t index = indexOf(string);
  ++cstTotal_;
  return index;
}

uint32_t SST::indexOf(RichString& string) {
  if (!string.index) string.index = entries_.addRich(string);
  return *string.index;
}

// If cells use entries 0 and 2 of four, newIndex goes from {0, unused, 2, unused} to {0, unused,
// 1, unused}. The new table is built aside before the second walk changes a cell, so a failure
// until then leaves the old state.
void SST::removeUnusedStrings(const IndexWalk& forEachIndex) {
  constexpr uint32_t unused = UINT32_MAX;
  std::vector<uint32_t> newIndex(entries_.texts.size(), unused);
  forEachIndex([&](uint32_t& index) {
    if (index < newIndex.size()) newIndex[index] = index;
  });
  if (std::ranges::find(newIndex, unused) == newIndex.end()) return;

  Entries used;
  for (uint32_t& index : newIndex) {
    if (index == unused) continue;
    RichString* rich = find(index);
    index = rich ? used.addRich(*rich) : used.addPlain(entries_.texts[index], entries_.flags[index]);
  }
  forEachIndex([&](uint32_t& index) {
    if (index < newIndex.size()) index = newIndex[index];
  });
  // Every object loses its index before the used ones get theirs, which leaves the dropped ones
  // with none.
  for (const auto& [index, string] : entries_.richStrings) string->index.reset();
  for (const auto& [index, string] : used.richStrings) string->index = index;
  entries_ = std::move(used);
}

void SST::read(const Record& record) {
  record.body("SST").require(record.size() >= 2 * sizeof(uint32_t));
  Cursor in = record.continuedOr("can't read ExtString: size is incorrect");
  cstTotal_ = in.u32();
  ExtString string;
  for (uint32_t cstUnique = in.u32(); cstUnique > 0; --cstUnique) {
    // Most texts are short and plain, and need no copy of their own on their way in.
    if (const std::optional<std::string_view> text = ExtString::readAscii(in)) {
      entries_.addPlain(*text, 0);
      continue;
    }
    string.read(in);
    // A repeated text keeps an index of its own here, since cells refer to positions in the file.
    // The object gets a copy, because string is read into again.
    string.isPlain() ? entries_.addPlain(string.text(), string.flags()) : indexOf(own(string));
  }
}

void SST::write(XlsWriter& xls) const {
  xls.record(RecordId::SST).u32(cstTotal_).u32(entries_.texts.size());
  for (uint32_t index = 0; index < entries_.texts.size(); ++index) {
    if (const RichString* rich = find(index)) {
      rich->content.write(xls);
    } else {
      ExtString::writePlain(xls, entries_.texts[index], entries_.flags[index]);
    }
  }
  xls.record(RecordId::ExtSST).u16(stringsPerBucket);
}

}  // namespace celvo::biff
