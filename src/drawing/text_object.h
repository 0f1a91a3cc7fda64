#pragma once

#include "storage/record_string.h"
#include "storage/xls_reader.h"

namespace celvo::drawing {

/// The text of a shape: a TXO record ([MS-XLS] 2.4.329) with the CONTINUE records of its characters and its runs.
class TextObject {
 public:
  /// A comment's text in one font. More than 65535 units fail with "string is too long".
  TextObject(std::string_view text, uint16_t ifnt);

  explicit TextObject(const Record& record);
  void write(XlsWriter& xls) const;

  const std::string& text() const { return text_.text(); }

 private:
  Bytes fields_;  ///< The body of the TXO record.
  XLUnicodeStringNoCch text_;
  Bytes runs_;
};

}  // namespace celvo::drawing
