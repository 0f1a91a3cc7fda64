#pragma once

#include <celvo/enums.h>

#include <memory>
#include <unordered_map>

#include "biff/book/defined_names.h"
#include "biff/records/globals_records.h"
#include "common/message.h"

namespace celvo::biff {

class Sheet;

/// A book's sheets in tab order, with their names and states, and the tabs that its windows show. After a load that
/// read no sheets, or broke off, the last entries have no sheet.
class SheetDirectory final : public SheetNames {
 public:
  /// `message` takes the warning for a name that is cut.
  explicit SheetDirectory(Message& message);
  ~SheetDirectory();

  /// The number of entries, and of those that have their sheet.
  int sheetCount() const override { return static_cast<int>(entries_.size()); }
  int loadedCount() const { return static_cast<int>(entryOfSheet_.size()); }

  /// Fails unless every entry has its sheet.
  void checkComplete() const;

  /// These and all below fail with "index is out of range" for a position that has no entry, or no sheet.
  Sheet& sheet(int index) const;
  std::string_view sheetName(int index) const override;

  /// The position of a sheet of this book; 0 for any other.
  int indexOf(const Sheet& sheet) const;
  std::optional<int> findSheet(std::string_view name) const override;

  /// `name` as a sheet may bear it, cut to 31 UTF-16 units with a warning. Fails for a name that is invalid or belongs
  /// to another sheet than that at `owner`.
  std::string checkedName(std::string_view name, std::optional<int> owner = std::nullopt) const;
  void rename(int index, std::string_view name);

  SheetState state(int index) const;

  /// Refuses to hide the last visible sheet, and moves the active and the first tab off a hidden one.
  void setState(int index, SheetState state);

  /// Whether the sheet is visible and every other one hidden: a book cannot do without it.
  bool isLastVisible(int index) const;

  /// A loaded book can have several windows, of which the last speaks for the book.
  size_t windowCount() const { return windows_.size(); }
  int activeSheet() const { return windows_.back().itabCur; }

  /// Also makes it the only selected sheet, in every window.
  void setActiveSheet(int index);

  /// The caller's choice of the active sheet, which must not be hidden: other readers show a hidden sheet that is
  /// active.
  void activate(int index);

  /// Puts `sheet` before the one at `index`, which keeps the same sheet active. `name` is a checked name, and `like`
  /// the position of a sheet whose type the new one has.
  Sheet& insert(int index, std::string name, std::unique_ptr<Sheet> sheet, std::optional<int> like);

  /// The active tab keeps its position, as far as it can, when a sheet is moved or removed, unless a hidden sheet comes
  /// to stand there.
  void move(int from, int to) noexcept;
  void remove(int index) noexcept;

  /// Takes a record of the globals if it is one of this class's.
  bool read(const Record& record, const CodePage* biff5);

  /// Drops all entries but one, which is shown, since a book needs a visible sheet; none may have its sheet yet.
  void keepOnly(int index);

  /// Gives its sheet to the first entry that has none.
  void attach(std::unique_ptr<Sheet> sheet);

  /// After a load: moves an active or first tab that names no sheet onto the last one, as a removal would.
  void settleWindows() noexcept;

  const RRTabId& rrTabId() const { return rrTabId_; }
  void writeWindows(XlsWriter& xls) const;

  /// Writes the BOUNDSHEET8 records, and returns for each the stream position where its sheet's offset belongs.
  std::vector<uint32_t> write(XlsWriter& xls) const;

 private:
  struct Entry;

  Entry& entry(int index) const;
  Entry& insertEntry(int index, BoundSheet8 record);
  void forgetName(const Entry& entry) noexcept;
  void renumberFrom(int index) noexcept;
  void readWindow(const Record& record);

  /// Selects the sheet that now stands at the active tab, or the last one; for a hidden sheet, the next visible one.
  void reselect() noexcept;

  /// The first visible sheet from `start` on, going on at the beginning after the last.
  std::optional<int> nextVisible(int start) const;

  Message& message_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Sheet*, Entry*> entryOfSheet_;
  std::unordered_multimap<std::string, Entry*> entriesOfKey_;  ///< A file can repeat a name.
  std::vector<Window1> windows_{Window1()};
  bool windowRead_ = false;
  RRTabId rrTabId_;
};

}  // namespace celvo::biff
