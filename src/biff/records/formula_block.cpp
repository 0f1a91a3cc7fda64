/*
 * Carries a formula cell between the record stream and memory. LoadedFormula collects the records
 * that make up one cell: an optional Uncalced, the Formula, an optional group record and the
 * String with its text. FormulaBlock writes them in that order again. A cell of a group holds just
 * a pointer to the master cell, and the group's record goes out once, with the master.
 */
#include "biff/records/formula_block.h"

#include <cmath>
#include <limits>

#include "common/text_limits.h"
#include "common/unicode.h"
#include "formula/record_ranges.h"

namespace celvo::biff {
namespace {

/// PtgExp or PtgTbl, a row and a column.
constexpr size_t pointerSize = 5;

const char* groupClassName(RecordId id) {
  return id == RecordId::ShrFmla ? "ShrFmla" : id == RecordId::Array ? "Array" : "Table";
}

/// Steps over the continuations that a string did not need.
void skipContinuations(XlsReader& xls) {
  while (xls.peekSize() != 0u) {
    if (!xls.nextIf(RecordId::Continue)) return;
  }
  throw cverror("FormulaBlock: file is corrupt");
}

}  // namespace

FormulaValue FormulaValue::number(double value) {
  // A NaN whose upper 16 bits are all set would read back as something other than a number, so
  // every NaN is replaced by the quiet one, which cellType takes for a number.
  return FormulaValue(std::bit_cast<uint64_t>(std::isnan(value) ? std::numeric_limits<double>::quiet_NaN() : value));
}

CellType FormulaValue::cellType() const {
  if ((bits_ & notANumber) != notANumber) return CELLTYPE_NUMBER;
  // The low byte holds the type and the third byte from the bottom the value: boolean(true) is
  // 0xFFFF000000010001.
  switch (static_cast<Type>(static_cast<uint8_t>(bits_))) {
    case Type::string:
      return CELLTYPE_STRING;
    case Type::boolean:
      return CELLTYPE_BOOLEAN;
    case Type::error:
      return CELLTYPE_ERROR;
    case Type::emptyString:
      return CELLTYPE_BLANK;
  }
  return CELLTYPE_EMPTY;
}

FormulaGroup::FormulaGroup(const Record& record) : id(record.id) {
  Cursor in = record.body(groupClassName(id));
  ref = formula::RefU::read(in);
  if (isShared()) {
    constexpr size_t reservedAndCUse = 2;
    fields = in.bytes(reservedAndCUse);
    formula.read(in);
    return;
  }
  // Continuations are joined to the same buffer, so fields holds the whole rest of the body,
  // however many records it was spread over.
  fields = toBytes(in.rest());
  while (const auto more = record.reader->nextIf(RecordId::Continue)) ByteWriter(fields).bytes(more->data);
}

void FormulaGroup::write(XlsWriter& xls) const {
  formula::RefU::write(xls.record(id), ref);
  xls.bytes(fields);
  if (isShared()) formula.write(xls);
}

FormulaBlock::FormulaBlock(std::string_view result) : val(FormulaValue::string()) {
  checkCellText(result);
  stringValue.emplace(result);
}

std::optional<CellPosition> FormulaBlock::master() const {
  return formula.rgce().size() == pointerSize ? formula.master() : std::nullopt;
}

void FormulaBlock::write(XlsWriter& xls, CellPosition cell, uint16_t ixfe) const {
  writeFields(xls, cell, ixfe);
  if (master()) {
    // A pointer to a group that the sheet lacks: it reads as "?" and must stay so, whatever groups the save puts where.
    // Its own cell is no group's master, as a master is always a cell of its group.
    writePointer(xls, cell);
  } else {
    formula.write(xls);
  }
  writeString(xls);
}

void FormulaBlock::write(XlsWriter& xls, CellPosition cell, uint16_t ixfe, const FormulaGroup& cellGroup,
                         CellPosition groupMaster) const {
  writeFields(xls, cell, ixfe);
  writePointer(xls, groupMaster);
  if (cell == groupMaster) cellGroup.write(xls);
  writeString(xls);
}

void FormulaBlock::writeFields(XlsWriter& xls, CellPosition cell, uint16_t ixfe) const {
  if (uncalced) xls.record(RecordId::Uncalced).u16(*uncalced);
  xls.record(RecordId::Formula).u16(static_cast<uint16_t>(cell.row)).u16(static_cast<uint16_t>(cell.col)).u16(ixfe);
  // The flag is set just in the output; grbit in memory stays as it was.
  xls.u64(val.bits()).u16(grbit | fAlwaysCalc).u32(chn);
}

void FormulaBlock::writePointer(XlsWriter& xls, CellPosition target) const {
  // The cell's own first token is reused, so a PtgExp stays a PtgExp and a PtgTbl a PtgTbl. The
  // formula must have tokens, as front() of an empty sequence is undefined.
  xls.u16(pointerSize).u8(formula.rgce().front());
  xls.u16(static_cast<uint16_t>(target.row)).u16(static_cast<uint16_t>(target.col));
}

void FormulaBlock::writeString(XlsWriter& xls) const {
  if (stringValue) stringValue->write(xls.record(RecordId::String));
}

LoadedFormula::LoadedFormula(const Record& record, const CodePage* biff5) {
  XlsReader& xls = *record.reader;
  // A Formula record is longer than two bytes, so this size marks an Uncalced record, which a
  // Formula must follow at once.
  if (record.size() == sizeof(uint16_t)) {
    block.uncalced = record.body("Uncalced").u16();
    const std::optional<Record> next = xls.nextIf(RecordId::Formula);
    if (!next) throw cverror("error in record FormulaBlock");
    readFormula(*next);
  } else {
    readFormula(record);
  }
  // Some writers put the text in front of the group's record.
  if (block.val.cellType() == CELLTYPE_STRING) readString(xls, biff5);
  if (FormulaGroup::checkBegin(xls.peekId())) group.emplace(xls.next());
  if (readString(xls, biff5)) skipContinuations(xls);
}

void LoadedFormula::readFormula(const Record& record) {
  Cursor in = record.body("Formula");
  // Braces evaluate from left to right, so the row is read before the column.
  cell = {in.u16(), in.u16()};
  ixfe = in.u16();
  block.val = FormulaValue(in.u64());
  block.grbit = in.u16();
  block.chn = in.u32();
  block.formula.read(in);
}

bool LoadedFormula::readString(XlsReader& xls, const CodePage* biff5) {
  const std::optional<Record> record = xls.nextIf(RecordId::String);
  if (!record) return false;
  Cursor in = record->continued("String");
  XLUnicodeString text;
  text.read(in, biff5);
  // The record is consumed in either case: a text for a result of another type, or a second text,
  // is dropped.
  if (block.val.cellType() == CELLTYPE_STRING && !block.stringValue) block.stringValue = std::move(text);
  return true;
}

}  // namespace celvo::biff
