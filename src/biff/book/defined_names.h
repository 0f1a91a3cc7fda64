#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "biff/book/external_sheets.h"
#include "biff/book/name_list.h"
#include "formula/context.h"

namespace celvo::biff {

/// The sheets of a book, as far as names and formulas need them.
class SheetNames {
 public:
  virtual int sheetCount() const = 0;
  virtual std::string_view sheetName(int sheet) const = 0;
  /// Without regard to case.
  virtual std::optional<int> findSheet(std::string_view name) const = 0;

 protected:
  ~SheetNames() = default;
};

/// The one owner of the two lists that formula tokens index: a book's defined names and its external-sheet entries.
/// It answers the formula engine, and keeps both lists true when sheets come, go and move. Neither list holds a
/// sheet's name, so renaming changes nothing here.
class DefinedNames final : public formula::Context {
 public:
  /// `sheets` must outlive this object.
  explicit DefinedNames(const SheetNames& sheets) : sheets_(sheets) {}

  // Each reads its record and those that belong behind it.
  void readSupBook(const Record& record) { externalSheets_.readSupBook(record); }
  void readExternSheet(const Record& record) { externalSheets_.readExternSheet(record); }
  /// `biff5`: the code page of a BIFF5 book's texts, null for BIFF8, here and in the other readers.
  void readLbl(const Record& record, const CodePage* biff5);
  /// Writes the SUPBOOK blocks, the EXTERNSHEET and the names.
  void write(XlsWriter& xls) const;
  void clear();

  void sheetInserted(int sheet) noexcept;
  /// Removes the names local to the sheet, too.
  void sheetRemoved(int sheet) noexcept;
  void sheetsMoved(std::span<const int> newPositionOf) noexcept;

  /// The names that a sheet's copy got: the copy of the name at `originals[i]` is at `firstCopy + i`.
  struct NameCopies {
    std::vector<size_t> originals;
    size_t firstCopy = 0;
  };

  /// Gives the new sheet `copy` the names that are local to `source`, with their references to `source` turned to
  /// `copy`, and their calls of each other to the copies. Both are positions after the insertion.
  NameCopies copyScopedNames(int source, int copy);

  /// Turns each call of an original in BIFF8 tokens to one of its copy, and returns whether any changed.
  bool callCopies(std::span<uint8_t> tokens, const NameCopies& copies);

  /// Turns what BIFF8 tokens hold of entries that the two lists lack into positions that no entry will ever take:
  /// PtgName 0 and ixti 0xFFFF. Names and external-sheet entries that are added later, which take the next positions,
  /// so leave such tokens as they read: a name as "?", a reference as "#REF!". Returns whether any changed.
  bool forgetMissingEntries(std::span<uint8_t> tokens) const;

  /// The same for the names' own formulas and for the external-sheet entries that name a book the file lacks.
  void forgetMissingEntries();

  /// Lets `settle` run once, before either list next grows: the time for a loaded book to call
  /// `forgetMissingEntries` for every formula that it holds. Until then nothing has taken the missing positions.
  void settleBeforeGrowth(std::function<void()> settle);

  NameList& lbls() { return lbls_; }
  bool hasExternSheet() const { return externalSheets_.hasExternSheet(); }
  int sheetCount() const { return sheets_.sheetCount(); }

  /// Whether the name's formula is one 3-D token, a deleted reference too, whose sheets include `sheet`.
  bool belongsTo(const Lbl& name, int sheet) const;

  /// The positions of the names that are a plain cell or area of `sheet`; valid until the next call or change.
  std::span<const size_t> rangesOf(int sheet);

  std::optional<int> findSheet(std::string_view name) const override { return sheets_.findSheet(name); }
  std::string_view sheetName(int sheet) const override { return sheets_.sheetName(sheet); }
  uint16_t makeXti(formula::SheetSpan sheets) override { return externalSheets_.makeXti(sheets); }
  formula::SheetTarget sheetTarget(uint16_t ixti) const override;
  std::optional<uint32_t> useName(std::string_view name, int sheet) override;
  std::optional<std::string> nameText(uint32_t number) const override;

 private:
  /// The last answer of `rangesOf`, which callers ask for once for each name.
  struct Listing {
    int sheet;
    uint64_t revision;
    std::vector<size_t> positions;
  };

  template <class NewPosition>
  void renumberScopes(NewPosition newPosition);

  /// Runs what `settleBeforeGrowth` was given, if it has not run yet.
  void settle();

  /// The formula of a copied name.
  Bytes retarget(ByteView rgce, int source, int copy, const NameCopies& copies);

  const SheetNames& sheets_;
  ExternalSheets externalSheets_;
  NameList lbls_;
  std::optional<Listing> listing_;
  std::shared_ptr<std::function<void()>> settle_;
};

}  // namespace celvo::biff
