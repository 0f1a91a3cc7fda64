#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xlsx/book/inflation_budget.h"
#include "xlsx/book/load_options.h"
#include "xlsx/book/part_factory.h"
#include "xlsx/package/relationships.h"
#include "xlsx/package/zip_reader.h"

namespace celvo::xlsx {

class Book;

/// Turns the entries of an archive into parts of a book's empty package. The steps are called in the order below,
/// whatever the order of the entries. An entry without a content type is no part, and of two with one path the later
/// one counts.
class PackageLoader {
 public:
  /// Reads the content types.
  PackageLoader(Book& book, ZipReader& zip, const LoadOptions& options);

  XmlFile& readWorkbook();
  Relationships& readWorkbookRelationships();
  /// When one sheet is asked for, the book must list only that one by now: no other worksheet is inflated. A sheet's
  /// part of no bytes throws "data is empty".
  void readOtherParts();
  /// The worksheets that `readOtherParts` left out.
  const std::vector<std::string>& leftOutSheets() const { return leftOutSheets_; }

 private:
  struct PartEntry {
    const ZipEntry* entry;
    std::string_view contentType;
  };

  void readContentTypes();
  void listParts();
  XFile& readPart(const PartEntry& part);
  void read(const ZipEntry& entry, XGenerator::Form form, const std::function<void(ooxml::ByteSource&)>& consume);
  bool isUnwantedSheet(const PartEntry& part) const;
  bool isSheet(const PartEntry& part) const;
  void keepEmptyTargets(const std::vector<PartEntry>& emptyParts);

  Book& book_;
  ZipReader& zip_;
  const LoadOptions& options_;
  std::vector<PartEntry> parts_;
  std::vector<std::string> leftOutSheets_;
  InflationBudget budget_;
};

}  // namespace celvo::xlsx
