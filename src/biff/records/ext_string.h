#pragma once

#include <optional>
#include <string>
#include <vector>

#include "biff/records/font.h"

namespace celvo::biff {

/// From the 16-bit unit `ich` on, the text has another font; [MS-XLS] 2.5.132.
struct FormatRun {
  uint16_t ich = 0;
  FontIndex ifnt;
};

/// A shared string with its fonts and its phonetic guide, [MS-XLS] 2.5.293.
class ExtString {
 public:
  /// The stored flags, next to `highByteFlag`.
  static constexpr uint8_t fExtSt = 0x04;
  static constexpr uint8_t fRichSt = 0x08;

  /// A stretch of the text in one font. One before the first run has no font of its own: it takes the cell's.
  struct Piece {
    std::string_view text;
    std::optional<FontIndex> font;
  };

  explicit ExtString(std::string_view text = {}, uint8_t flags = highByteFlag);

  std::string_view text() const { return text_; }
  uint8_t flags() const { return flags_; }

  /// Whether it is nothing but its text.
  bool isPlain() const { return !(flags_ & (fExtSt | fRichSt)); }

  /// The number of pieces; 0 for a string without runs.
  int textSize() const;
  Piece getText(int index) const;

  /// Appends a piece and drops the phonetic guide. Fails if the text would pass 65535 units.
  void addText(std::string_view text, FontIndex font);

  /// Replaces the content by the next string of an SST record, reusing the memory.
  void read(Cursor& in);
  /// The next string in place if it is one of ASCII characters without flags that lies whole in the current record,
  /// which `read` would make `ExtString(text, 0)`; otherwise nothing, and nothing is consumed.
  static std::optional<std::string_view> readAscii(Cursor& in);
  void write(XlsWriter& xls) const;

  /// Writes what `ExtString(text, flags)` would, for flags of a plain string.
  static void writePlain(XlsWriter& xls, std::string_view text, uint8_t flags);

 private:
  bool hasLeadingPiece() const { return !runs_.empty() && runs_.front().ich > 0; }
  std::vector<FormatRun> storedRuns() const;

  std::string text_;
  uint16_t cch_;
  uint8_t flags_;
  std::vector<FormatRun> runs_;
  Bytes phonetic_;
};

}  // namespace celvo::biff
