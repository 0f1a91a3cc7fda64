#pragma once

#include <string>
#include <string_view>

namespace celvo::xlsx {

// A part path is absolute and has "/" between its segments: "/xl/worksheets/sheet1.xml" (ECMA-376-2, 9.1.1).
// Letter case does not count in it.

inline constexpr std::string_view contentTypesPath = "/[Content_Types].xml";
/// Stands for the package itself as a source of relationships.
inline constexpr std::string_view packageRoot = "/";

/// The folder of a part, without a closing "/": "/xl" for "/xl/workbook.xml", and empty at the top.
std::string_view folderOf(std::string_view path);

/// Where the relationships of the part at `path` are: "/xl/_rels/workbook.xml.rels".
std::string relationPath(std::string_view path);

/// The reverse of relationPath; empty for a path of another form.
std::string sourceOfRelationships(std::string_view relationshipsPath);

/// The part that a relationship of the part at `sourcePath` names with `target`. An absolute target stands as it is;
/// a relative one starts from the source's folder.
std::string makeFullPath(std::string_view sourcePath, std::string_view target);

/// A path without the escapes of a URI, "%20" for a space and so on. Producers disagree on whether the name of a ZIP
/// entry keeps those of the target that leads to it.
std::string percentDecoded(std::string_view path);

/// The URI reference of a file: "file:///data/a%20b.png" for the absolute path "/data/a b.png", and a relative
/// reference for a relative path. Every byte that a URI cannot hold as it is, non-ASCII ones included, is
/// percent-encoded.
std::string fileReference(std::string_view path);

/// The relative target with which the part at `sourcePath` names the part at `path`.
std::string makeRelativePath(std::string_view sourcePath, std::string_view path);

/// A path without its extension and the number before that: "/xl/charts/chart" for "/xl/charts/chart2.xml".
std::string_view makePrefix(std::string_view path);

}  // namespace celvo::xlsx
