/*
 * Finds where each token of a binary formula ends and, on top of that, walks, rewrites and builds
 * tokens. extentOf() compares the size that a token claims with the bytes at hand; takeToken()
 * turns a failure into an exception, while tokenSize() turns it into 0, which the loops here take
 * as their stop. Reference3d reads and writes single references to other sheets and collects them
 * from a union.
 */
#include "formula/tokens.h"

#include <algorithm>
#include <array>

#include "storage/record_string.h"

namespace celvo::formula {
namespace {

constexpr const char* cutShort = "GetFormula move1 error";

/// The size of a token, or why it has none.
struct Extent {
  size_t size = 0;
  const char* failure = nullptr;
};

Extent stringExtent(ByteView rgce, bool biff5) {
  const size_t header = biff5 ? 2 : 3;
  if (rgce.size() < header) return {.failure = cutShort};
  // The count in byte 1 is in characters. Five of them make 2 + 5 = 7 bytes in BIFF5; otherwise 3
  // + 5 = 8, or 3 + 10 = 13 when the flag asks for two bytes each.
  return {header + size_t{rgce[1]} * (!biff5 && (rgce[2] & highByteFlag) != 0 ? 2 : 1)};
}

Extent extendedExtent(ByteView rgce) {
  // Must stay in ascending order, or binary_search may miss a subtype.
  constexpr auto subtypes = std::to_array<uint8_t>({0x01, 0x02, 0x03, 0x06, 0x07, 0x0A, 0x0B, 0x0D, 0x0F, 0x10, 0x1D});
  if (rgce.size() < 2) return {.failure = cutShort};
  if (!std::ranges::binary_search(subtypes, rgce[1])) return {.failure = "unknown Ptg 0x18"};
  return {6};
}

Extent attributeExtent(ByteView rgce) {
  if (rgce.size() < 2) return {.failure = cutShort};
  switch (static_cast<PtgAttr>(rgce[1])) {
    case PtgAttr::choose:  // a count, then one jump offset more than that
      if (rgce.size() < 4) return {.failure = "ByteStream::popInt16() error"};
      // A count of 3 gives 4 + 2 * 4 = 12 bytes. The sum is done in size_t, so even a count of
      // 65535 does not wrap.
      return {4 + 2 * (size_t{loadLittleEndian<uint16_t>(&rgce[2])} + 1)};
    case PtgAttr::semi:
    case PtgAttr::ifJump:
    case PtgAttr::goTo:
    case PtgAttr::sum:
    case PtgAttr::baxcel:
    case PtgAttr::baxcelSemi:
    case PtgAttr::space:
    case PtgAttr::spaceSemi:
      return {4};
  }
  return {.failure = "unknown Ptg 0x19"};
}

Extent claimedExtent(ByteView rgce, bool biff5) {
  using enum Ptg;
  switch (const Ptg ptg = ptgOf(rgce[0])) {
    case str:
      return stringExtent(rgce, biff5);
    case extended:
      return extendedExtent(rgce);
    case attr:
      return attributeExtent(rgce);
    case err:
    case boolean:
      return {2};
    case integer:
    case func:
    case memFunc:
      return {3};
    case funcVar:
      return {4};
    case exp:
    case tbl:
    case name:
    case ref:
    case refErr:
    case refN:
      return {5};
    case memArea:
    case memErr:
    case memNoMem:
    case nameX:
    case ref3d:
    case refErr3d:
      return {7};
    case array:
      return {8};
    case num:
    case area:
    case areaErr:
    case areaN:
      return {9};
    case area3d:
    case areaErr3d:
      return {11};
    default:
      // Relies on the enumerators from add to missArg standing for tokens that are an id and
      // nothing more.
      if (ptg >= add && ptg <= missArg) return {1};
      return {.failure = "can't recognize formula block: unknown ptg"};
  }
}

Extent extentOf(ByteView rgce, bool biff5) {
  const Extent extent = rgce.empty() ? Extent{.failure = cutShort} : claimedExtent(rgce, biff5);
  // A failed extent has size 0, so it passes this comparison and keeps its own message; a size
  // beyond the end is replaced by cutShort.
  return extent.size <= rgce.size() ? extent : Extent{.failure = cutShort};
}

/// Whether a token may stand in a union without being one of its living references.
bool frames(Ptg ptg) {
  return ptg == Ptg::memFunc || ptg == Ptg::memArea || ptg == Ptg::unionOf || ptg == Ptg::paren ||
         ptg == Ptg::refErr3d || ptg == Ptg::areaErr3d;
}

}  // namespace

size_t tokenSize(ByteView rgce) { return extentOf(rgce, false).size; }

ByteView takeToken(ByteView& rgce, bool biff5) {
  const Extent extent = extentOf(rgce, biff5);
  // Thrown before `rgce` moves, so on failure the caller's view still begins with the refused
  // token.
  if (extent.failure != nullptr) throw cverror(extent.failure);
  const ByteView token = rgce.first(extent.size);
  rgce = rgce.subspan(extent.size);
  return token;
}

Bytes resolveOffsets(ByteView rgce, CellPosition cell) {
  Bytes resolved;
  resolved.reserve(rgce.size());
  ByteWriter out(resolved);
  for (size_t size = 0; (size = tokenSize(rgce)) != 0; rgce = rgce.subspan(size)) {
    Cursor in(rgce.first(size), cutShort);
    const uint8_t id = in.u8();
    const Ptg ptg = ptgOf(id);
    const bool isCell = ptg == Ptg::ref || ptg == Ptg::refN || ptg == Ptg::ref3d;
    const bool isArea = ptg == Ptg::area || ptg == Ptg::areaN || ptg == Ptg::area3d;
    // refN and areaN become ref and area of the same class. The sizes agree, 5 and 9 bytes, so the
    // output is as long as the input.
    out.u8(ptg == Ptg::refN || ptg == Ptg::areaN ? idOf(isCell ? Ptg::ref : Ptg::area, classOf(id)) : id);
    if (hasXti(ptg)) out.u16(in.u16());
    // A relative offset of 2 rows and 1 column, seen from row 10 and column 3, becomes row 12 and
    // column 4.
    if (isCell) RgceLoc::read(in).seenFrom(cell).write(out);
    if (isArea) RgceArea::read(in).seenFrom(cell).write(out);
    out.bytes(in.rest());
  }
  out.bytes(rgce);
  return resolved;
}

Reference3d Reference3d::make(Ptg ptg, uint16_t ixti, const CellRange& range) {
  Reference3d reference{idOf(ptg), ixti, {}};
  // setRange() leaves the relative flags at their default of false, which makes the reference
  // absolute.
  reference.area.setRange(range);
  return reference;
}

std::optional<Reference3d> Reference3d::parse(ByteView rgce) {
  // The size is compared before rgce[0] is read, so empty input is not touched, and a second token
  // behind the reference makes both tests fail.
  const bool cell = rgce.size() == ref3dSize && ptgOf(rgce[0]) == Ptg::ref3d;
  const bool area = rgce.size() == area3dSize && ptgOf(rgce[0]) == Ptg::area3d;
  if (!cell && !area) return std::nullopt;
  Cursor in(rgce, cutShort);
  // Braces evaluate from left to right, so the id is read before the ixti.
  Reference3d reference{in.u8(), in.u16(), {}};
  if (cell) {
    reference.area.first = reference.area.last = RgceLoc::read(in);
  } else {
    reference.area = RgceArea::read(in);
  }
  return reference;
}

std::vector<Reference3d> Reference3d::parseUnion(ByteView rgce) {
  std::vector<Reference3d> references;
  while (!rgce.empty()) {
    const size_t size = tokenSize(rgce);
    // With size 0 this parses an empty view, gets nothing and ends in the return below, so each
    // further round moves on by at least one byte.
    if (const auto reference = parse(rgce.first(size))) {
      references.push_back(*reference);
    } else if (size == 0 || !frames(ptgOf(rgce[0]))) {
      return {};
    }
    rgce = rgce.subspan(size);
  }
  return references;
}

void Reference3d::write(ByteWriter& out) const {
  out.u8(id).u16(ixti);
  isCell() ? area.first.write(out) : area.write(out);
}

Bytes Reference3d::bytes() const {
  Bytes token;
  token.reserve(area3dSize);
  ByteWriter out(token);
  write(out);
  return token;
}

}  // namespace celvo::formula
