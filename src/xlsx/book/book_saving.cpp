#include <limits>
#include <utility>

#include "common/error.h"
#include "xlsx/book/book.h"
#include "xlsx/package/file_stream.h"
#include "xlsx/package/package_errors.h"
#include "xlsx/package/zip_writer.h"
#include "xlsx/sheet/sheet_pictures.h"

namespace celvo::xlsx {
namespace {

/// The content type of the workbook part that a file's extension calls for; empty when it calls for none.
std::string_view mainContentType(std::string_view fileName) {
  static constexpr std::pair<std::string_view, std::string_view> types[] = {
      {".xlsx", content_type::workbook},
      {".xltx", content_type::workbookTemplate},
      {".xlsm", content_type::macroWorkbook},
      {".xltm", content_type::macroTemplate},
  };
  for (const auto& [extension, type] : types) {
    if (fileName.size() > extension.size() && sicmp(fileName.substr(fileName.size() - extension.size()), extension)) {
      return type;
    }
  }
  return {};
}

}  // namespace

void Book::save(const std::string& fileName, bool useTempFile) {
  prepareSave();
  if (const std::string_view type = mainContentType(fileName); !type.empty()) {
    package_.contentTypes().addOverride(workbookPart_->path(), type);
  }
  ZipWriter zip = ZipWriter::toFile(fileName);
  writeParts(zip, useTempFile ? &fileName : nullptr);
}

std::string Book::saveRaw() {
  prepareSave();
  std::string bytes;
  ZipWriter zip = ZipWriter::toMemory(bytes);
  writeParts(zip, nullptr);
  if (bytes.size() > std::numeric_limits<unsigned>::max()) throw cverror(messages::cannotWriteZip);
  return bytes;
}

void Book::prepareSave() {
  if (!package_.find(contentTypesPath)) throw cverror(messages::noContentTypes);
  if (!isComplete() || (needsSheetToSave_ && sheets_.count() == 0)) throw cverror(messages::noWorkbookRelationships);
  // A workbook holds at least one sheet (ECMA-376 Part 1, 18.2.27).
  if (sheets_.count() == 0) throw cverror(messages::lastVisibleSheet);
  removeCalcChains();
  ensureCalcPr().set("fullCalcOnLoad", true);
  for (int index = 0; index < sheets_.count(); ++index) {
    if (Sheet* sheet = sheets_.findSheet(index)) SheetPictures(*sheet).placeAddedPictures();
  }
}

/// The chain lists every formula cell, and a spreadsheet application calls the file damaged when it is out of date.
void Book::removeCalcChains() {
  const auto removePart = [&](const std::string& path) {
    const auto* chain = package_.getXml<BinaryFile>(path);
    if (chain && !pictures_.picIndex(*chain) && !sheets_.holds(*chain)) package_.remove(*chain);
    if (!package_.find(path)) package_.contentTypes().delOverride(path);
  };

  const std::string usualPath = makeFullPath(workbookPart_->path(), "calcChain.xml");
  for (const Relationship relationship : workbookRels_->all()) {
    const std::string path = makeFullPath(workbookPart_->path(), relationship.target());
    if (!relationship.is("calcChain") && !sicmp(path, usualPath)) continue;
    removePart(path);
    workbookRels_->remove(relationship);
  }
  removePart(usualPath);
}

void Book::writeParts(ZipWriter& zip, const std::string* tempFilesBeside) {
  for (const auto& [path, owned] : package_.parts()) {
    XFile& part = *owned;
    if (tempFilesBeside) {
      TempFile file = TempFile::beside(*tempFilesBeside);
      part.save(file);
      file.rewind();
      zip.add(path, [&](ooxml::ByteSink& entry) { copyBytes(file, entry); });
    } else {
      zip.add(path, [&](ooxml::ByteSink& entry) { part.save(entry); });
    }
  }
  zip.close();
}

}  // namespace celvo::xlsx
