#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/unicode.h"
#include "xlsx/package/xfile.h"

namespace celvo::xlsx {

/// The content types that the library knows; they are the same in both flavours.
namespace content_type {
inline constexpr std::string_view xml = "application/xml";
inline constexpr std::string_view relationships = "application/vnd.openxmlformats-package.relationships+xml";
inline constexpr std::string_view workbook =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
inline constexpr std::string_view workbookTemplate =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
inline constexpr std::string_view macroWorkbook = "application/vnd.ms-excel.sheet.macroEnabled.main+xml";
inline constexpr std::string_view macroTemplate = "application/vnd.ms-excel.template.macroEnabled.main+xml";
inline constexpr std::string_view worksheet =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
inline constexpr std::string_view chartSheet =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.chartsheet+xml";
inline constexpr std::string_view styles = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
inline constexpr std::string_view sharedStrings =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
inline constexpr std::string_view table = "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml";
inline constexpr std::string_view comments = "application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml";
inline constexpr std::string_view theme = "application/vnd.openxmlformats-officedocument.theme+xml";
inline constexpr std::string_view drawing = "application/vnd.openxmlformats-officedocument.drawing+xml";
inline constexpr std::string_view chartShapes =
    "application/vnd.openxmlformats-officedocument.drawingml.chartshapes+xml";
inline constexpr std::string_view controlProperties = "application/vnd.ms-excel.controlproperties+xml";
}  // namespace content_type

/// What "/[Content_Types].xml" holds (ECMA-376-2, 10.1.2): a Default gives the content type of an extension, an
/// Override that of one part. Letter case counts in neither, and of two entries with one key the later one holds.
class ContentTypes final : public XmlFile {
 public:
  ContentTypes();
  explicit ContentTypes(ooxml::ByteSource& source);
  /// A copy that belongs to no package.
  ContentTypes(const ContentTypes& other);

  /// Exchanges the entries of the two; each keeps its place.
  void swap(ContentTypes& other) noexcept;

  /// The part's Override, else the Default of its extension, else empty. Valid until that entry changes.
  std::string_view contentType(std::string_view path) const;

  /// These two change the entry that exists, or append one.
  void addDefault(std::string_view extension, std::string_view contentType);
  void addOverride(std::string_view path, std::string_view contentType);

  void delOverride(std::string_view path) noexcept;

 private:
  using Index = std::multimap<std::string, ooxml::Element, CaseInsensitiveLess>;

  void fillIndexes();
  static ooxml::Element find(const Index& index, std::string_view key);
  void set(Index& index, std::string_view element, std::string_view keyAttribute, std::string_view key,
           std::string_view contentType);

  Index defaults_;
  Index overrides_;
};

}  // namespace celvo::xlsx
