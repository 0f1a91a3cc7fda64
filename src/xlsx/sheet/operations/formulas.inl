#include "common/str_util.h"
#include "common/text_limits.h"
#include "xlsx/sheet/formula_text.h"

namespace celvo::xlsx {

template <class Ch>
template <class MakeResult>
bool XMLSheetImplT<Ch>::writeFormulaCom(int row, int col, const Ch* formula, const IFormatT<Ch>* format,
                                        MakeResult makeResult) {
  return message().report(false, [&] {
    const auto makeCell = [&] {
      if (!formula) throw cverror("formula can't be 0");
      const std::string text = context_.text(formula);
      checkFormulaText(text);
      Cell cell = makeResult();
      cell.setFormula(storedFormula(text, {row, col}, {book().refR1C1(), context_.listSep()}));
      return cell;
    };
    return write(row, col, format, makeCell, true);
  });
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::readFormula(int row, int col, IFormatT<Ch>** format) {
  message().setOk();
  return read(row, col, format, nullptr, [&](const Cell& cell) {
    if (!cell.formula()) throw cverror("this cell doesn't contain a formula");
    const std::string stored = sheet_.cells().formulaText(*cell.formula(), {row, col});
    return textBuffer_.template assign<Ch>(
        displayedFormula(stored, {row, col}, {book().refR1C1(), context_.listSep()}));
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeFormula(int row, int col, const Ch* formula, IFormatT<Ch>* format) {
  return writeFormulaCom(row, col, formula, format, [] { return Cell(); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeFormulaNum(int row, int col, const Ch* formula, double value, IFormatT<Ch>* format) {
  return writeFormulaCom(row, col, formula, format, [&] { return Cell::ofNumber(value); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeFormulaStr(int row, int col, const Ch* formula, const Ch* value, IFormatT<Ch>* format) {
  return writeFormulaCom(row, col, formula, format, [&] {
    const std::string result = context_.text(value);
    checkCellText(result);
    return Cell::ofText(Cell::Type::formulaString, StrUtil::xmlEsc(result));
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeFormulaBool(int row, int col, const Ch* formula, bool value, IFormatT<Ch>* format) {
  return writeFormulaCom(row, col, formula, format, [&] { return Cell::ofBool(value); });
}

}  // namespace celvo::xlsx
