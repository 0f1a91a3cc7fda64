/*
 * Looks up a theme colour by the index that spreadsheets use and returns its RGB value from the
 * colour scheme.
 */
#include "xlsx/styles/theme.h"

#include <iterator>

namespace celvo::xlsx {
namespace {

/// Spreadsheets count the light colours before the dark ones, against their order in the scheme.
constexpr std::string_view schemeColors[] = {"lt1",     "dk1",     "lt2",     "dk2",     "accent1", "accent2",
                                             "accent3", "accent4", "accent5", "accent6", "hlink",   "folHlink"};
// Only indexes 0 and 1, `lt1` and `dk1`, are read from a `sysClr`.
constexpr uint32_t systemColorCount = 2;

}  // namespace

XMLTheme::XMLTheme(ooxml::ByteSource& source) : XmlFile(source, "a:theme") {}

std::optional<ColorBytes> XMLTheme::rgbColor(uint32_t index) const {
  // Index 3 leads to `dk2`; 12 is past the end and gives nothing.
  if (index >= std::size(schemeColors)) return std::nullopt;
  const ooxml::Element color = root().child("themeElements").child("clrScheme").child(schemeColors[index]);
  if (const ooxml::Element system = color.child("sysClr"); system && index < systemColorCount) {
    return ColorBytes::parse(system.get("lastClr"));
  }
  // Reached when there is no `sysClr`, or when the index is 2 or more.
  return ColorBytes::parse(color.child("srgbClr").get("val"));
}

}  // namespace celvo::xlsx
