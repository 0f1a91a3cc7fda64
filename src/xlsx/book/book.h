#pragma once

#include <functional>
#include <string>

#include "common/auto_fit.h"
#include "common/book_context.h"
#include "xlsx/book/defined_names.h"
#include "xlsx/book/load_options.h"
#include "xlsx/book/pictures.h"
#include "xlsx/book/sheet_list.h"
#include "xlsx/package/package.h"

namespace celvo::xlsx {

class SharedStrings;
class Styles;
class ZipReader;
class ZipWriter;

/// An XML workbook: its package, and the subjects that live in the workbook part. Whatever it hands out is valid until
/// the next load.
///
/// A load of the information alone, and some that fail, leave an incomplete book, one without workbook relationships.
/// What needs them, saving included, throws "workbook relationships are not found".
class Book {
 public:
  /// A new, transitional workbook without sheets.
  explicit Book(BookContext& context);
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  /// Replaces the content by that of the archive that `open` gives; the flavour becomes that of its workbook part, and
  /// only the RGB mode is kept. A failure is thrown and leaves, by the kind of load:
  ///
  ///                the archive cannot be opened           its content is bad
  ///     whole      a new workbook                         a new workbook
  ///     partial    a new workbook of the other flavour    an incomplete book
  ///     infoOnly   the book as it was                     an incomplete book
  void load(const std::function<ZipReader()>& open, const LoadOptions& options);

  /// Both saves drop the calculation chain and ask for a full calculation on load. A file's extension also decides
  /// the content type of the workbook part. A book without sheets throws "a workbook must contain at least one visible
  /// worksheet" and writes nothing. A save that fails leaves the book as it was.
  void save(const std::string& fileName, bool useTempFile);
  std::string saveRaw();

  BookContext& context() const { return context_; }
  ooxml::Flavour flavour() const { return flavour_; }
  Package& package() { return package_; }
  const Package& package() const { return package_; }

  /// The root element of the workbook part. It is there in every state of the book.
  ooxml::Element workbook() const { return workbookPart_->root(); }
  const XFile& workbookPart() const { return *workbookPart_; }
  /// The folder of the workbook part, "/xl" as a rule.
  std::string_view workbookDir() const { return folderOf(workbookPart_->path()); }

  bool isComplete() const { return workbookRels_ != nullptr; }
  Relationships& workbookRels() const;

  SheetList& sheets() { return sheets_; }
  const SheetList& sheets() const { return sheets_; }
  DefinedNames& definedNames() { return definedNames_; }
  const DefinedNames& definedNames() const { return definedNames_; }
  Pictures& pictures() { return pictures_; }
  const Pictures& pictures() const { return pictures_; }

  Styles& styles() const;
  /// Made on first use.
  SharedStrings& sharedStrings() { return sharedStrings_ ? *sharedStrings_ : addSharedStrings(); }
  /// Null while the book has none, for readers that should not make the part.
  SharedStrings* findSharedStrings() const { return sharedStrings_; }

  /// The column-width estimate for the current default font.
  AutoFit autoFit() const;

  bool refR1C1() const { return workbook().child("calcPr").get("refMode") == "R1C1"; }
  bool isDate1904() const { return workbook().child("workbookPr").get("date1904", false); }
  /// The calculation properties; made, with the library's calculation id, when there are none.
  ooxml::Element ensureCalcPr();

 private:
  void clear() noexcept;
  void setWorkbookPart(XmlFile& part);
  void createPackage(ooxml::Flavour flavour);
  void readPackage(ZipReader& zip, const LoadOptions& options);
  void attachStyles();
  SharedStrings& addSharedStrings();
  void mendLoadedReferences();
  template <class Part>
  Part& addWorkbookPart(std::unique_ptr<Part> part, std::string_view kind, std::string_view contentType);

  class SaveChanges;
  void checkSavable() const;
  void placeAddedPictures();
  void writeParts(ZipWriter& zip, const std::string* tempFilesBeside, SaveChanges& changes);

  BookContext& context_;
  ooxml::Flavour flavour_ = ooxml::Flavour::transitional;
  Package package_;
  /// Stands in for the workbook part while the package has none.
  XmlFile blankWorkbook_;
  XmlFile* workbookPart_ = &blankWorkbook_;
  Relationships* workbookRels_ = nullptr;
  Styles* styles_ = nullptr;
  SharedStrings* sharedStrings_ = nullptr;
  SheetList sheets_{*this};
  DefinedNames definedNames_{workbook()};
  Pictures pictures_{package_};
  /// The RGB mode on its way from one styles part to the next.
  bool lastRgbMode_ = false;
  /// Set in the new workbook that a failed partial load leaves, whose save then reports the missing relationships.
  bool needsSheetToSave_ = false;
};

}  // namespace celvo::xlsx
