#pragma once

// Binary sheets made of hand-written records, for what only loaded files hold.

#include <algorithm>

#include "support/books.h"
#include "support/records.h"

namespace celvo::test {

/// A record as "0203: 0100...", so that a failed comparison can be read.
inline std::string describe(const Biff& record) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04X: ", static_cast<unsigned>(record.id));
  std::string text = digits;
  for (const uint8_t byte : record.data) text.append(digits, std::snprintf(digits, sizeof digits, "%02X", byte));
  return text;
}

inline std::vector<std::string> describe(const Records& records) {
  std::vector<std::string> texts;
  for (const Biff& record : records) texts.push_back(describe(record));
  return texts;
}

class SheetRecordsTest : public XlsTest {
 protected:
  static constexpr const char* worksheetBof = "0006 1000 0000 0000";

  /// A file whose one sheet holds `body` and a window between its BOF and its EOF.
  static std::string fileWith(const Records& body, const char* bof = worksheetBof) {
    const BookPtr<> empty = newBook(Family::xls);
    empty->addSheet("Sheet1");
    const Records saved = recordsOfFile(savedBytes(*empty));
    Records records(saved.begin(), sheetStart(saved));
    records.push_back(hexRecord(RecordId::Bof, bof));
    records.insert(records.end(), body.begin(), body.end());
    records.push_back(only(RecordId::Window2, saved).at(0));
    records.push_back({RecordId::Eof, {}});
    return fileOfRecords(records);
  }

  /// Returns the message of the load.
  std::string load(const Records& body, int firstRow = -1, int lastRow = -1, const char* bof = worksheetBof) {
    const std::string file = fileWith(body, bof);
    book->loadRaw(file.data(), static_cast<unsigned>(file.size()), -1, firstRow, lastRow);
    std::string result = message();
    sheet = book->getSheet(0);
    return result;
  }

  /// The records that the book saves behind its globals.
  Records saved() {
    const Records records = recordsOfFile(savedBytes(*book));
    return {sheetStart(records), records.end()};
  }

  /// Those between the last ROW and WINDOW2.
  Records savedCells() {
    const Records records = saved();
    const auto lastRow = std::ranges::find(records.rbegin(), records.rend(), RecordId::Row, &Biff::id);
    return {lastRow.base(), std::ranges::find(records, RecordId::Window2, &Biff::id)};
  }

  void expectSaved(RecordId id, std::initializer_list<const char*> bodies) {
    Records expected;
    for (const char* body : bodies) expected.push_back(hexRecord(id, body));
    EXPECT_EQ(describe(only(id, saved())), describe(expected));
  }

 private:
  static Records::const_iterator sheetStart(const Records& records) {
    return std::ranges::find(records, RecordId::Eof, &Biff::id) + 1;
  }
};

}  // namespace celvo::test
