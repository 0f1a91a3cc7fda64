#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "common/error.h"
#include "common/undo.h"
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

/// What a save changes in the book, worked out beside it, so that a save that fails leaves the book as it was. The
/// package is written as `shown` gives it: without the calculation chain, which lists every formula cell and which a
/// spreadsheet application calls damaged when it is out of date, and with the content type of the workbook part that
/// the file's name calls for. `commit` then gives the book the same state, and cannot fail. Only the request for a
/// full calculation on load is made in the book itself, and taken back unless committed.
class Book::SaveChanges {
 public:
  SaveChanges(Book& book, std::string_view mainType)
      : book_(book), bookTypes_(book.package_.contentTypes()), contentTypes_(bookTypes_) {
    leaveOutCalcChains();
    if (!mainType.empty()) contentTypes_.addOverride(book_.workbookPart_->path(), mainType);
    requestFullCalculation();
  }
  SaveChanges(const SaveChanges&) = delete;
  SaveChanges& operator=(const SaveChanges&) = delete;

  ~SaveChanges() {
    if (!committed_) takeBackCalculationRequest();
  }

  /// What the package holds in place of `part`; null when the part is left out.
  XFile* shown(XFile& part) {
    if (leftOut_.contains(&part)) return nullptr;
    if (&part == &bookTypes_) return &contentTypes_;
    if (&part == book_.workbookRels_ && workbookRels_) return &*workbookRels_;
    return &part;
  }

  void commit() noexcept {
    bookTypes_.swap(contentTypes_);
    for (const XFile* chain : chains_) book_.package_.remove(*chain);
    for (const Relationship relationship : chainRelationships_) book_.workbookRels_->remove(relationship);
    committed_ = true;
  }

 private:
  bool isCalcChain(Relationship relationship) const {
    return relationship.is("calcChain") || sicmp(targetOf(relationship), usualChainPath());
  }
  std::string targetOf(Relationship relationship) const {
    return makeFullPath(book_.workbookPart_->path(), relationship.target());
  }
  std::string usualChainPath() const { return makeFullPath(book_.workbookPart_->path(), "calcChain.xml"); }

  void leaveOutCalcChains() {
    for (const Relationship relationship : book_.workbookRels_->all()) {
      if (!isCalcChain(relationship)) continue;
      chainRelationships_.push_back(relationship);
      leaveOut(targetOf(relationship));
    }
    leaveOut(usualChainPath());
    if (chainRelationships_.empty()) return;
    workbookRels_.emplace(*book_.workbookRels_);
    for (const Relationship relationship : workbookRels_->all()) {
      if (isCalcChain(relationship)) workbookRels_->remove(relationship);
    }
  }

  /// The part at `path`, unless it is a picture or a sheet, and its relationships; an Override without a part too.
  void leaveOut(const std::string& path) {
    const auto* chain = book_.package_.getXml<BinaryFile>(path);
    if (chain && !book_.pictures_.picIndex(*chain) && !book_.sheets_.holds(*chain)) {
      if (leftOut_.insert(chain).second) chains_.push_back(chain);
      if (const Relationships* relationships = book_.package_.getRelationships(*chain)) {
        leftOut_.insert(relationships);
        contentTypes_.delOverride(relationships->path());
      }
    }
    const XFile* const there = book_.package_.find(path);
    if (!there || leftOut_.contains(there)) contentTypes_.delOverride(path);
  }

  void requestFullCalculation() {
    calcPr_ = book_.workbook().child("calcPr");
    if (!calcPr_) {
      calcPr_ = book_.ensureCalcPr();
      Undo undo([&] { calcPr_.remove(); });
      calcPr_.set("fullCalcOnLoad", true);
      undo.dismiss();
      addedCalcPr_ = true;
      return;
    }
    if (const auto earlier = calcPr_.find("fullCalcOnLoad")) earlierFullCalc_.emplace(*earlier);
    calcPr_.set("fullCalcOnLoad", true);
  }

  void takeBackCalculationRequest() noexcept {
    if (addedCalcPr_) return calcPr_.remove();
    if (!earlierFullCalc_) {
      calcPr_.unset("fullCalcOnLoad");
      return;
    }
    try {
      // A value other than the one written may need memory to come back, and stays as written without it.
      calcPr_.set("fullCalcOnLoad", *earlierFullCalc_);
    } catch (const std::exception&) {
    }
  }

  Book& book_;
  ContentTypes& bookTypes_;
  ContentTypes contentTypes_;
  /// Made only when the workbook relates a calculation chain.
  std::optional<Relationships> workbookRels_;
  std::vector<Relationship> chainRelationships_;
  std::vector<const XFile*> chains_;
  std::set<const XFile*> leftOut_;
  ooxml::Element calcPr_;
  bool addedCalcPr_ = false;
  std::optional<std::string> earlierFullCalc_;
  bool committed_ = false;
};

void Book::save(const std::string& fileName, bool useTempFile) {
  checkSavable();
  placeAddedPictures();
  SaveChanges changes(*this, mainContentType(fileName));
  ZipWriter zip = ZipWriter::toFile(fileName);
  writeParts(zip, useTempFile ? &fileName : nullptr, changes);
  changes.commit();
}

std::string Book::saveRaw() {
  checkSavable();
  placeAddedPictures();
  SaveChanges changes(*this, {});
  std::string bytes;
  ZipWriter zip = ZipWriter::toMemory(bytes);
  writeParts(zip, nullptr, changes);
  if (bytes.size() > std::numeric_limits<unsigned>::max()) throw cverror(messages::cannotWriteZip);
  changes.commit();
  return bytes;
}

void Book::checkSavable() const {
  if (!package_.find(contentTypesPath)) throw cverror(messages::noContentTypes);
  if (!isComplete() || (needsSheetToSave_ && sheets_.count() == 0)) throw cverror(messages::noWorkbookRelationships);
  // A workbook holds at least one sheet (ECMA-376 Part 1, 18.2.27).
  if (sheets_.count() == 0) throw cverror(messages::lastVisibleSheet);
}

/// Gives the pictures added since the load the transform of their anchors as the cells now stand. What it changes
/// follows from the book alone, so a save that fails after it leaves nothing that the next save would not make.
void Book::placeAddedPictures() {
  for (int index = 0; index < sheets_.count(); ++index) {
    if (Sheet* sheet = sheets_.findSheet(index)) SheetPictures(*sheet).placeAddedPictures();
  }
}

void Book::writeParts(ZipWriter& zip, const std::string* tempFilesBeside, SaveChanges& changes) {
  for (const auto& [path, owned] : package_.parts()) {
    XFile* const shown = changes.shown(*owned);
    if (!shown) continue;
    XFile& part = *shown;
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
