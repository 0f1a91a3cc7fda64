#pragma once

#include <string>

#include "common/code_page.h"
#include "common/text_limits.h"
#include "storage/cursor.h"
#include "storage/xls_writer.h"

namespace celvo {

/// Bit 0 of a record string's flags byte: the characters are 16-bit units, not single bytes (Latin-1).
inline constexpr uint8_t highByteFlag = 0x01;

/// Appends stored characters to the UTF-8 text `out`. A surrogate pair is joined even if its first half came with an
/// earlier call; a lone surrogate is kept.
void appendStoredChars(std::string& out, ByteView chars, bool highByte);

/// Reads `cch` characters and appends them to `out`. Where they go on in a CONTINUE record, its first byte gives the
/// width from there on. Fails with the cursor's text. Returns whether any part was stored as 16-bit units.
bool readChars(Cursor& in, size_t cch, bool highByte, std::string& out);

/// Writes the characters of the UTF-8 `text`: as 16-bit units, or their low bytes. Where the record is full they go
/// on, behind a flags byte, in a CONTINUE record; a character is never cut, not even a surrogate pair.
void writeChars(XlsWriter& out, std::string_view text, bool highByte);
void writeChars(ByteWriter& out, std::string_view text, bool highByte);

/// The text of a record string, in UTF-8, with the form it is stored in: what was read with one byte a character is
/// written back so, and text set by the library always has 16-bit units.
///
/// The readers take the strings of BIFF5 books too, given the code page of their bytes (`biff5`, null for BIFF8): those
/// have no flags byte, and their count is one of bytes, of which a character takes one or two. Such a string is
/// written in BIFF8's form, counted in UTF-16 units: with one byte a character where its text lies within Latin-1,
/// else with 16-bit units.
class RecordString {
 public:
  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }

  /// The stored count: 16-bit units.
  size_t cch() const { return cch_; }
  bool highByte() const { return flags_ & highByteFlag; }

 protected:
  RecordString() = default;
  explicit RecordString(uint8_t flags) : flags_(flags) {}

  void assign(std::string_view text, size_t maxCch, const char* tooLong);

  void clear();

  /// Reads the flags byte, if this form has one, and `cch` characters.
  void readBody(Cursor& in, size_t cch, const CodePage* biff5, const char* dataIsEmpty);

  /// After a string of a BIFF5 book in `codePage`: takes the form in which BIFF8 holds its text.
  void takeBiff8Form(const CodePage& codePage);

  size_t bodySize() const { return 1 + size_t{cch_} * (highByte() ? 2 : 1); }

  template <class Out>
  void writeBody(Out& out) const {
    out.u8(flags_);
    writeChars(out, text_, highByte());
  }

  std::string text_;
  uint32_t cch_ = 0;
  uint8_t flags_ = 0;
};

/// A string with a count of its own, [MS-XLS] 2.5.294.
class XLUnicodeString : public RecordString {
 public:
  XLUnicodeString() = default;
  explicit XLUnicodeString(std::string_view text) { setString(text); }

  /// More than 65535 units fail with "string is too long".
  void setString(std::string_view text);

  /// `shortCount` selects a count of one byte, which some records of BIFF5 have.
  void read(Cursor& in, const CodePage* biff5 = nullptr, bool shortCount = false);

  /// `Out` is `XlsWriter` or `ByteWriter`, here and below.
  template <class Out>
  void write(Out& out) const {
    out.u16(static_cast<uint16_t>(cch_));
    writeBody(out);
  }

  /// The stored bytes when they lie in one record.
  size_t size() const { return 2 + bodySize(); }
};

/// A string whose count stands elsewhere in its record, [MS-XLS] 2.5.296.
class XLUnicodeStringNoCch : public RecordString {
 public:
  XLUnicodeStringNoCch() = default;
  explicit XLUnicodeStringNoCch(std::string_view text) { setString(text); }

  void setString(std::string_view text);

  /// With a `cch` of 0 nothing is read, not even the flags byte.
  void read(Cursor& in, size_t cch, const CodePage* biff5 = nullptr);

  template <class Out>
  void write(Out& out) const {
    writeBody(out);
  }

  size_t size() const { return bodySize(); }
};

/// A string of at most 255 units, [MS-XLS] 2.5.240.
class ShortXLUnicodeString : public RecordString {
 public:
  static constexpr const char* tooLong = shortStringTooLong;

  ShortXLUnicodeString() : RecordString(highByteFlag) {}
  explicit ShortXLUnicodeString(std::string_view text) { setString(text); }

  /// A longer text fails with `tooLong`.
  void setString(std::string_view text);

  /// The string must lie in the current record.
  void read(Cursor& in, const CodePage* biff5 = nullptr);

  template <class Out>
  void write(Out& out) const {
    out.u8(static_cast<uint8_t>(cch_));
    writeBody(out);
  }

  size_t size() const { return 1 + bodySize(); }
};

}  // namespace celvo
