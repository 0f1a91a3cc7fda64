#pragma once

#include <celvo/enums.h>

#include <optional>

#include "formula/parsed_formula.h"
#include "storage/record_string.h"
#include "storage/xls_reader.h"

namespace celvo::biff {

/// The cached result of a formula, [MS-XLS] 2.5.133: a number, unless its upper 16 bits are all set.
class FormulaValue {
 public:
  FormulaValue() = default;
  explicit FormulaValue(uint64_t bits) : bits_(bits) {}

  static FormulaValue number(double value);
  static FormulaValue string() { return special(Type::string, 0); }
  static FormulaValue boolean(bool value) { return special(Type::boolean, value); }
  static FormulaValue error(uint8_t code) { return special(Type::error, code); }

  /// The empty string counts as a blank, and a result of an unknown type as empty.
  CellType cellType() const;

  double doubleValue() const { return std::bit_cast<double>(bits_); }
  bool boolValue() const { return errorValue() != 0; }
  uint8_t errorValue() const { return static_cast<uint8_t>(bits_ >> 16); }
  uint64_t bits() const { return bits_; }

 private:
  enum class Type : uint8_t { string, boolean, error, emptyString };

  static constexpr uint64_t notANumber = uint64_t{0xFFFF} << 48;

  static FormulaValue special(Type type, uint8_t value) {
    return FormulaValue(notANumber | uint64_t{value} << 16 | static_cast<uint8_t>(type));
  }

  uint64_t bits_ = 0;
};

/// What a group of formula cells has in common: a SHRFMLA, ARRAY or TABLE record ([MS-XLS] 2.4.260, 2.4.4, 2.4.313).
/// In a file it follows the group's first cell, the master, and every cell of the group points to that cell.
struct FormulaGroup {
  RecordId id;
  CellRange ref;
  Bytes fields;                        ///< What follows the range, up to a shared formula or else to the end.
  formula::CellParsedFormula formula;  ///< Empty unless the group is a shared formula.

  explicit FormulaGroup(const Record& record);

  static bool checkBegin(RecordId id) {
    return id == RecordId::ShrFmla || id == RecordId::Array || id == RecordId::Table;
  }

  bool isShared() const { return id == RecordId::ShrFmla; }
  void write(XlsWriter& xls) const;
};

/// A formula cell apart from its place and format: the FORMULA record ([MS-XLS] 2.4.127) and its STRING record.
struct FormulaBlock {
  static constexpr uint16_t fAlwaysCalc = 0x0001;
  static constexpr uint16_t fShrFmla = 0x0008;

  FormulaValue val;
  uint16_t grbit = 0;
  bool leadsGroup = false;  ///< The group's record came with this cell.
  uint32_t chn = 0;
  std::optional<uint16_t> uncalced;  ///< The body of an UNCALCED record in front of the cell.
  std::optional<uint32_t> group;     ///< The position of the cell's `FormulaGroup` in its sheet.
  formula::CellParsedFormula formula;
  std::optional<XLUnicodeString> stringValue;

  /// A cached result, for a formula that is still to be set. A text must fit in a cell.
  FormulaBlock() = default;
  explicit FormulaBlock(FormulaValue result) : val(result) {}
  explicit FormulaBlock(std::string_view result);

  /// The cached text of a string result.
  std::string_view text() const { return stringValue ? std::string_view(stringValue->text()) : std::string_view(); }

  /// The cell to which the tokens point, if they are nothing but such a pointer.
  std::optional<CellPosition> master() const;

  /// Writes a cell that is in no group; a pointer to a group then points to the cell itself.
  void write(XlsWriter& xls, CellPosition cell, uint16_t ixfe) const;

  /// Writes a cell of `cellGroup`; the master carries the group's record.
  void write(XlsWriter& xls, CellPosition cell, uint16_t ixfe, const FormulaGroup& cellGroup,
             CellPosition groupMaster) const;

 private:
  void writeFields(XlsWriter& xls, CellPosition cell, uint16_t ixfe) const;
  /// The tokens: a PtgExp or PtgTbl, as the cell's own are, to `target`.
  void writePointer(XlsWriter& xls, CellPosition target) const;
  void writeString(XlsWriter& xls) const;
};

/// A FORMULA record with all the records that follow it.
struct LoadedFormula {
  CellPosition cell;
  uint16_t ixfe = 0;
  FormulaBlock block;
  std::optional<FormulaGroup> group;

  LoadedFormula(const Record& record, const CodePage* biff5);

 private:
  void readFormula(const Record& record);
  bool readString(XlsReader& xls, const CodePage* biff5);
};

}  // namespace celvo::biff
