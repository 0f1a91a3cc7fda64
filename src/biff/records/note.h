#pragma once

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

  void read(const Record& record, const CodePage* biff5);
  void write(XlsWriter& xls) const;
};

}  // namespace celvo::biff
