#pragma once

#include <optional>

#include "xlsx/package/xfile.h"
#include "xlsx/styles/color_bytes.h"

namespace celvo::xlsx {

/// The theme part, of which the library only reads the colour scheme.
class XMLTheme final : public XmlFile {
 public:
  explicit XMLTheme(ooxml::ByteSource& source);

  /// The colour that a `theme` attribute names; nothing when the scheme does not spell it out.
  std::optional<ColorBytes> rgbColor(uint32_t index) const;
};

}  // namespace celvo::xlsx
