#include "common/converter.h"
#include "xlsx/sheet/checked_numbers.h"
#include "xlsx/sheet/conditional_formatting_impl.h"
#include "xlsx/sheet/data_validations.h"
#include "xlsx/sheet/filtering.h"

namespace celvo::xlsx {

template <class Ch>
bool XMLSheetImplT<Ch>::isAutoFilter() const {
  return AutoFilter(sheet_.root()).exists();
}

template <class Ch>
IAutoFilterT<Ch>* XMLSheetImplT<Ch>::autoFilter() {
  return message().report(nullptr, [&]() -> IAutoFilterT<Ch>* {
    AutoFilter(sheet_.root()).create();
    isFilterInUse_ = true;
    return &autoFilter_;
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::applyFilter() {
  message().report([&] {
    if (isFilterInUse_ && isAutoFilter()) xlsx::applyFilter(sheet_);
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::removeFilter() {
  message().report([&] { AutoFilter(sheet_.root()).remove(); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::addIgnoredError(int rowFirst, int colFirst, int rowLast, int colLast, IgnoredError errors) {
  return message().report(false, [&] {
    sheet_.ignoredErrors().add(CellRange{rowFirst, rowLast, colFirst, colLast}.ordered(), errors);
    return true;
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::addDataValidation(DataValidationType type, DataValidationOperator op, int rowFirst, int rowLast,
                                          int colFirst, int colLast, const Ch* value1, const Ch* value2,
                                          bool allowBlank, bool hideDropDown, bool showInputMessage,
                                          bool showErrorMessage, const Ch* promptTitle, const Ch* prompt,
                                          const Ch* errorTitle, const Ch* error, DataValidationErrorStyle errorStyle) {
  message().report([&] {
    const auto text = [&](const Ch* given) { return context_.optionalText(given); };
    const CellRange range{rowFirst, rowLast, colFirst, colLast};
    xlsx::addDataValidation(
        sheet_.root(), {type, op, range, text(value1), text(value2), allowBlank, hideDropDown, showInputMessage,
                        showErrorMessage, text(promptTitle), text(prompt), text(errorTitle), text(error), errorStyle});
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::addDataValidationDouble(DataValidationType type, DataValidationOperator op, int rowFirst,
                                                int rowLast, int colFirst, int colLast, double value1, double value2,
                                                bool allowBlank, bool hideDropDown, bool showInputMessage,
                                                bool showErrorMessage, const Ch* promptTitle, const Ch* prompt,
                                                const Ch* errorTitle, const Ch* error,
                                                DataValidationErrorStyle errorStyle) {
  message().guard([&] {
    XString first;
    XString second;
    checkedFinite(value1);
    checkedFinite(value2);
    addDataValidation(type, op, rowFirst, rowLast, colFirst, colLast,
                      first.assign<Ch>(Converter::doubleToString(value1)),
                      second.assign<Ch>(Converter::doubleToString(value2)), allowBlank, hideDropDown, showInputMessage,
                      showErrorMessage, promptTitle, prompt, errorTitle, error, errorStyle);
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::removeDataValidations() {
  message().report([&] { xlsx::removeDataValidations(sheet_.root()); });
}

template <class Ch>
IConditionalFormattingT<Ch>* XMLSheetImplT<Ch>::addConditionalFormatting() {
  return message().guard(nullptr, [&]() -> IConditionalFormattingT<Ch>* {
    Styles& styles = book().styles();
    ConditionalFormattings& formattings = sheet_.conditionalFormattings();
    return &formattings.handles().add<XMLConditionalFormattingT<Ch>>(formattings, formattings.add(), styles);
  });
}

}  // namespace celvo::xlsx
