#include <cmath>

#include "common/converter.h"
#include "common/text_limits.h"

namespace celvo::biff {

template <class Ch>
std::optional<uint16_t> SheetImplT<Ch>::formatIndex(IFormatT<Ch>* format) const {
  return format ? std::optional(handles_.formatIndex(format)) : std::nullopt;
}

template <class Ch>
uint16_t SheetImplT<Ch>::formatToWrite(int row, int col, IFormatT<Ch>* format) {
  binaryLimits.check(row, col);
  sheet_.checkWorksheet();
  sheet_.cells().checkArraysWhole({row, row, col, col});
  return format ? handles_.formatIndex(format) : sheet_.getFormatID(row, col);
}

// Callers probe cells by reading them, so a cell of another type costs no exception.
template <class Ch>
template <class Accepts, class Value>
auto SheetImplT<Ch>::readCell(int row, int col, IFormatT<Ch>** format, const char* mismatch, Accepts accepts,
                              Value value) const {
  using Result = std::invoke_result_t<Value, const Cell&>;
  setOutput(format, nullptr);
  return message().report(Result{}, [&] {
    const Cell* cell = cellAt(row, col);
    if (!cell || !accepts(*cell)) {
      message().set(mismatch);
      return Result{};
    }
    if (format) *format = handles_.format(cell->ixfe);
    return value(*cell);
  });
}

template <class Ch>
template <class Value>
auto SheetImplT<Ch>::readCellOfType(int row, int col, IFormatT<Ch>** format, const char* mismatch, CellType type,
                                    Value value) const {
  const auto hasType = [&](const Cell& cell) { return sheet_.cells().type(&cell) == type; };
  return readCell(row, col, format, mismatch, hasType, value);
}

template <class Ch>
bool SheetImplT<Ch>::writeCell(int row, int col, IFormatT<Ch>* format, Cell cell) {
  return message().guard(false, [&] {
    cell.ixfe = formatToWrite(row, col, format);
    sheet_.cells().put(row, col, cell);
    return true;
  });
}

template <class Ch>
CellType SheetImplT<Ch>::cellType(int row, int col) const noexcept {
  const Cell* cell = recentCell(row, col);
  if (cell && !cell->is(CellKind::formula)) [[likely]] {
    return Cells::plainType(*cell);
  }
  return cellTypeAnywhere(row, col);
}

template <class Ch>
CellType SheetImplT<Ch>::cellTypeAnywhere(int row, int col) const {
  return message().guard(CELLTYPE_EMPTY, [&] {
    const Cell* cell = cellAt(row, col);
    if (!cell) message().setOk();
    return sheet_.cells().type(cell);
  });
}

template <class Ch>
bool SheetImplT<Ch>::isFormula(int row, int col) const noexcept {
  return message().guard(false, [&] {
    const Cell* cell = cellAt(row, col);
    return cell && cell->is(CellKind::formula);
  });
}

template <class Ch>
IFormatT<Ch>* SheetImplT<Ch>::cellFormat(int row, int col) const {
  return message().guard(nullptr, [&] {
    const Cell* cell = cellAt(row, col);
    if (cell) message().setOk();
    return handles_.format(cell ? cell->ixfe : sheet_.emptyCellFormat(row, col));
  });
}

template <class Ch>
void SheetImplT<Ch>::setCellFormat(int row, int col, IFormatT<Ch>* format) {
  message().report([&] {
    binaryLimits.check(row, col);
    sheet_.checkWorksheet();
    if (!format) throw cverror("format is NULL");
    // Formats may differ within an array.
    sheet_.cells().setFormat(row, col, handles_.formatIndex(format));
  });
}

template <class Ch>
const Ch* SheetImplT<Ch>::readStr(int row, int col, IFormatT<Ch>** format) noexcept {
  // Narrow text is kept as it is stored; wide text is converted, which the full path does.
  if constexpr (std::is_same_v<Ch, char>) {
    const Cell* cell = recentCell(row, col);
    if (cell && !format && cell->is(CellKind::labelSst)) [[likely]] {
      if (const std::optional<std::string_view> text = sheet_.book().sst().knownValidText(cell->isst())) {
        if (const char* kept = textBuffer_.assignValidInPlace(*text)) {
          message().setOk();
          return kept;
        }
      }
    }
  }
  return readStrAnywhere(row, col, format);
}

// Every case of readStr. Shared strings stay on the short side of it; every other cell goes to readOtherText.
template <class Ch>
const Ch* SheetImplT<Ch>::readStrAnywhere(int row, int col, IFormatT<Ch>** format) {
  setOutput(format, nullptr);
  return message().report(static_cast<const Ch*>(nullptr), [&]() -> const Ch* {
    const Cell* cell = cellAt(row, col);
    if (!cell || !cell->is(CellKind::labelSst)) return readOtherText(cell, format);
    if (format) *format = handles_.format(cell->ixfe);
    const SST::Text shared = sheet_.book().sst().text(cell->isst());
    return shared.isValidUtf8 ? textBuffer_.assignValid<Ch>(shared.text) : textBuffer_.assign<Ch>(shared.text);
  });
}

template <class Ch>
const Ch* SheetImplT<Ch>::readOtherText(const Cell* cell, IFormatT<Ch>** format) {
  const Cells& cells = sheet_.cells();
  const CellType type = cells.type(cell);
  if (type == CELLTYPE_EMPTY || type == CELLTYPE_BLANK || cell->is(CellKind::boolErr)) {
    message().set(messages::notAString);
    return nullptr;
  }
  if (format) *format = handles_.format(cell->ixfe);
  if (type == CELLTYPE_STRING) return keep(cells.text(*cell));
  return textBuffer_.assign<Ch>(cells.valueAsText(*cell));
}

template <class Ch>
bool SheetImplT<Ch>::writeStr(int row, int col, const Ch* text, IFormatT<Ch>* format, CellType /*type*/) {
  return message().report(false, [&] {
    const uint16_t ixfe = formatToWrite(row, col, format);
    if (!text) throw cverror(messages::generalFailure);
    const std::string converted = context_.wc(text);
    checkCellText(converted);
    sheet_.cells().put(row, col, Cell::labelSst(sheet_.book().addString(converted)).withFormat(ixfe));
    return true;
  });
}

template <class Ch>
IRichStringT<Ch>* SheetImplT<Ch>::readRichStr(int row, int col, IFormatT<Ch>** format) {
  const auto isShared = [](const Cell& cell) { return cell.is(CellKind::labelSst); };
  return readCell(row, col, format, messages::notAString, isShared, [&](const Cell& cell) {
    checkedIndex(cell.ixfe, sheet_.book().styles().formatCount());
    return handles_.richString(cell.isst(), cell.ixfe);
  });
}

template <class Ch>
bool SheetImplT<Ch>::writeRichStr(int row, int col, IRichStringT<Ch>* richString, IFormatT<Ch>* format) {
  return message().report(false, [&] {
    const uint16_t ixfe = formatToWrite(row, col, format);
    if (!richString) throw cverror("richString can't be 0");
    sheet_.cells().put(row, col, Cell::labelSst(handles_.sharedStringIndex(richString)).withFormat(ixfe));
    return true;
  });
}

template <class Ch>
double SheetImplT<Ch>::readNum(int row, int col, IFormatT<Ch>** format) const noexcept {
  const Cell* cell = recentCell(row, col);
  if (cell && !format && (cell->is(CellKind::rk) || cell->is(CellKind::number))) [[likely]] {
    message().setOk();
    return cell->value();
  }
  return readNumAnywhere(row, col, format);
}

template <class Ch>
double SheetImplT<Ch>::readNumAnywhere(int row, int col, IFormatT<Ch>** format) const {
  return readCellOfType(row, col, format, messages::notANumber, CELLTYPE_NUMBER,
                        [&](const Cell& cell) { return sheet_.cells().number(cell); });
}

template <class Ch>
bool SheetImplT<Ch>::writeNum(int row, int col, double value, IFormatT<Ch>* format) {
  return writeCell(row, col, format, std::isfinite(value) ? Cell::shortestNumber(value) : Cell::error(ERRORTYPE_NUM));
}

template <class Ch>
bool SheetImplT<Ch>::readBool(int row, int col, IFormatT<Ch>** format) const noexcept {
  return readCellOfType(row, col, format, messages::notABool, CELLTYPE_BOOLEAN,
                        [&](const Cell& cell) { return sheet_.cells().boolean(cell); });
}

template <class Ch>
bool SheetImplT<Ch>::writeBool(int row, int col, bool value, IFormatT<Ch>* format, int errorCode) {
  if (errorCode == ERRORTYPE_NOERROR) return writeCell(row, col, format, Cell::boolean(value));
  // A BOOLERR holds one of the seven codes of [MS-XLS] 2.5.10; readers show any other as a fault of their own.
  if (Converter::errorToString(errorCode).empty()) {
    message().set(messages::unknownErrorValue);
    return false;
  }
  return writeCell(row, col, format, Cell::error(static_cast<uint8_t>(errorCode)));
}

template <class Ch>
bool SheetImplT<Ch>::readBlank(int row, int col, IFormatT<Ch>** format) const noexcept {
  const char* mismatch = format ? "this cell doesn't contain a blank" : "format mustn't be NULL";
  const auto isBlank = [&](const Cell& cell) { return format && sheet_.cells().type(&cell) == CELLTYPE_BLANK; };
  return readCell(row, col, format, mismatch, isBlank, [](const Cell&) { return true; });
}

template <class Ch>
bool SheetImplT<Ch>::writeBlank(int row, int col, IFormatT<Ch>* format) {
  return writeCell(row, col, format, Cell::blank());
}

template <class Ch>
bool SheetImplT<Ch>::isDate(int row, int col) const {
  return message().guard(false, [&] {
    const Cell* cell = cellAt(row, col);
    return sheet_.cells().type(cell) == CELLTYPE_NUMBER && sheet_.book().styles().isDateFormat(cell->ixfe);
  });
}

template <class Ch>
bool SheetImplT<Ch>::isRichStr(int row, int col) const {
  return message().guard(false, [&] {
    const Cell* cell = cellAt(row, col);
    return cell && cell->is(CellKind::labelSst) && sheet_.book().sst().isRich(cell->isst());
  });
}

template <class Ch>
ErrorType SheetImplT<Ch>::readError(int row, int col) const noexcept {
  return message().guard(ERRORTYPE_NOERROR, [&] {
    const Cell* cell = cellAt(row, col);
    if (sheet_.cells().type(cell) == CELLTYPE_ERROR) return static_cast<ErrorType>(sheet_.cells().error(*cell));
    message().setOk();
    return ERRORTYPE_NOERROR;
  });
}

template <class Ch>
bool SheetImplT<Ch>::writeError(int row, int col, ErrorType error, IFormatT<Ch>* format) {
  return writeBool(row, col, false, format, error);
}

}  // namespace celvo::biff
