/*
 * Loads an archive into a book's package in stages, each relying on the one before. The
 * constructor reads the content types and uses them to list the entries that count as parts. The
 * workbook and its relationships come next, since the sheet list decides which worksheets the last
 * stage reads or leaves out. Everything but the content types inflates through `read`, which
 * applies the shared budget and the optional temporary file.
 */
#include "xlsx/book/package_loader.h"

#include <algorithm>
#include <set>

#include "ooxml/xml_errors.h"
#include "xlsx/book/book.h"
#include "xlsx/package/file_stream.h"
#include "xlsx/package/package_errors.h"

namespace celvo::xlsx {
namespace {

using XGenerator::Form;

bool isMainType(std::string_view type) {
  return type == content_type::workbook || type == content_type::macroWorkbook ||
         type == content_type::workbookTemplate || type == content_type::macroTemplate;
}

// The bare type "image" does not count, whereas "image/png" does.
bool isImageType(std::string_view type) { return type.starts_with("image") && type != "image"; }

/// Whether a relationship's target leads to the entry, with or without the escapes of a URI.
bool leadsTo(std::string_view target, std::string_view entryPath) {
  // The target is tried as written first, so an entry whose own path contains `%20` is matched
  // too.
  return sicmp(entryPath, target) || sicmp(entryPath, percentDecoded(target));
}

}  // namespace

PackageLoader::PackageLoader(Book& book, ZipReader& zip, const LoadOptions& options)
    : book_(book), zip_(zip), options_(options) {
  // The order matters: `listParts` looks up each entry in the content types that this call adds to
  // the package.
  readContentTypes();
  listParts();
}

XmlFile& PackageLoader::readWorkbook() {
  // Searches from the end, so of several main parts the last one that has bytes becomes the
  // workbook.
  const auto main = std::find_if(parts_.rbegin(), parts_.rend(), [](const PartEntry& part) {
    return isMainType(part.contentType) && part.entry->size != 0;
  });
  if (main == parts_.rend()) throw cverror("workbook main xml file is not found");

  std::unique_ptr<XmlFile> workbook;
  read(*main->entry, Form::tree, [&](ooxml::ByteSource& source) {
    workbook = std::make_unique<XmlFile>(ooxml::Document::read(source, std::nullopt, "x:workbook"));
  });
  return book_.package().addFile(std::move(workbook), main->entry->path);
}

Relationships& PackageLoader::readWorkbookRelationships() {
  const std::string path = relationPath(book_.workbookPart().path());
  const auto found = std::ranges::find_if(parts_, [&](const PartEntry& part) { return sicmp(part.entry->path, path); });
  if (found == parts_.end() || found->entry->size == 0) throw cverror("workbook relationships not found");
  // The path alone is not enough: the cast below relies on the factory having made a
  // `Relationships`, which it does for exactly this content type.
  if (found->contentType != content_type::relationships) {
    throw cverror("load error: workbook relationships are not found");
  }
  return static_cast<Relationships&>(readPart(*found));
}

void PackageLoader::readOtherParts() {
  std::vector<PartEntry> emptyParts;
  for (const PartEntry& part : parts_) {
    // Skips what the earlier steps have already added, such as the workbook and its relationships.
    if (book_.package().find(part.entry->path)) continue;
    if (isUnwantedSheet(part)) {
      leftOutSheets_.push_back(part.entry->path);
      continue;
    }
    if (part.entry->size != 0) {
      readPart(part);
    } else if (isSheet(part)) {
      throw cverror(ooxml::errors::empty);
    } else if (XGenerator::formOf(part.contentType) <= Form::rawOrSheet) {
      // Relies on the order of `Form`: only raw and rawOrSheet parts get here. An empty part of a
      // parsed form, such as a theme, is dropped, as a parser would find no root element in it.
      emptyParts.push_back(part);
    }
  }
  if (options_.tempFile.empty()) {
    // Runs after the loop because it needs the relationships of all parts, wherever they stand in
    // the archive.
    keepEmptyTargets(emptyParts);
  } else {
    for (const PartEntry& part : emptyParts) readPart(part);
  }
}

void PackageLoader::readContentTypes() {
  const auto& entries = zip_.entries();
  const auto found =
      std::ranges::find_if(entries, [](const auto& entry) { return sicmp(entry.path, contentTypesPath); });
  if (found == entries.end()) throw cverror("load error: workbook content types are not found");

  std::unique_ptr<ContentTypes> types;
  const InflationBudget::Consumer parse = [&](ooxml::ByteSource& source) {
    types = std::make_unique<ContentTypes>(source);
  };
  // The content types go straight from the archive to the parser, even when a temporary file is
  // set, but are charged like any other tree.
  zip_.read(*found, budget_.admit(*found, Form::tree, parse));
  book_.package().addFile(std::move(types), found->path);
}

void PackageLoader::listParts() {
  const ContentTypes& types = book_.package().contentTypes();
  // Starting with the content types' own path keeps that entry out of the list.
  std::set<std::string_view, CaseInsensitiveLess> seen{contentTypesPath};
  const auto& entries = zip_.entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    // Going backwards, the first entry seen with a path is the last in the archive. The path is
    // noted before the type is looked up, so spellings that differ only in case are one part.
    if (entry->path.empty() || entry->path.ends_with('/') || !seen.insert(entry->path).second) continue;
    if (const std::string_view type = types.contentType(entry->path); !type.empty()) parts_.push_back({&*entry, type});
  }
  // Restores the order of the archive, which is the order in which parts and pictures are added.
  std::ranges::reverse(parts_);
}

XFile& PackageLoader::readPart(const PartEntry& part) {
  std::unique_ptr<XFile> made;
  read(*part.entry, XGenerator::formOf(part.contentType),
       [&](ooxml::ByteSource& source) { made = XGenerator::create(book_, source, part.contentType, options_.rows); });
  XFile& added = book_.package().addFile(std::move(made), part.entry->path);
  // The cast holds because the factory has no class for image types and so makes each a
  // `BinaryFile`.
  if (isImageType(part.contentType)) book_.pictures().addLoaded(static_cast<BinaryFile&>(added));
  return added;
}

void PackageLoader::read(const ZipEntry& entry, Form form, const std::function<void(ooxml::ByteSource&)>& consume) {
  // The bytes are charged here, before anything is inflated or written to disk.
  const InflationBudget::Consumer metered = budget_.admit(entry, form, consume);
  if (options_.tempFile.empty()) return zip_.read(entry, metered);

  TempFile file = TempFile::named(options_.tempFile);
  // The copy is not metered; the markup is counted once, when the file is read back.
  zip_.read(entry, [&](ooxml::ByteSource& source) { copyBytes(source, file); });
  file.rewind();
  metered(file);
}

bool PackageLoader::isUnwantedSheet(const PartEntry& part) const {
  if (options_.sheetIndex < 0 || part.contentType != content_type::worksheet) return false;
  // Position 0 is the requested sheet whatever `sheetIndex` says, since the list has been cut down
  // to it by now.
  return !leadsTo(book_.sheets().sheetPath(0), part.entry->path);
}

/// One of no particular XML type counts when the workbook lists it as a sheet.
bool PackageLoader::isSheet(const PartEntry& part) const {
  if (part.contentType == content_type::worksheet) return true;
  if (XGenerator::formOf(part.contentType) != Form::rawOrSheet) return false;
  const SheetList& sheets = book_.sheets();
  for (int index = 0; index < sheets.count(); ++index) {
    // Such a part counts as a sheet by its listing alone, because an empty one has no root element
    // to look at.
    if (leadsTo(sheets.sheetPath(index), part.entry->path)) return true;
  }
  return false;
}

/// An empty entry is dropped, unless a relationship needs it: the origin of a digital signature is such a part.
void PackageLoader::keepEmptyTargets(const std::vector<PartEntry>& emptyParts) {
  if (emptyParts.empty()) return;
  std::set<std::string, CaseInsensitiveLess> targets;
  for (const auto& [path, part] : book_.package().parts()) {
    const auto* relationships = dynamic_cast<const Relationships*>(part.get());
    if (!relationships) continue;
    const std::string source = sourceOfRelationships(path);
    for (const Relationship relationship : relationships->all()) {
      // Targets may be relative to the part that owns the relationships, so they are made full
      // paths before they are compared with entry paths.
      targets.insert(makeFullPath(source, relationship.target()));
    }
  }
  for (const PartEntry& part : emptyParts) {
    // An empty image stays out even when it is a target, since `readPart` would also enter it
    // among the book's pictures.
    if (targets.contains(part.entry->path) && !isImageType(part.contentType)) readPart(part);
  }
}

}  // namespace celvo::xlsx
