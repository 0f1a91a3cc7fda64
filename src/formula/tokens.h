#pragma once

#include <optional>
#include <vector>

#include "formula/ptg.h"
#include "formula/rgce.h"

namespace celvo::formula {

/// The size of the token with which `rgce` begins, or 0 when it is of an unknown kind or cut short.
size_t tokenSize(ByteView rgce);

/// Takes the first token off `rgce`. Throws when it is of an unknown kind or cut short.
ByteView takeToken(ByteView& rgce, bool biff5);

/// Turns the tokens of a shared formula, whose relative references are offsets, into those of a formula at `cell`.
/// From the first bytes that are no token on, everything is copied as it is.
Bytes resolveOffsets(ByteView rgce, CellPosition cell);

/// A token that names a cell or an area on other sheets: PtgRef3d or PtgArea3d, of any class.
struct Reference3d {
  uint8_t id = 0;
  uint16_t ixti = 0;
  RgceArea area;  ///< both corners are the same for a cell

  /// An absolute reference in the reference class; `ptg` is `ref3d` or `area3d`.
  static Reference3d make(Ptg ptg, uint16_t ixti, const CellRange& range);

  /// Nothing unless `rgce` is exactly one such token.
  static std::optional<Reference3d> parse(ByteView rgce);

  /// The references of a formula that is one reference or a union, without the deleted ones. Empty for any other
  /// formula.
  static std::vector<Reference3d> parseUnion(ByteView rgce);

  bool isCell() const { return ptgOf(id) == Ptg::ref3d; }
  bool isReferenceClass() const { return classOf(id) == PtgClass::reference; }

  void write(ByteWriter& out) const;
  Bytes bytes() const;
};

}  // namespace celvo::formula
