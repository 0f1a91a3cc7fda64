#pragma once

#include <bit>
#include <cstdint>

namespace celvo::biff {

/// The record that holds a cell in a file.
enum class CellKind : uint8_t { rk, number, labelSst, blank, boolErr, formula, label };

/// One cell of a row, in twelve bytes. A formula or an inline text lies elsewhere, and the cell holds its slot.
class Cell {
 public:
  static Cell blank() { return {CellKind::blank, 0}; }
  static Cell rk(uint32_t rkNumber) { return {CellKind::rk, rkNumber}; }
  static Cell labelSst(uint32_t isst) { return {CellKind::labelSst, isst}; }
  static Cell boolErr(uint8_t bBoolErr, uint8_t fError) { return {CellKind::boolErr, bBoolErr, fError}; }
  static Cell boolean(bool value) { return boolErr(value, false); }
  static Cell error(uint8_t code) { return boolErr(code, true); }
  static Cell formula(uint32_t slot) { return {CellKind::formula, slot}; }
  static Cell label(uint32_t slot) { return {CellKind::label, slot}; }

  /// A NUMBER cell, whatever the value.
  static Cell number(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    return {CellKind::number, static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32)};
  }

  /// An RK cell when the value's upper 30 bits are all there is to it, else a NUMBER cell.
  static Cell shortestNumber(double value) {
    const Cell cell = number(value);
    return cell.low_ == 0 && (cell.high_ & rkFlags) == 0 ? rk(cell.high_) : cell;
  }

  CellKind kind() const { return kind_; }
  bool is(CellKind kind) const { return kind_ == kind; }

  /// Of an RK or NUMBER cell.
  double value() const { return is(CellKind::rk) ? rkValue() : toDouble(low_, high_); }
  uint32_t rkNumber() const { return low_; }

  uint32_t isst() const { return low_; }
  uint32_t& isst() { return low_; }
  uint32_t slot() const { return low_; }

  uint8_t bBoolErr() const { return static_cast<uint8_t>(low_); }
  uint8_t fError() const { return static_cast<uint8_t>(high_); }

  /// The same cell with another format.
  Cell withFormat(uint16_t format) const {
    Cell cell = *this;
    cell.ixfe = format;
    return cell;
  }

  uint16_t ixfe = 0;  ///< The position of the cell's format in the book.
  uint8_t col = 0;

 private:
  /// [MS-XLS] 2.5.217.
  static constexpr uint32_t fX100 = 0x1;
  static constexpr uint32_t fInt = 0x2;
  static constexpr uint32_t rkFlags = fX100 | fInt;

  Cell(CellKind kind, uint32_t low, uint32_t high = 0) : kind_(kind), low_(low), high_(high) {}

  static double toDouble(uint32_t low, uint32_t high) { return std::bit_cast<double>(uint64_t{high} << 32 | low); }

  double rkValue() const {
    const double value = low_ & fInt ? static_cast<int32_t>(low_) >> 2 : toDouble(0, low_ & ~rkFlags);
    return low_ & fX100 ? value / 100 : value;
  }

  CellKind kind_;
  uint32_t low_;
  uint32_t high_;
};

static_assert(sizeof(Cell) == 12);

}  // namespace celvo::biff
