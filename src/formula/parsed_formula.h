#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/cell_range.h"
#include "formula/context.h"
#include "storage/cursor.h"

namespace celvo::formula {

/// The tokens of a formula and the extra data behind them (array constants and the like). Formulas are bulk data, so
/// this is a small value that holds a short formula in itself. Copies share nothing.
class ParsedFormula {
 public:
  ParsedFormula() = default;
  /// Each of the two is below 64 KiB, as in a record.
  explicit ParsedFormula(ByteView rgce, ByteView rgcb = {});
  ParsedFormula(const ParsedFormula& other) : ParsedFormula(other.rgce(), other.rgcb()) {}
  ParsedFormula(ParsedFormula&& other) noexcept { swap(other); }
  ParsedFormula& operator=(ParsedFormula other) noexcept {
    swap(other);
    return *this;
  }
  ~ParsedFormula();

  ByteView rgce() const { return bytes().first(cce_); }
  ByteView rgcb() const { return bytes().subspan(cce_); }
  /// The tokens, then the extra data.
  ByteView bytes() const { return {isInline() ? storage_.data() : heap(), size_t{cce_} + cbRgcb_}; }
  /// The tokens, for changing operands where they lie.
  std::span<uint8_t> tokens() { return {isInline() ? storage_.data() : heap(), cce_}; }

 private:
  bool isInline() const { return size_t{cce_} + cbRgcb_ <= storage_.size(); }
  uint8_t* heap() const;
  void swap(ParsedFormula& other) noexcept;

  std::array<uint8_t, 20> storage_{};  ///< the bytes when they fit, else the pointer to them
  uint16_t cce_ = 0;
  uint16_t cbRgcb_ = 0;
};

/// The formula of a defined name, [MS-XLS] 2.5.198.21; its record holds the count of token bytes.
using NameParsedFormula = ParsedFormula;

/// The formula of a FORMULA or SHRFMLA record, [MS-XLS] 2.5.198.3.
class CellParsedFormula {
 public:
  /// Takes all that is left of the record. Tokens that run past it fail with the cursor's text.
  void read(Cursor& in);

  /// `Out` is `XlsWriter` or `ByteWriter`.
  template <class Out>
  void write(Out& out) const {
    out.u16(static_cast<uint16_t>(rgce().size())).bytes(formula_.bytes());
  }

  size_t size() const { return sizeof(uint16_t) + formula_.bytes().size(); }
  ByteView rgce() const { return formula_.rgce(); }

  /// Lets `rewrite` change the operands of the tokens where they lie; it returns whether it changed any.
  template <class Rewrite>
  void rewriteTokens(Rewrite rewrite) {
    rewrite(formula_.tokens());
  }

  /// Compiles text in A1 style for a cell of `sheet`. A failure leaves the formula as it was.
  void set(std::string_view text, Context& context, int sheet);

  /// The text of the formula of the cell at (row, col).
  std::string get(const Context& context, const TextStyle& style, int row, int col) const;

  /// The text of a shared formula, as the cell at (row, col) sees it.
  std::string getShared(const Context& context, const TextStyle& style, int row, int col) const;

  /// A shared formula as the cell at (row, col) would hold it for itself.
  CellParsedFormula unshared(int row, int col) const;

  /// The master cell, when this is the pointer to a shared or array formula (PtgExp) or to a data table (PtgTbl).
  std::optional<CellPosition> master() const;
  bool isTable() const;

  /// The code of the error constant that is the whole formula, if it is one. ISNA(#N/A) is no error.
  std::optional<uint8_t> errorConstant() const;

 private:
  ParsedFormula formula_;
};

}  // namespace celvo::formula
