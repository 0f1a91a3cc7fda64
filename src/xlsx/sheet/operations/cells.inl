#include "common/date_format.h"
#include "xlsx/sheet/cell_values.h"
#include "xlsx/strings/rich_string_impl.h"
#include "xlsx/styles/handles.h"

namespace celvo::xlsx {

template <class Ch>
std::optional<uint32_t> XMLSheetImplT<Ch>::styleOf(const IFormatT<Ch>* format) const {
  return format ? std::optional(book().styles().getStyleID(format)) : std::nullopt;
}

template <class Ch>
template <class ReadCell>
auto XMLSheetImplT<Ch>::read(int row, int col, IFormatT<Ch>** format,
                             std::invoke_result_t<ReadCell, const Cell&> failure, ReadCell readCell) const {
  setOutput(format, nullptr);
  const Cell* cell = sheet_.cells().findCell(row, col);
  // Callers walk over gaps by the million, which is too often for an exception.
  if (!cell) {
    message().set("cell is not found");
    return failure;
  }
  return message().guard(failure, [&] {
    const auto value = readCell(*cell);
    if (format) *format = formatHandle<Ch>(book().styles(), cell->style().value_or(0));
    return value;
  });
}

template <class Ch>
template <class MakeCell>
bool XMLSheetImplT<Ch>::write(int row, int col, const IFormatT<Ch>* format, MakeCell makeCell, bool isFormula) {
  const CellPosition position = Sheet::checkedPosition(row, col);
  const std::optional<uint32_t> style = styleOf(format);
  // Before the cell is made, which for a text adds to the shared strings. A formula is checked again as it is written.
  sheet_.cells().checkWrite(position, isFormula);
  sheet_.write(position, makeCell(), style);
  return true;
}

template <class Ch>
CellType XMLSheetImplT<Ch>::cellType(int row, int col) const noexcept {
  message().setOk();
  const Cell* cell = sheet_.cells().findCell(row, col);
  return cell ? cell->cellType() : CELLTYPE_EMPTY;
}

template <class Ch>
bool XMLSheetImplT<Ch>::isFormula(int row, int col) const noexcept {
  message().setOk();
  const Cell* cell = sheet_.cells().findCell(row, col);
  return cell && cell->formula();
}

template <class Ch>
IFormatT<Ch>* XMLSheetImplT<Ch>::cellFormat(int row, int col) const {
  return message().report(nullptr, [&] {
    const std::optional<uint32_t> style = sheet_.styleAt(row, col);
    if (!style && book().styles().formatSize() == 0) throw cverror(messages::noFormats);
    return formatHandle<Ch>(book().styles(), style.value_or(0));
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::setCellFormat(int row, int col, IFormatT<Ch>* format) {
  message().report([&] {
    const CellPosition position = format ? Sheet::checkedPosition(row, col) : CellPosition{row, col};
    sheet_.cells().setStyle(position, styleOf(format));
  });
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::readStr(int row, int col, IFormatT<Ch>** format) noexcept {
  message().setOk();
  return read(row, col, format, nullptr, [&](const Cell& cell) {
    std::string scratch;
    return textBuffer_.template assign<Ch>(stringOf(cell, book(), scratch));
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeStr(int row, int col, const Ch* text, IFormatT<Ch>* format, CellType type) {
  return message().report(false, [&] {
    write(row, col, format, [&] {
      if (!text) throw cverror("text can't be 0");
      return cellOfText(context_.text(text), type, book());
    });
    // Also when the type is one that leaves the cell empty.
    sheet_.cells().widenFilled({row, col});
    return true;
  });
}

template <class Ch>
IRichStringT<Ch>* XMLSheetImplT<Ch>::readRichStr(int row, int col, IFormatT<Ch>** format) {
  return read(row, col, format, nullptr, [&](const Cell& cell) {
    const size_t item = richStringOf(cell, book());
    return richStringHandle<Ch>(book().sharedStrings(), book().styles(), item, cell.style().value_or(0));
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeRichStr(int row, int col, IRichStringT<Ch>* richString, IFormatT<Ch>* format) {
  return message().report(false, [&] {
    if (!richString) throw cverror("richString is NULL");
    return write(row, col, format, [&] {
      return Cell::ofSharedString(richStringIndex(book().findSharedStrings(), richString, styleOf(format)));
    });
  });
}

template <class Ch>
double XMLSheetImplT<Ch>::readNum(int row, int col, IFormatT<Ch>** format) const noexcept {
  message().setOk();
  return read(row, col, format, 0.0, [&](const Cell& cell) {
    const double number = numberOf(cell, book());
    if (cell.type() == Cell::Type::date && number < 0) message().set("can't read date/time from the cell");
    return number;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeNum(int row, int col, double value, IFormatT<Ch>* format) {
  return message().report(false, [&] { return write(row, col, format, [&] { return Cell::ofNumber(value); }); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::readBool(int row, int col, IFormatT<Ch>** format) const noexcept {
  message().setOk();
  return read(row, col, format, false, boolOf);
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeBool(int row, int col, bool value, IFormatT<Ch>* format, int errorCode) {
  return message().report(false, [&] { return write(row, col, format, [&] { return cellOfBool(value, errorCode); }); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::readBlank(int row, int col, IFormatT<Ch>** format) const noexcept {
  message().setOk();
  return read(row, col, format, false, [&](const Cell& cell) {
    if (!isBlank(cell)) throw cverror("cell is not blank");
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeBlank(int row, int col, IFormatT<Ch>* format) {
  return message().guard(false, [&] { return write(row, col, format, [] { return Cell(); }); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::isDate(int row, int col) const {
  const CellType type = cellType(row, col);
  if (type != CELLTYPE_NUMBER) return type == CELLTYPE_DATE;
  return message().guard(false, [&] {
    Styles& styles = book().styles();
    const int id = styles.format(*sheet_.styleAt(row, col)).numFormat();
    if (const auto code = styles.numberFormats().customNumFormat(id)) return findDateChars(*code);
    message().set(messages::numberFormatNotFound);
    return isBuiltInDateFormat(id);
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::isRichStr(int row, int col) const {
  return read(row, col, nullptr, false, [&](const Cell& cell) { return isRichString(cell, book()); });
}

template <class Ch>
ErrorType XMLSheetImplT<Ch>::readError(int row, int col) const noexcept {
  return read(row, col, nullptr, ERRORTYPE_NOERROR, errorOf);
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeError(int row, int col, ErrorType error, IFormatT<Ch>* format) {
  return writeBool(row, col, false, format, error);
}

}  // namespace celvo::xlsx
