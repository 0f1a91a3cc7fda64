#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "formula/context.h"
#include "storage/biff.h"

namespace celvo::biff {

/// The books that formulas refer to (SUPBOOK, [MS-XLS] 2.4.271), this one among them, and the one list of sheet spans
/// within those books (EXTERNSHEET, 2.4.106). Tokens hold positions in that list, so entries are only ever appended.
class ExternalSheets {
 public:
  /// Reads a SUPBOOK with the records that belong to it.
  void readSupBook(const Record& record);
  void readExternSheet(const Record& record);
  /// Writes every SUPBOOK, then the EXTERNSHEET.
  void write(XlsWriter& xls) const;

  bool hasExternSheet() const { return hasExternSheet_; }
  size_t size() const { return rgXTI_.size(); }

  /// The position of the entry for these sheets of this book, which is appended when it is missing.
  uint16_t makeXti(formula::SheetSpan sheets);

  /// Lets `prepare` run once, before the next `makeXti`, which may add an entry and the own book's block.
  void prepareGrowth(std::function<void()> prepare) { prepare_ = std::move(prepare); }

  /// What an entry holds when it names this book: sheet positions, negative for a sheet that has been deleted.
  std::optional<formula::SheetSpan> ownSheets(uint16_t ixti) const;

  /// Points the entries that name a supporting book which the file lacks at one that no book will ever take, so that
  /// the own book's block, when it is added, does not give them a meaning.
  void forgetMissingBooks() noexcept;

  // Keep the entries that name this book on their sheets.
  void sheetInserted(int sheet) noexcept;
  void sheetRemoved(int sheet) noexcept;
  void sheetsMoved(std::span<const int> newPositionOf) noexcept;

 private:
  struct SupBookBlock {
    Bytes body;
    std::vector<Biff> records;  ///< EXTERNNAME, XCT, CRN and CONTINUE

    bool isOwnBook() const;
  };

  struct XTI {
    uint16_t iSupBook;
    int16_t itabFirst;
    int16_t itabLast;

    uint64_t key() const;
  };

  bool namesOwnBook(const XTI& xti) const;
  uint16_t ownBook();

  template <class Change>
  void renumber(Change change);

  std::vector<SupBookBlock> supBooks_;
  bool hasExternSheet_ = false;
  std::vector<XTI> rgXTI_;
  std::unordered_map<uint64_t, uint16_t> firstWithKey_;  ///< over the first `indexed_` entries
  size_t indexed_ = 0;
  std::function<void()> prepare_;
};

}  // namespace celvo::biff
