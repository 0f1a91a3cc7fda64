#include "common/text_limits.h"

namespace celvo::biff {

template <class Ch>
template <class Result>
bool SheetImplT<Ch>::writeFormulaCom(int row, int col, const Ch* formula, IFormatT<Ch>* format, Result result) {
  return message().report(false, [&] {
    const uint16_t ixfe = formatToWrite(row, col, format);
    if (!formula) throw cverror(messages::generalFailure);
    const std::string text = context_.text(formula);
    checkFormulaText(text);
    sheet_.writeFormula(row, col, ixfe, text, result());
    return true;
  });
}

template <class Ch>
const Ch* SheetImplT<Ch>::readFormula(int row, int col, IFormatT<Ch>** format) {
  const auto hasFormula = [](const Cell& cell) { return cell.is(CellKind::formula); };
  return readCell(row, col, format, "cell doesn't contain a formula", hasFormula,
                  [&](const Cell& cell) { return keep(sheet_.cells().formulaText(row, cell)); });
}

template <class Ch>
bool SheetImplT<Ch>::writeFormula(int row, int col, const Ch* formula, IFormatT<Ch>* format) {
  return writeFormulaCom(row, col, formula, format, [] { return std::nullopt; });
}

template <class Ch>
bool SheetImplT<Ch>::writeFormulaNum(int row, int col, const Ch* formula, double value, IFormatT<Ch>* format) {
  return writeFormulaCom(row, col, formula, format, [&] { return FormulaBlock(FormulaValue::number(value)); });
}

template <class Ch>
bool SheetImplT<Ch>::writeFormulaStr(int row, int col, const Ch* formula, const Ch* value, IFormatT<Ch>* format) {
  return writeFormulaCom(row, col, formula, format, [&] {
    return value ? std::optional(FormulaBlock(context_.wc(value, messages::stringTooLong))) : std::nullopt;
  });
}

template <class Ch>
bool SheetImplT<Ch>::writeFormulaBool(int row, int col, const Ch* formula, bool value, IFormatT<Ch>* format) {
  return writeFormulaCom(row, col, formula, format, [&] { return FormulaBlock(FormulaValue::boolean(value)); });
}

}  // namespace celvo::biff
