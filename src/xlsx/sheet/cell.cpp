/*
 * Moves a formula's range within the sheet and manages what a cell owns: the number sits inline
 * until something larger needs the Details block, which details() creates once.
 */
#include "xlsx/sheet/cell.h"

#include <algorithm>
#include <cmath>

namespace celvo::xlsx {

void Formula::moveRef(int rowOffset, int colOffset) noexcept {
  if (!ref) return;
  // Each end is clamped by itself: rows 2 to 4 moved by -3 become 0 to 1.
  const auto row = [&](int line) { return std::clamp(line + rowOffset, 0, xmlLimits.rows - 1); };
  const auto col = [&](int line) { return std::clamp(line + colOffset, 0, xmlLimits.cols - 1); };
  ref = CellRange{row(ref->rowFirst), row(ref->rowLast), col(ref->colFirst), col(ref->colLast)};
}

namespace sheet {

c_CT_Cell::c_CT_Cell(const c_CT_Cell& other) : fields_(other.fields_) {
  // The copied pointer still names the other cell's block; without a block of its own, both
  // destructors would delete the same one.
  if (fields_.hasDetails) fields_.details = new Details(*other.fields_.details);
}

c_CT_Cell c_CT_Cell::ofNumber(double value) {
  return std::isfinite(value) ? c_CT_Cell(Type::unstated, value) : ofError(ERRORTYPE_NUM);
}

c_CT_Cell c_CT_Cell::ofText(Type type, std::string text) {
  c_CT_Cell cell;
  cell.setType(type);
  cell.setText(Value::text, std::move(text));
  return cell;
}

CellType c_CT_Cell::cellType() const {
  // Indexed by Type, so the order must match that enum.
  static constexpr CellType byType[] = {CELLTYPE_NUMBER, CELLTYPE_BOOLEAN, CELLTYPE_NUMBER, CELLTYPE_ERROR,
                                        CELLTYPE_STRING, CELLTYPE_STRING,  CELLTYPE_STRING, CELLTYPE_DATE};
  if (isFilled()) return byType[static_cast<size_t>(type())];
  return fields_.hasStyle ? CELLTYPE_BLANK : CELLTYPE_EMPTY;
}

void c_CT_Cell::setText(Value value, std::string text) {
  details().text = std::move(text);
  fields_.value = value;
}

c_CT_Cell::Details& c_CT_Cell::details() {
  if (!fields_.hasDetails) {
    // The number is read before the pointer takes its place in the union, and a failed allocation
    // leaves the cell as it was.
    fields_.details = new Details{fields_.number, {}, {}, {}};
    fields_.hasDetails = true;
  }
  return *fields_.details;
}

}  // namespace sheet
}  // namespace celvo::xlsx
