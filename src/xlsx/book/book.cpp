/*
 * Builds, loads and takes down the package behind an XML workbook. Creation and loading both start
 * with clear, put in a new package, set the workbook part, and then find or make the parts related
 * to it. The book keeps plain pointers to parts that the package owns, so they must be redirected
 * before the package drops those parts. An undo around each build runs clear again on a throw,
 * which leaves an incomplete book rather than a half-built one.
 */
#include "xlsx/book/book.h"

#include "common/undo.h"
#include "xlsx/book/package_loader.h"
#include "xlsx/package/package_errors.h"
#include "xlsx/package/zip_reader.h"
#include "xlsx/sheet/loaded_references.h"
#include "xlsx/sheet/sheet.h"
#include "xlsx/strings/shared_strings.h"
#include "xlsx/styles/styles.h"
#include "xlsx/styles/theme.h"

namespace celvo::xlsx {
namespace {

using ooxml::Flavour;

constexpr std::string_view newWorkbookPath = "/xl/workbook.xml";
constexpr int calculationId = 125725;

ooxml::Document emptyWorkbook(Flavour flavour) { return {flavour, "x:workbook"}; }

Flavour otherThan(Flavour flavour) { return flavour == Flavour::strict ? Flavour::transitional : Flavour::strict; }

}  // namespace

Book::Book(BookContext& context) : context_(context), blankWorkbook_(emptyWorkbook(flavour_)) {
  createPackage(flavour_);
}

void Book::load(const std::function<ZipReader()>& open, const LoadOptions& options) {
  // Tells a failed open from bad content. Until open returns, the book is untouched, so flavour_
  // below is still that of the previous content.
  bool opened = false;
  try {
    ZipReader zip = open();
    opened = true;
    readPackage(zip, options);
  } catch (const std::exception&) {
    if (options.kind == LoadOptions::Kind::whole) createPackage(Flavour::transitional);
    if (options.kind == LoadOptions::Kind::partial && !opened) {
      createPackage(otherThan(flavour_));
      // Comes after createPackage, whose clear resets the flag.
      needsSheetToSave_ = true;
    }
    throw;
  }
}

Relationships& Book::workbookRels() const {
  if (!workbookRels_) throw cverror(messages::noWorkbookRelationships);
  return *workbookRels_;
}

Styles& Book::styles() const {
  if (!styles_) throw cverror(messages::noWorkbookRelationships);
  return *styles_;
}

AutoFit Book::autoFit() const { return AutoFit(styles().defaultFont().size); }

ooxml::Element Book::ensureCalcPr() {
  if (const ooxml::Element existing = workbook().child("calcPr")) return existing;
  const ooxml::Element added = workbook().add("calcPr");
  // Without it, a throw from set would leave a calcPr without an id, which the next call would
  // take as existing.
  Undo undo([&] { added.remove(); });
  added.set("calcId", calculationId);
  undo.dismiss();
  return added;
}

/// Leaves an incomplete book that has only the content types, if it had any.
void Book::clear() noexcept {
  // The mode is read while the styles part still exists; attachStyles gives it to the next one.
  if (styles_) lastRgbMode_ = styles_->colors().rgbMode();
  sheets_.clear();
  pictures_.clear();
  blankWorkbook_.root().removeChildren("");
  // Moves workbookPart_ and the defined names off the package before its parts go, so workbook()
  // stays usable.
  setWorkbookPart(blankWorkbook_);
  workbookRels_ = nullptr;
  styles_ = nullptr;
  sharedStrings_ = nullptr;
  needsSheetToSave_ = false;
  package_.keepOnlyContentTypes();
}

void Book::setWorkbookPart(XmlFile& part) {
  definedNames_ = DefinedNames(part.root());
  workbookPart_ = &part;
}

void Book::createPackage(Flavour flavour) {
  // Must run before the assignment below, because it reads the RGB mode from a part of the old
  // package.
  clear();
  package_ = Package();
  Undo undo([&] { clear(); });
  flavour_ = flavour;

  ContentTypes& types = package_.addFile(std::make_unique<ContentTypes>(), contentTypesPath);
  types.addDefault("rels", content_type::relationships);
  types.addDefault("xml", content_type::xml);
  package_.addFile(std::make_unique<Relationships>(), relationPath(packageRoot))
      .addRelation("officeDocument", makeRelativePath(packageRoot, newWorkbookPath));

  setWorkbookPart(
      package_.addFile(std::make_unique<XmlFile>(emptyWorkbook(flavour)), newWorkbookPath, content_type::workbook));
  workbook().add("workbookPr");
  workbookRels_ = &package_.ensureRelationships(*workbookPart_);
  attachStyles();
  undo.dismiss();
}

void Book::readPackage(ZipReader& zip, const LoadOptions& options) {
  clear();
  package_ = Package();
  Undo undo([&] { clear(); });

  PackageLoader loader(*this, zip, options);
  setWorkbookPart(loader.readWorkbook());
  // Set before attachStyles, which makes a missing styles part in this flavour.
  flavour_ = workbook().flavour();
  sheets_.readEntries();

  if (options.kind != LoadOptions::Kind::infoOnly) {
    workbookRels_ = &loader.readWorkbookRelationships();
    if (options.sheetIndex >= 0) sheets_.keepOnly(options.sheetIndex);
    loader.readOtherParts();
    sheets_.attachParts(loader.leftOutSheets());
    sharedStrings_ = package_.firstRelated<SharedStrings>(*workbookPart_, "sharedStrings");
    attachStyles();
    mendLoadedReferences();
  }
  undo.dismiss();
}

/// Finds the styles part, or makes one.
void Book::attachStyles() {
  styles_ = package_.firstRelated<Styles>(*workbookPart_, "styles");
  if (!styles_) {
    styles_ = &addWorkbookPart(std::make_unique<Styles>(context_, flavour_), "styles", content_type::styles);
  }
  styles_->colors().setTheme(package_.firstRelated<XMLTheme>(*workbookPart_, "theme"));
  styles_->colors().setRgbMode(lastRgbMode_);
}

/// Gives what the sheets refer to past the end of the shared strings, the formats or the differential formats, or by
/// relationships that they lack, the meaning that readers give it.
void Book::mendLoadedReferences() {
  const LoadedTables tables{sharedStrings_ ? sharedStrings_->size() : 0, styles_->formatSize(), styles_->dxfs().size()};
  bool lostStrings = false;
  for (const auto& [path, part] : package_.parts()) {
    if (auto* sheet = dynamic_cast<Sheet*>(part.get())) {
      // The |= does not short-circuit, so each sheet is mended even after one has lost strings.
      lostStrings |= xlsx::mendLoadedReferences(*sheet, tables, tables.strings);
      dropIdsThatNameNothing(*sheet);
    }
  }
  // Waits for the loop to end, because sharedStrings() may add a part to those being walked. With
  // 5 strings, the index passed above is 5, the place of this empty item.
  if (lostStrings) sharedStrings().addEmptyItem();
}

SharedStrings& Book::addSharedStrings() {
  sharedStrings_ =
      &addWorkbookPart(std::make_unique<SharedStrings>(flavour_), "sharedStrings", content_type::sharedStrings);
  return *sharedStrings_;
}

/// Adds a part of which a workbook has only one, named after its kind. Relationships of that kind that the file came
/// with lead to nothing usable, and give way.
template <class Part>
Part& Book::addWorkbookPart(std::unique_ptr<Part> part, std::string_view kind, std::string_view contentType) {
  // Listed before relate adds the new relationship, which is of the same kind and must not be
  // removed with them. They go only after commit, so an earlier throw leaves them in place.
  const std::vector<Relationship> useless = workbookRels().ofKind(kind);
  const std::string stem = std::string(workbookDir()).append("/").append(kind);
  // With the workbook in /xl and the kind styles, the first choice is /xl/styles.xml; freePath
  // picks another when that is taken.
  const std::string path = package_.isTaken(stem + ".xml") ? package_.freePath(stem, "xml") : stem + ".xml";

  NewParts newParts(package_);
  Part& added = newParts.add(std::move(part), path, contentType);
  package_.relate(*workbookPart_, kind, added);
  newParts.commit();
  for (const Relationship relationship : useless) workbookRels_->remove(relationship);
  return added;
}

}  // namespace celvo::xlsx
