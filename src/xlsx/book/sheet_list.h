#pragma once

#include <celvo/enums.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/unicode.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

class Book;
class Sheet;
class SheetReferences;
class XFile;

/// The sheets of a book in tab order. It keeps in step the workbook's `sheets` element, the sheet parts with their
/// relationships and content types, every worksheet's own index, the local names and the active tab. A sheet's name
/// and visibility are held here alone.
///
/// Unless stated otherwise, an index that names no sheet throws "index is out of range".
class SheetList {
 public:
  explicit SheetList(Book& book);
  ~SheetList();
  SheetList(const SheetList&) = delete;
  SheetList& operator=(const SheetList&) = delete;

  int count() const { return static_cast<int>(entries_.size()); }

  /// The worksheet at `index`; throws "sheet not found" for a sheet of another kind and one without a part.
  Sheet& sheet(int index) const;
  /// Null for those.
  Sheet* findSheet(int index) const { return at(index).sheet; }
  SheetType sheetType(int index) const;
  /// Where the sheet's relationship leads, whether or not a part is there.
  std::string sheetPath(int index) const;
  /// Whether `part` is that of a sheet.
  bool holds(const XFile& part) const;

  // Names.

  std::string_view name(int index) const { return at(index).name; }
  /// Whether a sheet has this name, in any letter case.
  bool hasName(std::string_view name) const { return names_.contains(name); }
  /// Checks and cuts the name as insertSheet does, and lets the defined names follow.
  void rename(int index, std::string_view name);

  // Visibility and the active tab.

  SheetState state(int index) const;
  /// Refuses to hide the last visible sheet, and moves the active tab off a hidden one.
  void setState(int index, SheetState state);
  int visibleSheetCount() const;
  /// The next visible worksheet or chart sheet after `index`, round the end; `index` itself when there is none or it
  /// names no sheet.
  int getNextVisibleSheet(int index) const;

  /// The active tab of the first view, as the file states it; 0 when it does not.
  int activeSheet() const;
  /// Also deselects every sheet.
  void setActiveSheet(int index);
  /// What a caller asks for: like `setActiveSheet`, but refuses a hidden sheet, which applications would show.
  void activate(int index);
  /// Moves the active tab off a hidden sheet.
  void calcActiveSheet();

  // Changing the list.

  /// Throws unless a sheet can be inserted at `index`.
  void checkInsertionPoint(int index) const;
  /// Inserts an empty worksheet, or a copy of the worksheet at `source`. A name that is too long is cut, with a
  /// warning in the book's message.
  template <class Handle>
  Handle& insertSheet(int index, std::string_view name, std::optional<int> source) {
    insertSheet(index, name, source, makeHandle<Handle>);
    return handle<Handle>(index);
  }
  /// Puts a sheet in front of the one that is at `dstIndex` before the move.
  void moveSheet(int srcIndex, int dstIndex);
  /// The parts that the sheet referred to (drawings, comments, tables) stay in the package.
  void delSheet(int index);

  // The callers' handles. Each lives as long as its sheet; a book must always be asked for the same class.

  template <class Handle>
  Handle& handle(int index) {
    Sheet& worksheet = sheet(index);
    std::shared_ptr<void>& handle = entries_[static_cast<size_t>(index)].handle;
    if (!handle) handle = makeHandle<Handle>(worksheet);
    return *static_cast<Handle*>(handle.get());
  }
  /// Nothing for a pointer from elsewhere, which is never followed.
  template <class Handle, class Interface>
  std::optional<int> indexOfHandle(const Interface* pointer) const {
    for (int index = 0; index < count(); ++index) {
      if (static_cast<const Handle*>(at(index).handle.get()) == pointer) return index;
    }
    return std::nullopt;
  }

  // The steps of a load.

  void clear() noexcept;
  /// Takes the entries from the workbook part.
  void readEntries();
  /// Drops every other entry as a deletion does, with the names local to it, and shows the one left, since a book
  /// needs a visible sheet.
  void keepOnly(int index);
  /// Finds each entry's part, once the package holds them, and throws "sheet part ... is not found" for a sheet whose
  /// part the package lacks, or "sheet relationship ... is not found". After `keepOnly`, what the parts say of the
  /// dropped sheets then names no sheet, as after a deletion. The workbook's relationships and the Overrides that name
  /// the parts at `leftOut`, which the load did not read, or the missing parts of the dropped sheets go, so that a
  /// save names no part that it lacks. Views whose tabs are past the sheets show the first one.
  void attachParts(std::span<const std::string> leftOut = {});

 private:
  struct Entry {
    ooxml::Element element;
    /// The name that the element holds as an escaped string.
    std::string name;
    /// Null when the package has none for this entry; `sheet` is the same part when it is a worksheet.
    XFile* part = nullptr;
    Sheet* sheet = nullptr;
    std::shared_ptr<void> handle = {};
  };

  using MakeHandle = std::shared_ptr<void> (*)(Sheet&);
  template <class Handle>
  static std::shared_ptr<void> makeHandle(Sheet& sheet) {
    return std::make_shared<Handle>(sheet);
  }

  const Entry& at(int index) const;
  void insertSheet(int index, std::string_view name, std::optional<int> source, MakeHandle makeHandle);
  std::string_view checkedNewName(std::string_view name, std::string_view ownName = {}) const;
  uint32_t makeSheetId() const;
  std::string makeSheetPath() const;
  void insertEntry(int index, std::string_view name, std::string_view relationshipId, Sheet& sheet);
  void removeEntry(int index);
  void updateSheetIndexes(int from) const;
  void clampViews() const;
  /// Gives a view of a loaded file whose first or active tab is past the sheets the first sheet, which readers show,
  /// so that no sheet added later becomes it.
  void bringViewsOntoSheets() const;
  XFile* loadedPart(int index) const;
  void forgetParts(std::span<const std::string> leftOut);
  /// Lets `references` look into every worksheet but `except`, and into the other parts.
  void collectReferences(SheetReferences& references, const Sheet* except = nullptr) const;

  Book& book_;
  std::vector<Entry> entries_;
  // What is in use, so that adding a sheet needs no walk over the others.
  std::multiset<std::string, CaseInsensitiveLess> names_;
  std::multiset<uint32_t> sheetIds_;
  std::multiset<uint32_t> partNumbers_;
  // Between `keepOnly` and `attachParts`.
  std::unique_ptr<SheetReferences> leftOut_;
  std::set<std::string> leftOutIds_;
};

}  // namespace celvo::xlsx
