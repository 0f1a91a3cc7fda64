#include "xlsx/sheet/conditional_formatting_impl.h"

namespace celvo::xlsx {

template <class Ch>
bool XMLSheetImplT<Ch>::isAutoFilter() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
IAutoFilterT<Ch>* XMLSheetImplT<Ch>::autoFilter() {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::applyFilter() {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::removeFilter() {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::addIgnoredError(int /*rowFirst*/, int /*colFirst*/, int /*rowLast*/, int /*colLast*/,
                                        IgnoredError /*errors*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::addDataValidation(DataValidationType /*type*/, DataValidationOperator /*op*/, int /*rowFirst*/,
                                          int /*rowLast*/, int /*colFirst*/, int /*colLast*/, const Ch* /*value1*/,
                                          const Ch* /*value2*/, bool /*allowBlank*/, bool /*hideDropDown*/,
                                          bool /*showInputMessage*/, bool /*showErrorMessage*/,
                                          const Ch* /*promptTitle*/, const Ch* /*prompt*/, const Ch* /*errorTitle*/,
                                          const Ch* /*error*/, DataValidationErrorStyle /*errorStyle*/) {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::addDataValidationDouble(DataValidationType /*type*/, DataValidationOperator /*op*/,
                                                int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/, int /*colLast*/,
                                                double /*value1*/, double /*value2*/, bool /*allowBlank*/,
                                                bool /*hideDropDown*/, bool /*showInputMessage*/,
                                                bool /*showErrorMessage*/, const Ch* /*promptTitle*/,
                                                const Ch* /*prompt*/, const Ch* /*errorTitle*/, const Ch* /*error*/,
                                                DataValidationErrorStyle /*errorStyle*/) {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::removeDataValidations() {
  message().set("not implemented");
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
