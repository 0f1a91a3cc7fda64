/*
 * Stores the token bytes of formulas and converts them from and to text through makeFormula and
 * getFormula. Up to 20 bytes lie in the object itself; longer ones lie on the heap, with the
 * pointer kept in the same storage. The two counts alone tell which case holds, so they and the
 * storage must change together.
 */
#include "formula/parsed_formula.h"

#include <algorithm>

#include "formula/get_formula.h"
#include "formula/make_formula.h"
#include "formula/tokens.h"
#include "storage/record_id.h"

namespace celvo::formula {
namespace {

/// What a FORMULA record has room for behind its fields and the count.
constexpr size_t maxCellTokens = maxRecordSize - 22;
constexpr size_t expSize = 5;

}  // namespace

ParsedFormula::ParsedFormula(ByteView rgce, ByteView rgcb)
    : cce_(static_cast<uint16_t>(rgce.size())), cbRgcb_(static_cast<uint16_t>(rgcb.size())) {
  uint8_t* target = storage_.data();
  // 12 token bytes and 8 extra ones just fit; one more byte moves all of them to the heap.
  if (!isInline()) {
    target = new uint8_t[size_t{cce_} + cbRgcb_];
    std::memcpy(storage_.data(), &target, sizeof target);
  }
  std::copy_n(rgcb.data(), cbRgcb_, std::copy_n(rgce.data(), cce_, target));
}

ParsedFormula::~ParsedFormula() {
  if (!isInline()) delete[] heap();
}

uint8_t* ParsedFormula::heap() const {
  uint8_t* pointer = nullptr;
  // Valid only when isInline() is false. The copy is needed because a byte array need not be
  // aligned for a pointer.
  std::memcpy(&pointer, storage_.data(), sizeof pointer);
  return pointer;
}

void ParsedFormula::swap(ParsedFormula& other) noexcept {
  std::swap(storage_, other.storage_);
  std::swap(cce_, other.cce_);
  std::swap(cbRgcb_, other.cbRgcb_);
}

void CellParsedFormula::read(Cursor& in) {
  const ByteView tokens = in.view(in.u16());
  formula_ = ParsedFormula(tokens, in.rest());
}

void CellParsedFormula::set(std::string_view text, Context& context, int sheet) {
  formula_ = ParsedFormula(makeFormula(text, context, sheet, maxCellTokens));
}

std::string CellParsedFormula::get(const Context& context, const TextStyle& style, int row, int col) const {
  return getFormula(rgce(), context, style, {row, col}, {0, 0});
}

std::string CellParsedFormula::getShared(const Context& context, const TextStyle& style, int row, int col) const {
  return getFormula(rgce(), context, style, {row, col}, {row, col});
}

CellParsedFormula CellParsedFormula::unshared(int row, int col) const {
  CellParsedFormula own;
  own.formula_ = ParsedFormula(resolveOffsets(rgce(), {row, col}), formula_.rgcb());
  return own;
}

bool CellParsedFormula::isTable() const { return !rgce().empty() && rgce()[0] == idOf(Ptg::tbl); }

std::optional<CellPosition> CellParsedFormula::master() const {
  const ByteView tokens = rgce();
  // The length test comes first, as it guards the reads below. The bytes 01 04 00 02 00 give row 4
  // and column 2, counted from 0, which is C5.
  if (tokens.size() < expSize || (tokens[0] != idOf(Ptg::exp) && !isTable())) return std::nullopt;
  return CellPosition{loadLittleEndian<uint16_t>(&tokens[1]), loadLittleEndian<uint16_t>(&tokens[3])};
}

std::optional<uint8_t> CellParsedFormula::errorConstant() const {
  const ByteView tokens = rgce();
  // The exact length matters: a longer formula may also begin with an error token.
  if (tokens.size() != 2 || tokens[0] != idOf(Ptg::err)) return std::nullopt;
  return tokens[1];
}

}  // namespace celvo::formula
