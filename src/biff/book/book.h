#pragma once

#include "biff/book/defined_names.h"
#include "biff/book/globals.h"
#include "biff/book/sheet_directory.h"
#include "biff/book/sst.h"
#include "biff/book/styles.h"
#include "common/auto_fit.h"
#include "common/book_context.h"
#include "drawing/drawing_group.h"
#include "storage/xls.h"

namespace celvo::biff {

/// A binary workbook: what one file holds, and the rules that keep its subjects in step. A load makes a new one
/// (book_loader.h), and book_writer.h saves it.
class Book {
 public:
  /// What the caller has set that belongs to no file, and so outlives a load.
  struct Settings {
    bool rgbMode = false;
    bool r1c1 = false;
    bool templateRequested = false;
    CalcModeType calcMode = CALCMODETYPE_AUTO;
  };

  /// A book without even fonts and formats, for a load to fill. `context` must outlive it.
  explicit Book(BookContext& context);
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  /// A new book, with the default fonts, formats and styles.
  static std::unique_ptr<Book> create(BookContext& context);

  BookContext& context() const { return context_; }
  Settings& settings() { return settings_; }
  Xls& container() { return container_; }
  Globals& globals() { return globals_; }
  KeptRecords& keptRecords() { return keptRecords_; }
  Styles& styles() { return styles_; }
  const Styles& styles() const { return styles_; }
  SST& sst() { return sst_; }
  const SST& sst() const { return sst_; }
  SheetDirectory& sheets() { return sheets_; }
  const SheetDirectory& sheets() const { return sheets_; }
  DefinedNames& names() { return names_; }
  const DefinedNames& names() const { return names_; }
  drawing::MsoDrawingGroup& msoDrawingGroup() { return msoDrawingGroup_; }
  const AutoFit& autoFit() const { return autoFit_; }

  bool isBiff5() const { return globals_.bof.vers == Bof::biff5; }

  /// The code page of the 8-bit texts of a BIFF5 book; null for BIFF8, whose texts are Unicode.
  const CodePage* biff5Text() const { return isBiff5() ? &globals_.biff5CodePage : nullptr; }
  formula::TextStyle formulaStyle() const;

  /// Whether this is what a load left that broke off.
  bool isPartlyRead() const { return partlyRead_; }
  void setPartlyRead(bool partlyRead) { partlyRead_ = partlyRead; }

  /// An empty sheet, or a copy of `source`, with the book's settings; it is not yet among the sheets.
  std::unique_ptr<Sheet> makeSheet(const Sheet* source);

  /// Puts what `makeSheet(source)` gave before the sheet at `index`, under a name that the directory has checked. A
  /// copy gets its own of the names that are local to `source`.
  void insertSheet(int index, std::string name, std::unique_ptr<Sheet> sheet, const Sheet* source);

  /// Gives a sheet a name that the directory checks, and lets what names the sheet by its text follow: links into the
  /// book and the ranges of consolidations and pivot caches. Formulas and defined names point at sheets by position.
  void renameSheet(int index, std::string_view name);

  /// Moves a sheet before the one at `dstIndex`, or to the end.
  void moveSheet(int srcIndex, int dstIndex);

  /// Formulas and defined names that refer to the sheet refer to no sheet from then on, and what names it by its text
  /// names "#REF!" instead: no sheet that takes its name later takes up a reference.
  void delSheet(int index);

  /// The same for the text of the loaded sheets, for a sheet that a load left out.
  void sheetGone(std::string_view name);
  SheetType sheetType(int index) const;

  /// Each sheet stores these two; the last one speaks for the book.
  bool refR1C1() const;
  void setRefR1C1(bool r1c1);
  CalcModeType calcMode() const;
  void setCalcMode(CalcModeType mode);

  bool isDate1904() const { return globals_.date1904.value != 0; }
  void setTemplate(bool isTemplate) { globals_.templateFlag = settings_.templateRequested = isTemplate; }

  /// Lets the column widths follow the default font.
  void updateFontMetrics();

  /// The index of the shared string with this text, for a cell. It may first renumber the strings of all cells, so no
  /// index can be held across the call.
  uint32_t addString(std::string_view text);

  /// Drops the shared strings that no cell uses, if a cell has given one up.
  void removeUnusedStrings();

 private:
  struct SheetTexts;

  /// The links into the book and the ranges of consolidations and pivot caches that name the sheet `from`, with `to`
  /// for its name, or with "#REF!" for a sheet that is deleted.
  SheetTexts sheetTexts(std::string_view from, std::optional<std::string_view> to);
  const Sheet* lastSheet() const;
  /// Takes the sheet and its own names out of the book, and its place out of the other names.
  void removeSheet(int index);

  BookContext& context_;
  Settings settings_;
  Xls container_;
  Globals globals_;
  KeptRecords keptRecords_;
  Styles styles_;
  SST sst_;
  SheetDirectory sheets_;
  DefinedNames names_;
  drawing::MsoDrawingGroup msoDrawingGroup_;
  AutoFit autoFit_{0};
  size_t sweptStringBytes_ = 0;  ///< The size of the shared strings when unused ones were last looked for.
  bool partlyRead_ = false;
};

}  // namespace celvo::biff
