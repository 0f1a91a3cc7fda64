#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "storage/record_string.h"
#include "storage/xls_reader.h"

namespace celvo::biff {

/// The codes of a book's number formats: its FORMAT records, [MS-XLS] 2.4.126. Where a file repeats an id or a code,
/// the first record counts.
class NumberFormats {
 public:
  /// The ids that the format leaves to codes of the user's.
  static constexpr int firstCustomId = 164;
  static constexpr int lastCustomId = 392;

  /// The code of an id, valid until the next `add`; nothing when the book has no record for it.
  std::optional<std::string_view> code(int id) const;

  std::optional<int> find(std::string_view code) const;

  /// The id of `code`, which gets the lowest free one unless it has one already.
  int add(std::string_view code);

  /// Keeps `add` from handing out an id that has no code but that a format names already.
  void reserve(int id) { reserved_.insert(id); }

  void read(const Record& record, const CodePage* biff5);
  void write(XlsWriter& xls) const;

 private:
  struct Format {
    uint16_t ifmt;
    XLUnicodeString stFormat;
  };

  int append(Format format);

  std::vector<Format> formats_;
  std::unordered_map<int, size_t> positionOfId_;
  std::unordered_set<int> reserved_;
};

}  // namespace celvo::biff
