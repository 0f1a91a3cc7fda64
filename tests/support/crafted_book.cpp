#include "support/crafted_book.h"

#include <algorithm>

namespace celvo::test {

Records CraftedBookTest::savedGlobals() {
  Records records = recordsOfFile(savedBytes(*book));
  records.erase(std::ranges::find(records, RecordId::Eof, &Biff::id), records.end());
  return records;
}

std::string CraftedBookTest::fileWith(RecordId id, const Records& replacement) {
  Records records = recordsOfFile(savedBytes(*book));
  const auto replaced = std::ranges::find(records, id, &Biff::id);
  if (replaced == records.end()) throw std::logic_error("the book has no such record");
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
