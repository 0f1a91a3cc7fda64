/*
 * Converts between a zipped workbook and a map of its parts, and writes small XML parts as plain
 * text. Names in the map lack the leading slash that the zip classes and the content types use, so
 * it is cut off or put back at each crossing. `addPart` and `addRelationship` extend a package by
 * inserting text before a closing tag with `replaceFirst`. They escape nothing, so their arguments
 * have to be fit for XML as they are.
 */
#include "support/packages.h"

#include <stdexcept>

#include "common/str_util.h"
#include "xlsx/package/content_types.h"
#include "xlsx/package/file_stream.h"
#include "xlsx/package/part_path.h"
#include "xlsx/package/zip_reader.h"
#include "xlsx/package/zip_writer.h"

namespace celvo::test {
namespace {

const std::string mainUri = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const std::string relationshipsUri = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// Begins with a space, so it can follow an element's name directly. It has to stay below the two
// strings it is made of, since the three are initialised in this order.
const std::string declarations = " xmlns=\"" + mainUri + "\" xmlns:r=\"" + relationshipsUri + "\"";

}  // namespace

Parts unzipped(std::string_view package) {
  Parts parts;
  xlsx::ZipReader zip = xlsx::ZipReader::fromMemory(package);
  for (const auto& entry : zip.entries()) {
    zip.read(entry, [&](ooxml::ByteSource& source) { parts[entry.path.substr(1)] = xlsx::readAll(source); });
  }
  return parts;
}

std::string zipped(const Parts& parts) {
  std::string package;
  xlsx::ZipWriter zip = xlsx::ZipWriter::toMemory(package);
  // The map is walked in the order of its names, so equal parts are added in the same order.
  for (const auto& part : parts) zip.add("/" + part.first, [&](ooxml::ByteSink& sink) { sink.write(part.second); });
  // A ZIP archive's directory stands at its end, so the string is complete only after `close`.
  zip.close();
  return package;
}

// New and differing entries come first, gone ones last: from a=1, b=2 to a=3, c=4 the result is
// "a", "c", "b (gone)".
std::vector<std::string> changedEntries(const Parts& before, const Parts& after) {
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name) || before.at(name) != bytes) changed.push_back(name);
  }
  for (const auto& [name, bytes] : before) {
    if (!after.contains(name)) changed.push_back(name + " (gone)");
  }
  return changed;
}

Parts packageWithSheet(std::string_view sheetContent) {
  Parts parts;
  // Has to exist before `addPart` runs, which puts its Override into this part and throws when it
  // is missing. The Default for "rels" covers the relationship parts, so they need no Override.
  parts["[Content_Types].xml"] =
      R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
      R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
      R"(<Default Extension="xml" ContentType="application/xml"/></Types>)";
  addPart(
      parts, "xl/workbook.xml", xlsx::content_type::workbook,
      "<workbook" + declarations + R"(><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)");
  addPart(parts, "xl/worksheets/sheet1.xml", xlsx::content_type::worksheet,
          "<worksheet" + declarations + ">" + std::string(sheetContent) + "</worksheet>");
  // Both relationships can be called rId1, because an id has to be unique only among those of one
  // source.
  addRelationship(parts, "", "rId1", "officeDocument", "xl/workbook.xml");
  addRelationship(parts, "xl/workbook.xml", "rId1", "worksheet", "worksheets/sheet1.xml");
  return parts;
}

Parts inStrictFlavour(Parts parts) {
  for (auto& [name, bytes] : parts) {
    // Only these three areas change; the namespaces of the package itself, as in the content
    // types, keep their form.
    for (const std::string area : {"spreadsheetml", "officeDocument", "drawingml"}) {
      StrUtil::replace(bytes, "http://schemas.openxmlformats.org/" + area + "/2006/",
                       "http://purl.oclc.org/ooxml/" + area + "/");
    }
  }
  return parts;
}

void addPart(Parts& parts, const std::string& name, std::string_view contentType, std::string bytes) {
  // A second call with the same name would replace the bytes but add another Override, so add each
  // part once.
  parts[name] = std::move(bytes);
  replaceFirst(parts.at("[Content_Types].xml"), "</Types>",
               "<Override PartName=\"/" + name + "\" ContentType=\"" + std::string(contentType) + "\"/></Types>");
}

void addRelationship(Parts& parts, const std::string& source, std::string_view id, std::string_view kind,
                     std::string_view target) {
  // The first relationship of a source creates the part: operator[] yields an empty string, which
  // then gets a root element for the insertion below.
  std::string& part = parts[xlsx::relationPath("/" + source).substr(1)];
  if (part.empty()) {
    part = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"></Relationships>)";
  }
  replaceFirst(part, "</Relationships>",
               "<Relationship Id=\"" + std::string(id) + "\" Type=\"" + relationshipsUri + "/" + std::string(kind) +
                   "\" Target=\"" + std::string(target) + "\"/></Relationships>");
}

void replaceFirst(std::string& text, std::string_view from, std::string_view to) {
  const size_t position = text.find(from);
  if (position == std::string::npos) throw std::invalid_argument("no " + std::string(from) + " in " + text);
  text.replace(position, from.size(), to);
}

testing::AssertionResult contains(std::string_view text, std::string_view piece) {
  if (text.find(piece) != std::string_view::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no " << piece << " in " << text;
}

}  // namespace celvo::test
