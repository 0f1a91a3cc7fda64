#pragma once

// Binary books whose files are put together, or taken apart, record by record.

#include "support/books.h"
#include "support/records.h"

namespace celvo::test {

/// A fixture that loads variants of its book's file.
class CraftedBookTest : public XlsTest {
 protected:
  /// The records of the globals that the book saves, up to their EOF.
  Records savedGlobals();

  /// The book's file with `replacement` in place of the first record of this id.
  std::string fileWith(RecordId id, const Records& replacement);

  /// The book's file with `added` at the end of the globals.
  std::string fileWithMore(Records added);

  /// Loads a file into the book, whose first sheet `sheet` then is, and returns the message.
  std::string load(std::string_view file);
};

/// The file of a binary book whose first sheet gets an auto-filter over the range: the hidden built-in name
/// _FilterDatabase ([MS-XLS] 2.4.150), which only a file can hold, and `filter`, the records that follow the
/// sheet's BOF.
std::string fileWithAutoFilter(IBookT<char>& book, int rowFirst, int rowLast, int colFirst, int colLast,
                               const Records& filter);

/// A record's body as hexadecimal digits.
std::string hexOf(const Biff& record);

std::vector<RecordId> idsOf(const Records& records);

}  // namespace celvo::test
