/*
 * Builds variants of a saved binary book by splitting its file into records, editing that list and
 * packing it into a file again. The fixture's methods save `book` anew on each call, so a change
 * made to it in between shows in the next file. `fileWithMore` goes through `fileWith`, and the
 * strings they return can be given to `load`.
 */
#include "support/crafted_book.h"

#include <algorithm>

namespace celvo::test {

Records CraftedBookTest::savedGlobals() {
  Records records = recordsOfFile(savedBytes(*book));
  // The globals come first in the list, so cutting from the first Eof drops that Eof and the
  // sheets behind it.
  records.erase(std::ranges::find(records, RecordId::Eof, &Biff::id), records.end());
  return records;
}

std::string CraftedBookTest::fileWith(RecordId id, const Records& replacement) {
  Records records = recordsOfFile(savedBytes(*book));
  const auto replaced = std::ranges::find(records, id, &Biff::id);
  if (replaced == records.end()) throw std::logic_error("the book has no such record");
  // `erase` returns the position behind the removed record, which is where the replacement goes
  // in; an empty replacement just removes the record.
  records.insert(records.erase(replaced), replacement.begin(), replacement.end());
  return fileOfRecords(records);
}

std::string CraftedBookTest::fileWithMore(Records added) {
  added.push_back({RecordId::Eof, {}});
  return fileWith(RecordId::Eof, added);
}

std::string CraftedBookTest::load(std::string_view file) {
  const bool loaded = book->loadRaw(file.data(), static_cast<unsigned>(file.size()));
  std::string outcome = message();
  EXPECT_EQ(loaded, outcome == "ok");
  sheet = book->getSheet(0);
  return outcome;
}

std::string fileWithAutoFilter(IBookT<char>& book, int rowFirst, int rowLast, int colFirst, int colLast,
                               const Records& filter) {
  const std::string placeholder = "_placeholder_";
  constexpr uint8_t builtinFlag = 0x20;
  constexpr size_t cchOffset = 3;
  constexpr size_t textOffset = 15;  // behind the flags of the name's string
  constexpr uint8_t filterDatabase = 0x0D;
  if (!book.getSheet(0)->setNamedRange(placeholder.c_str(), rowFirst, rowLast, colFirst, colLast, 0, true)) {
    throw std::runtime_error(book.errorMessage());
  }
  Records records = recordsOfFile(savedBytes(book));
  for (Biff& record : records) {
    if (record.id != RecordId::Lbl || record.data.size() <= textOffset ||
        record.data[cchOffset] != placeholder.size()) {
      continue;
    }
    // The byte before the text tells the width of its characters: the 13 of the placeholder take
    // 13 bytes when it is 0, else 26. It has to be read before it is cleared below.
    const size_t textSize = placeholder.size() * (record.data[textOffset - 1] != 0 ? 2 : 1);
    const auto text = record.data.begin() + textOffset;
    record.data[0] |= builtinFlag;
    record.data[cchOffset] = 1;
    record.data[textOffset - 1] = 0;
    record.data.insert(record.data.erase(text, text + static_cast<std::ptrdiff_t>(textSize)), filterDatabase);
  }
  // The search starts behind the globals' own Bof, so it finds that of the first sheet.
  const auto sheetBof = std::ranges::find(records.begin() + 1, records.end(), RecordId::Bof, &Biff::id);
  records.insert(sheetBof + 1, filter.begin(), filter.end());
  return fileOfRecords(records);
}

std::string hexOf(const Biff& record) {
  std::string digits;
  for (const uint8_t byte : record.data) digits += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
  return digits;
}

std::vector<RecordId> idsOf(const Records& records) {
  std::vector<RecordId> ids;
  for (const Biff& record : records) ids.push_back(record.id);
  return ids;
}

}  // namespace celvo::test
