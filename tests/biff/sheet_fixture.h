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

/// PtgName of the name at `name`, counted from 1, as hexadecimal digits.
inline std::string nameToken(int name) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "23%02X000000", static_cast<unsigned>(name));
  return digits;
}

/// The size of the bytes that hexadecimal digits give, as the digits of a u16.
inline std::string cceOf(std::string_view tokens) {
  const auto size = static_cast<unsigned>(std::ranges::count_if(tokens, [](char c) { return c != ' '; }) / 2);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02X%02X", size & 0xFFU, (size >> 8) & 0xFFU);
  return digits;
}

// Records that keep formulas, each with `tokens` for all of its formulas.

/// A DV record of a list in E1 ([MS-XLS] 2.4.117): flags, four strings of one character 0, the formulas (cce, unused,
/// tokens) and the cells.
inline Biff validationOf(const std::string& tokens) {
  return hexRecord(RecordId::Dv, "0300 0000 0100 0000 0100 0000 0100 0000 0100 0000" + cceOf(tokens) + "0000" + tokens +
                                     "0000 0000 0100 0000 0000 0400 0400");
}

/// A CF record ([MS-XLS] 2.4.42): ct, cp, cce1, cce2, a DXFN without parts, the tokens.
inline Biff conditionOf(const std::string& tokens) {
  return hexRecord(RecordId::CF, "02 00" + cceOf(tokens) + "0000 0000 0000 0000" + tokens);
}

/// A CF12 record ([MS-XLS] 2.4.43) with a formula and a formula that makes it active: the future header over A1, ct,
/// cp, cce1, cce2, a DXFN12 without parts (cbdxf 0 and two reserved bytes), the tokens, fmlaActive with its cce, the
/// flags, the priority and the template with its 16 bytes of parameters.
inline Biff condition12Of(const std::string& tokens) {
  return hexRecord(RecordId::CF12, "7A08 0100 00000000 00000000 02 00" + cceOf(tokens) + "0000 00000000 0000" + tokens +
                                       cceOf(tokens) + tokens + "00 0100 0000 10 00000000000000000000000000000000");
}

/// A BRAI record of a chart's values ([MS-XLS] 2.4.29): id, rt, flags, ifmt, cce and the tokens.
inline Biff chartSourceOf(const std::string& tokens) {
  return hexRecord(RecordId::Brai, "01 02 0000 0000" + cceOf(tokens) + tokens);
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
