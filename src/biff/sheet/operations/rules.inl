namespace celvo::biff {

inline constexpr char noAutoFilter[] = "AutoFilter is not supported for xls format";

template <class Ch>
bool SheetImplT<Ch>::isAutoFilter() const {
  message().set(noAutoFilter);
  return false;
}

template <class Ch>
IAutoFilterT<Ch>* SheetImplT<Ch>::autoFilter() {
  message().set(noAutoFilter);
  return nullptr;
}

template <class Ch>
void SheetImplT<Ch>::applyFilter() {
  message().set(noAutoFilter);
}

template <class Ch>
void SheetImplT<Ch>::removeFilter() {
  message().set(noAutoFilter);
}

template <class Ch>
bool SheetImplT<Ch>::addIgnoredError(int rowFirst, int colFirst, int rowLast, int colLast, IgnoredError errors) {
  return message().report(false, [&] {
    const CellRange range{rowFirst, rowLast, colFirst, colLast};
    range.checkCorners(binaryLimits);
    worksheet().sharedFeatures().addIgnoredError(range.ordered(), static_cast<uint8_t>(errors));
    return true;
  });
}

template <class Ch>
void SheetImplT<Ch>::addDataValidation(DataValidationType /*type*/, DataValidationOperator /*op*/, int /*rowFirst*/,
                                       int /*rowLast*/, int /*colFirst*/, int /*colLast*/, const Ch* /*value1*/,
                                       const Ch* /*value2*/, bool /*allowBlank*/, bool /*hideDropDown*/,
                                       bool /*showInputMessage*/, bool /*showErrorMessage*/, const Ch* /*promptTitle*/,
                                       const Ch* /*prompt*/, const Ch* /*errorTitle*/, const Ch* /*error*/,
                                       DataValidationErrorStyle /*errorStyle*/) {
  message().set(notSupported);
}

template <class Ch>
void SheetImplT<Ch>::addDataValidationDouble(DataValidationType /*type*/, DataValidationOperator /*op*/,
                                             int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/, int /*colLast*/,
                                             double /*value1*/, double /*value2*/, bool /*allowBlank*/,
                                             bool /*hideDropDown*/, bool /*showInputMessage*/,
                                             bool /*showErrorMessage*/, const Ch* /*promptTitle*/, const Ch* /*prompt*/,
                                             const Ch* /*errorTitle*/, const Ch* /*error*/,
                                             DataValidationErrorStyle /*errorStyle*/) {
  message().set(notSupported);
}

template <class Ch>
void SheetImplT<Ch>::removeDataValidations() {
  message().set(notSupported);
}

template <class Ch>
IConditionalFormattingT<Ch>* SheetImplT<Ch>::addConditionalFormatting() {
  return nullptr;
}

}  // namespace celvo::biff
