#pragma once

#include <vector>

#include "storage/record_string.h"
#include "storage/xls_reader.h"

namespace celvo::biff {

/// NOTE, [MS-XLS] 2.4.179: ties a cell to the box of its comment in the sheet's drawing.
struct NoteSh {
  uint16_t rw = 0;
  uint16_t col = 0;
  uint16_t grbit = 0;
  uint16_t idObj = 0;
  XLUnicodeString author;
  uint8_t unused = 0;

  /// BIFF5 has no box: the text is here, in UTF-8.
  std::optional<std::string> biff5Text;

  /// Fails with "string is too long" beyond 4,106 UTF-16 units, which the record would not hold.
  void setAuthor(std::string_view name);

  /// The BIFF8 form.
  void read(const Record& record);
  void write(XlsWriter& xls) const;

  /// The notes of BIFF5 NOTE records, which hold the text: rw, col, the count of the whole text and up to 2,048 bytes
  /// of it. A longer text goes on in NOTE records of row 0xFFFF that follow, each with the count of its piece. The
  /// pieces are joined before the text is decoded, as a character of two bytes may span two of them.
  ///
  /// Reads `record` and every NOTE record right after it. Each piece takes as many bytes as it counts, or as its
  /// record and any CONTINUE records after it hold; every piece that follows is joined, whatever the first counted,
  /// and pieces with no note before them belong to no cell and are dropped.
  static std::vector<NoteSh> readBiff5(const Record& record, const CodePage& codePage);
};

}  // namespace celvo::biff
