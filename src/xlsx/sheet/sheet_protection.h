#pragma once

#include <cstdint>
#include <optional>

#include "ooxml/element.h"

namespace celvo::xlsx {

/// A view of a worksheet's `<sheetProtection>`.
class SheetProtection {
 public:
  explicit SheetProtection(ooxml::Element worksheet) : worksheet_(worksheet) {}

  bool protect() const { return worksheet_.child("sheetProtection").get("sheet", false); }

  /// Locks or unlocks the cells, the objects and the scenarios. `allowed` holds the bits of `EnhancedProtection`; when
  /// it is negative the other actions stay as they are. Without a new verifier the old password stays.
  void setProtect(bool protect, std::optional<uint16_t> verifier, int allowed) const;

 private:
  ooxml::Element worksheet_;
};

}  // namespace celvo::xlsx
