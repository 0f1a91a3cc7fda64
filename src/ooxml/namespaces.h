#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace celvo::ooxml {

/// The two editions of the schemas. They differ in their namespace URIs and in little else.
enum class Flavour : uint8_t { transitional, strict };

/// Select a flavour at compile time, at the boundary.
struct excelNormal_tag {
  static constexpr Flavour flavour = Flavour::transitional;
};
struct excelStrict_tag {
  static constexpr Flavour flavour = Flavour::strict;
};

/// A namespace that the library knows. Code names it by its usual prefix, whatever prefix a file gives it:
///
///     x    SpreadsheetML          r    relationship ids       mc     markup compatibility
///     xdr  spreadsheet drawing    rel  relationship parts     x14    spreadsheet extensions
///     a    DrawingML main         ct   content types          x14ac  their attributes
///     c    charts                 xml  xml:space              xm     their formulas
struct Namespace {
  std::string_view prefix;
  std::string_view transitionalUri;
  std::string_view strictUri;

  std::string_view uri(Flavour flavour) const { return flavour == Flavour::strict ? strictUri : transitionalUri; }
};

/// Null for a namespace that is not in the table above. There is one object for each, so addresses can be compared.
const Namespace* namespaceWithPrefix(std::string_view usualPrefix);
const Namespace* namespaceWithUri(std::string_view uriOfEitherFlavour);

/// The full relationship type for a kind such as "worksheet", "image" or "hyperlink".
std::string relationshipType(Flavour flavour, std::string_view kind);

/// Whether `type` is the relationship type of `kind` in either flavour.
bool isRelationshipType(std::string_view type, std::string_view kind);

/// "a:xfrm" taken apart; the prefix is empty when there is none.
struct QualifiedName {
  explicit QualifiedName(std::string_view name) : local(name) {
    if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
      prefix = name.substr(0, colon);
      local = name.substr(colon + 1);
    }
  }

  std::string_view prefix;
  std::string_view local;
};

}  // namespace celvo::ooxml
