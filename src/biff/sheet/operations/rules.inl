namespace celvo::biff {

template <class Ch>
bool SheetImplT<Ch>::isAutoFilter() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
IAutoFilterT<Ch>* SheetImplT<Ch>::autoFilter() {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::applyFilter() {
  message().set("not implemented");
}

template <class Ch>
void SheetImplT<Ch>::removeFilter() {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::addIgnoredError(int /*rowFirst*/, int /*colFirst*/, int /*rowLast*/, int /*colLast*/,
                                     IgnoredError /*errors*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::addDataValidation(DataValidationType /*type*/, DataValidationOperator /*op*/, int /*rowFirst*/,
                                       int /*rowLast*/, int /*colFirst*/, int /*colLast*/, const Ch* /*value1*/,
                                       const Ch* /*value2*/, bool /*allowBlank*/, bool /*hideDropDown*/,
                                       bool /*showInputMessage*/, bool /*showErrorMessage*/, const Ch* /*promptTitle*/,
                                       const Ch* /*prompt*/, const Ch* /*errorTitle*/, const Ch* /*error*/,
                                       DataValidationErrorStyle /*errorStyle*/) {
  message().set("not implemented");
}

template <class Ch>
void SheetImplT<Ch>::addDataValidationDouble(DataValidationType /*type*/, DataValidationOperator /*op*/,
                                             int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/, int /*colLast*/,
                                             double /*value1*/, double /*value2*/, bool /*allowBlank*/,
                                             bool /*hideDropDown*/, bool /*showInputMessage*/,
                                             bool /*showErrorMessage*/, const Ch* /*promptTitle*/, const Ch* /*prompt*/,
                                             const Ch* /*errorTitle*/, const Ch* /*error*/,
                                             DataValidationErrorStyle /*errorStyle*/) {
  message().set("not implemented");
}

template <class Ch>
void SheetImplT<Ch>::removeDataValidations() {
  message().set("not implemented");
}

template <class Ch>
IConditionalFormattingT<Ch>* SheetImplT<Ch>::addConditionalFormatting() {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::biff
