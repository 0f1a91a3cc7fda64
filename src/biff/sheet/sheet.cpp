/*
 * Carries out the sheet operations that involve several of its parts, such as cells, rows,
 * columns, protection and the book's styles and names. Formats are looked up through these parts
 * in turn, and a formula is parsed with the book's names before it reaches the cells.
 */
#include "biff/sheet/sheet.h"

#include "biff/book/book.h"
#include "biff/sheet/column_fit.h"
#include "common/xml_formula.h"

namespace celvo::biff {

uint16_t Sheet::getFormatID(int row, int col) const {
  if (const Cell* cell = cells_.find(row, col)) return cell->ixfe;
  const ColInfo* column = columns_.find(col);
  return column ? column->ixfe : defaultCellFormat;
}

// Takes the format of a formatted row, else that of the column, else 0. Each must exist in the
// book: with 20 formats 0 to 19 pass, and with none even 0 throws.
uint16_t Sheet::emptyCellFormat(int row, int col) const {
  const size_t formatCount = book_.styles().formatCount();
  const auto existing = [&](uint16_t format, const char* failure) {
    if (format >= formatCount) throw cverror(failure);
    return format;
  };
  const Row* settings = rows_.find(row);
  if (settings && settings->isFormatted()) return existing(settings->xfe(), formatNotFound);
  const ColInfo* column = columns_.find(col);
  return column ? existing(column->ixfe, formatNotFound) : existing(0, messages::noFormats);
}

void Sheet::writeFormula(int row, int col, uint16_t ixfe, std::string_view text, std::optional<FormulaBlock> result) {
  FormulaBlock block = result ? std::move(*result) : FormulaBlock();
  const std::string a1 =
      book_.refR1C1() ? XMLFormula::toRefA1Verbatim(text, row, col, binaryLimits) : std::string(text);
  block.formula.set(a1, book_.names(), book_.sheets().indexOf(*this));
  // A formula that is just an error constant gets that error as its value, unless the caller gave
  // a result. `result` still counts as present after the move above.
  if (const auto error = block.formula.errorConstant(); error && !result) block.val = FormulaValue::error(*error);
  cells_.putFormula(row, col, ixfe, std::move(block));
}

void Sheet::setRow(int row, double height, std::optional<uint16_t> format, bool hidden) {
  rows_.set(row, height, format, hidden);
  // Follows `set`, so a refused height or format leaves the cells untouched.
  cells_.includeRow(row);
}

void Sheet::setCol(int colFirst, int colLast, double width, std::optional<uint16_t> format, bool hidden) {
  // A negative width asks for a fit to the contents; the negated test sends NaN to `set`.
  if (!(width < 0)) return columns_.set(colFirst, colLast, width, format, hidden);
  // Changes a copy, so that a failure at a later column leaves all columns as they were.
  Columns columns = columns_;
  for (int col = colFirst; col <= colLast; ++col) {
    if (const double fitted = fittedWidth(*this, col); fitted >= 0) columns.set(col, col, fitted, format, hidden);
  }
  columns_ = std::move(columns);
}

void Sheet::setProtect(bool protect, std::optional<uint16_t> verifier, int allowed) {
  if (allowed >= 0) sharedFeatures_.setEnhancedProtection(static_cast<uint16_t>(allowed));
  protection_.setProtect(protect, verifier);
  // A negative `allowed` leaves object and scenario protection as they are.
  if (allowed < 0) return;
  // The bits say what stays allowed, the protection flags what is locked, hence the negation.
  protection_.setObjProtect(!(allowed & ENHANCEDPROTECTION_OBJECTS));
  protection_.setScenarioProtect(!(allowed & ENHANCEDPROTECTION_SCENARIOS));
}

void Sheet::forEachSharedString(const std::function<void(uint32_t&)>& visit) {
  cells_.forEachSharedString(visit);
  rawRecords_.forEachSharedString(visit);
}

}  // namespace celvo::biff
