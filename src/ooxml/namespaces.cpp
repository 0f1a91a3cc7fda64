/*
 * Maps between the prefixes the code uses for namespaces and their URIs in both flavours. Both
 * lookups return pointers into one constant table, which is why callers can compare namespaces by
 * address and keep the pointers. The relationship functions build on them, treating a type as the
 * URI of "r", a slash and a kind.
 */
#include "ooxml/namespaces.h"

namespace celvo::ooxml {
namespace {

constexpr Namespace inBothFlavours(std::string_view prefix, std::string_view uri) { return {prefix, uri, uri}; }

// Prefixes must stay unique, since the first match wins, and a URI must not appear in two entries,
// or the second would never be found by it.
constexpr Namespace namespaces[] = {
    {"x", "http://schemas.openxmlformats.org/spreadsheetml/2006/main", "http://purl.oclc.org/ooxml/spreadsheetml/main"},
    {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
     "http://purl.oclc.org/ooxml/officeDocument/relationships"},
    {"xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
     "http://purl.oclc.org/ooxml/drawingml/spreadsheetDrawing"},
    {"a", "http://schemas.openxmlformats.org/drawingml/2006/main", "http://purl.oclc.org/ooxml/drawingml/main"},
    {"c", "http://schemas.openxmlformats.org/drawingml/2006/chart", "http://purl.oclc.org/ooxml/drawingml/chart"},
    inBothFlavours("rel", "http://schemas.openxmlformats.org/package/2006/relationships"),
    inBothFlavours("ct", "http://schemas.openxmlformats.org/package/2006/content-types"),
    inBothFlavours("mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"),
    inBothFlavours("x14", "http://schemas.microsoft.com/office/spreadsheetml/2009/9/main"),
    inBothFlavours("x14ac", "http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac"),
    inBothFlavours("xm", "http://schemas.microsoft.com/office/excel/2006/main"),
    inBothFlavours("cx", "http://schemas.microsoft.com/office/drawing/2014/chartex"),
    inBothFlavours("xml", "http://www.w3.org/XML/1998/namespace"),
};

}  // namespace

// The match is exact and knows nothing of a file's own prefixes. Callers that dereference the
// result must pass a prefix from the table.
const Namespace* namespaceWithPrefix(std::string_view usualPrefix) {
  for (const Namespace& space : namespaces) {
    if (space.prefix == usualPrefix) return &space;
  }
  return nullptr;
}

const Namespace* namespaceWithUri(std::string_view uriOfEitherFlavour) {
  for (const Namespace& space : namespaces) {
    if (space.transitionalUri == uriOfEitherFlavour || space.strictUri == uriOfEitherFlavour) return &space;
  }
  return nullptr;
}

std::string relationshipType(Flavour flavour, std::string_view kind) {
  // Needs the "r" entry to stay in the table. For "image" the result is that entry's URI followed
  // by "/image".
  return std::string(namespaceWithPrefix("r")->uri(flavour)).append("/").append(kind);
}

bool isRelationshipType(std::string_view type, std::string_view kind) {
  // Split at the last slash, because the URI contains slashes itself. A type without one is never
  // a match, and an unknown URI gives null, which differs from the address of "r".
  const size_t slash = type.rfind('/');
  return slash != std::string_view::npos && type.substr(slash + 1) == kind &&
         namespaceWithUri(type.substr(0, slash)) == namespaceWithPrefix("r");
}

}  // namespace celvo::ooxml
